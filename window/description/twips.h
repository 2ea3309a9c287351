#pragma once

namespace ponipuramu {

// A rectangle in twips within its panel: left, top, width and height.
struct TwipsRect {
    int left, top, width, height;
};

// A rectangle in device pixels: left, top, width, height.
struct PixelRect {
    int left, top, width, height;
    bool operator==(const PixelRect&) const = default;
};

constexpr int twipsPerInch = 1440;
// Qt lays out in device-independent pixels, which are pixels at this DPI.
constexpr int standardDpi = 96;

// The rectangle in pixels at the DPI. Both edges are rounded from twips, so that controls that meet
// in twips meet in pixels too, without a gap or an overlap from rounding.
PixelRect pixelRect(TwipsRect rect, int dpi);

} // namespace ponipuramu
