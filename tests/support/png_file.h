#pragma once

// PNG files of every kind the format allows, made here byte by byte, so that a test can lay any
// of them: no encoder at hand writes them all, and one that shares the decoder's library could
// share its faults too. The pixels go uncompressed (deflate's stored blocks), each row unfiltered.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// A colour as it should show, 0 to 255 a channel; opacity 0 is transparent.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    bool operator==(const Rgba&) const = default;
};

// How the colour shows drawn over the background.
inline Rgba shownOver(const Rgba& colour, const Rgba& background)
{
    const auto mix = [&](std::uint8_t front, std::uint8_t back) {
        return static_cast<std::uint8_t>((front * colour.alpha + back * (255 - colour.alpha) + 127) / 255);
    };
    return {mix(colour.red, background.red), mix(colour.green, background.green),
            mix(colour.blue, background.blue)};
}

// Whether two colours are the same but for the rounding of scaling and blending.
inline bool nearlyEqual(const Rgba& a, const Rgba& b)
{
    const auto near = [](int x, int y) { return x - y <= 4 && y - x <= 4; };
    return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue) && near(a.alpha, b.alpha);
}

// How a file holds its pixels: the colour types by their number in the format.
enum class PngColour : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct PngKind {
    PngColour colour = PngColour::Rgba;
    int depth = 8;           // bits a sample, or an index of the palette
    bool keyed = false;      // tRNS: the palette's opacities, or the one grey or colour that is transparent
    bool interlaced = false; // Adam7

    std::string name() const
    {
        static const char* const names[] = {
            "grey", "", "colour", "palette", "grey with alpha", "", "colour with alpha"};
        return std::to_string(depth) + "-bit " + names[static_cast<int>(colour)] +
               (keyed ? " with tRNS" : "") + (interlaced ? ", interlaced" : "");
    }
};

inline void PrintTo(const PngKind& kind, std::ostream* out)
{
    *out << kind.name();
}

// Every kind: each colour type at each of its depths, with and without tRNS where the type
// takes one, interlaced and not.
inline std::vector<PngKind> everyPngKind()
{
    struct Type {
        PngColour colour;
        std::vector<int> depths;
        bool takesKey;
    };
    const Type types[] = {{PngColour::Grey, {1, 2, 4, 8, 16}, true},
                          {PngColour::Rgb, {8, 16}, true},
                          {PngColour::Palette, {1, 2, 4, 8}, true},
                          {PngColour::GreyAlpha, {8, 16}, false},
                          {PngColour::Rgba, {8, 16}, false}};
    std::vector<PngKind> kinds;
    for (const bool interlaced : {false, true})
        for (const Type& type : types)
            for (const int depth : type.depths)
                for (const bool keyed : {false, true})
                    if (!keyed || type.takesKey)
                        kinds.push_back({type.colour, depth, keyed, interlaced});
    return kinds;
}

// The colours a picture of this kind shows: four where it can hold them, two in one bit. Where
// the kind has transparency one of them is transparent and, where opacity goes by degrees (an
// alpha channel, a palette's tRNS), another half so. A transparent pixel of a keyed grey or
// colour file is written as its own grey or colour, the key, which shows were tRNS passed over.
inline std::vector<Rgba> pngColours(const PngKind& kind)
{
    constexpr Rgba red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
    constexpr Rgba black{0, 0, 0}, white{255, 255, 255};
    constexpr Rgba darkGrey{85, 85, 85}, lightGrey{170, 170, 170}; // within 2 bits' steps
    switch (kind.colour) {
    case PngColour::Grey:
        if (kind.depth == 1)
            return kind.keyed ? std::vector{white, Rgba{0, 0, 0, 0}} : std::vector{black, white};
        return {black, darkGrey, lightGrey, kind.keyed ? Rgba{255, 255, 255, 0} : white};
    case PngColour::Rgb:
        return {red, green, blue, kind.keyed ? Rgba{255, 255, 0, 0} : yellow};
    case PngColour::Palette:
        if (kind.depth == 1)
            return {red, kind.keyed ? Rgba{0, 0, 255, 0} : blue};
        if (kind.keyed)
            return {red, Rgba{0, 255, 0, 128}, blue, Rgba{255, 255, 0, 0}};
        return {red, green, blue, yellow};
    case PngColour::GreyAlpha:
        return {black, Rgba{170, 170, 170, 128}, white, Rgba{255, 255, 255, 0}};
    case PngColour::Rgba:
        return {red, Rgba{0, 255, 0, 128}, blue, Rgba{255, 255, 0, 0}};
    }
    return {};
}

// A picture of columns by rows square cells, the given colours in turn from the top left, row
// by row; each cell `cell` pixels a side.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels; // rows top first

    static PngPicture cells(const std::vector<Rgba>& colours, int columns, int rows, int cell)
    {
        PngPicture picture{columns * cell, rows * cell, {}};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(colours[(y / cell * columns + x / cell) % colours.size()]);
        return picture;
    }
};

namespace png_detail {

inline std::uint32_t crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

inline void putBigEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

inline std::string chunk(const char* type, const std::string& data)
{
    std::string out;
    putBigEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    const std::string typed = type + data;
    out += typed;
    putBigEndian(out, crc32(typed), 4);
    return out;
}

// A zlib stream of stored blocks.
inline std::string zlibStored(const std::string& data)
{
    std::string out = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(data.size() - at, 0xffff);
        out += static_cast<char>(at + length == data.size() ? 1 : 0); // the last block, stored
        const auto stored = static_cast<std::uint32_t>(length);
        out += static_cast<char>(stored & 0xff);
        out += static_cast<char>(stored >> 8);
        out += static_cast<char>(~stored & 0xff);
        out += static_cast<char>((~stored >> 8) & 0xff);
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    std::uint32_t a = 1, b = 0; // Adler-32
    for (const char byte : data) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, b << 16 | a, 4);
    return out;
}

// An 8-bit value as a sample of the depth. At 16 bits it lies within half an 8-bit step of the
// exact value, yet its low byte is not its high byte, so a reader that shows the low byte is seen.
inline std::uint32_t sample(std::uint8_t value, int depth)
{
    if (depth == 16)
        return (value * 257u) ^ 0x5au;
    const unsigned steps = (1u << depth) - 1;
    if (value * steps % 255 != 0)
        throw std::invalid_argument("a value that the depth cannot hold");
    return value * steps / 255;
}

} // namespace png_detail

// The file of the picture in the kind. Throws when the kind cannot hold its colours.
inline std::string pngFile(const PngKind& kind, const PngPicture& picture)
{
    using namespace png_detail;
    const bool grey = kind.colour == PngColour::Grey || kind.colour == PngColour::GreyAlpha;
    const bool alpha = kind.colour == PngColour::GreyAlpha || kind.colour == PngColour::Rgba;
    std::vector<Rgba> palette;
    std::optional<Rgba> key;
    for (const Rgba& pixel : picture.pixels) {
        if (grey && (pixel.red != pixel.green || pixel.red != pixel.blue))
            throw std::invalid_argument("a colour in a grey picture");
        if (kind.colour == PngColour::Palette && std::ranges::find(palette, pixel) == palette.end())
            palette.push_back(pixel);
        if (alpha || pixel.alpha == 255)
            continue;
        if (!kind.keyed ||
            (kind.colour != PngColour::Palette && (pixel.alpha != 0 || (key && *key != pixel))))
            throw std::invalid_argument("an opacity that the kind cannot hold");
        if (kind.colour != PngColour::Palette)
            key = pixel;
    }
    if (key && std::ranges::any_of(picture.pixels, [&](const Rgba& pixel) {
            return pixel.alpha == 255 && Rgba{pixel.red, pixel.green, pixel.blue, 0} == *key;
        }))
        throw std::invalid_argument("the transparent colour shown opaque as well");
    if (palette.size() > (1u << kind.depth))
        throw std::invalid_argument("more colours than the palette holds");

    // The samples of a pixel, in the file's order.
    const auto samples = [&](const Rgba& pixel) {
        std::vector<std::uint32_t> out;
        if (kind.colour == PngColour::Palette) {
            out.push_back(static_cast<std::uint32_t>(std::ranges::find(palette, pixel) - palette.begin()));
        } else {
            out.push_back(sample(pixel.red, kind.depth));
            if (!grey) {
                out.push_back(sample(pixel.green, kind.depth));
                out.push_back(sample(pixel.blue, kind.depth));
            }
        }
        if (alpha)
            out.push_back(sample(pixel.alpha, kind.depth));
        return out;
    };
    // The rows of one pass over the pixels from (x0, y0), every dx-th of every dy-th row, each
    // row with its filter byte (none).
    const auto pass = [&](int x0, int y0, int dx, int dy) {
        std::string out;
        if (x0 >= picture.width)
            return out; // a pass with no pixels has no rows at all
        for (int y = y0; y < picture.height; y += dy) {
            out += '\0';
            std::uint32_t bits = 0;
            int held = 0;
            for (int x = x0; x < picture.width; x += dx) {
                for (const std::uint32_t value : samples(picture.pixels[y * picture.width + x])) {
                    bits = bits << kind.depth | value;
                    for (held += kind.depth; held >= 8; held -= 8)
                        out += static_cast<char>((bits >> (held - 8)) & 0xff);
                }
            }
            if (held > 0)
                out += static_cast<char>((bits << (8 - held)) & 0xff);
        }
        return out;
    };
    std::string pixels;
    if (kind.interlaced) {
        constexpr int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : passes)
            pixels += pass(p[0], p[1], p[2], p[3]);
    } else {
        pixels = pass(0, 0, 1, 1);
    }

    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(picture.width), 4);
    putBigEndian(header, static_cast<std::uint32_t>(picture.height), 4);
    header += {static_cast<char>(kind.depth), static_cast<char>(kind.colour), 0, 0,
               static_cast<char>(kind.interlaced ? 1 : 0)};
    std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
    if (kind.colour == PngColour::Palette) {
        std::string entries, opacities;
        for (const Rgba& entry : palette) {
            entries +=
                {static_cast<char>(entry.red), static_cast<char>(entry.green), static_cast<char>(entry.blue)};
            opacities += static_cast<char>(entry.alpha);
        }
        file += chunk("PLTE", entries);
        if (kind.keyed)
            file += chunk("tRNS", opacities);
    } else if (kind.keyed && key) {
        std::string keyed;
        for (const std::uint32_t value : samples(*key))
            putBigEndian(keyed, value, 2);
        file += chunk("tRNS", keyed);
    }
    return file + chunk("IDAT", zlibStored(pixels)) + chunk("IEND", "");
}
