#pragma once

namespace ponipuramu {

// Left, top, width and height in twips within the panel.
struct Twips {
    int left, top, width, height;
};

// A place in device pixels: left, top, width, height.
struct PixelRect {
    int left, top, width, height;
    bool operator==(const PixelRect&) const = default;
};

constexpr int twipsPerInch = 1440;
// Qt lays out in device-independent pixels, which are pixels at this DPI.
constexpr int standardDpi = 96;

// The place in pixels at the DPI. Both edges are rounded from twips, so that controls that meet
// in twips meet in pixels too, without a gap or an overlap from rounding.
PixelRect pixelRect(Twips place, int dpi);

} // namespace ponipuramu
