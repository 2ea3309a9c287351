/*
 * Maps panels and styles to the colours, borders, alignment and fonts they are drawn with, and
 * picks the font face from those installed. It keeps no state between calls.
 */
#include "styles.h"

#include <cstdio>

namespace ponipuramu {

// The order of gothicFaces is the preference: with only "IPAPGothic" and "VL PGothic" installed,
// the earlier "IPAPGothic" is given.
const char* chooseGothic(const std::function<bool(const char* face)>& installed)
{
    for (const char* face : gothicFaces)
        if (installed(face))
            return face;
    std::fprintf(stderr,
                 "ponipuramu: none of the gothic fonts is installed (%s and the like); the system's font "
                 "stands in, and some texts may not fit their boxes\n",
                 gothicFaces[0]);
    std::fflush(stderr);
    return nullptr;
}

Rgb panelBackground(Panel panel)
{
    switch (panel) {
    case Panel::Status:
        return {192, 255, 192}; // light green
    case Panel::Naming:
        return {255, 192, 128}; // light orange
    case Panel::Main:
        break;
    }
    return formBackground;
}

// A part not named keeps its default, so Heading is left-aligned, without box or border.
StyleParts styleParts(ControlStyle style)
{
    switch (style) {
    case ControlStyle::NameBox:
        return {.white = true, .border = true};
    case ControlStyle::NumberBox:
        return {.white = true, .border = true, .rightAligned = true};
    case ControlStyle::ValueBox:
        return {.white = true, .border = true, .rightAligned = true, .blackText = true};
    case ControlStyle::MessageLine:
        return {.white = true};
    case ControlStyle::Heading:
        return {.font = FontKind::LargeBold};
    case ControlStyle::NameEntry:
        return {.white = true, .font = FontKind::Large};
    // The pink face is not among the parts: PinkButton and PlainButton come out alike here and
    // differ only by the style itself.
    case ControlStyle::Caption:
    case ControlStyle::PinkButton:
    case ControlStyle::PlainButton:
    case ControlStyle::Picture:
        break;
    }
    return {};
}

} // namespace ponipuramu
