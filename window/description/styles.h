#pragma once

#include "pet/window_surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ponipuramu {

// How a control is drawn; each style is one combination of background, border, alignment,
// text colour and font.
enum class ControlStyle {
    Caption,     // transparent label, left-aligned
    NameBox,     // white box with a single border, left-aligned
    NumberBox,   // white box with a single border, right-aligned
    ValueBox,    // as NumberBox, with black text as its own setting
    MessageLine, // white, no border, left-aligned
    Heading,     // transparent label, 12 points bold
    PinkButton,  // button with a pink face
    PlainButton, // button in the system's face colour
    NameEntry,   // single-line text box, 12 points
    Picture,     // image box, stretched picture, no border
};

struct Rgb {
    std::uint8_t red, green, blue;
};

constexpr Rgb formBackground{255, 0, 255};
constexpr Rgb white{255, 255, 255};
constexpr Rgb pinkFace{255, 192, 255};
Rgb panelBackground(Panel panel);

// Every control's font unless its style says otherwise: the first of these gothics installed. The
// style was drawn for "ＭＳ Ｐゴシック"; after it come the proportional gothics that a Windows
// without it has, then those of Linux and Wine machines, which keep its metrics.
constexpr std::array<const char*, 6> gothicFaces{"ＭＳ Ｐゴシック", "Yu Gothic UI", "Meiryo UI",
                                                 "IPAPGothic",      "TakaoPGothic", "VL PGothic"};
// The first of gothicFaces for which `installed` says yes. When none is, says so on standard
// error and gives nullptr, for the system to choose.
const char* chooseGothic(const std::function<bool(const char* face)>& installed);
enum class FontKind { Normal, Large, LargeBold };
constexpr std::size_t fontKindCount = static_cast<std::size_t>(FontKind::LargeBold) + 1;
constexpr double fontPoints(FontKind kind)
{
    return kind == FontKind::Normal ? 9.6 : 12;
}

// What a style means for a control's drawing.
struct StyleParts {
    bool white = false;  // a white box; otherwise the panel shows through
    bool border = false; // a single plain border
    bool rightAligned = false;
    bool blackText = false; // black as the control's own colour, not the system's text colour
    FontKind font = FontKind::Normal;
};
StyleParts styleParts(ControlStyle style);

} // namespace ponipuramu
