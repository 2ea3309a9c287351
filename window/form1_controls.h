#pragma once

#include "pet/window_surface.h"
#include "form1.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace ponipuramu {

// How a control looks; each look is one combination of background, border, alignment,
// text colour and font.
enum class Look {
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

enum class Kind { Label, Button, TextBox, Image };

// Left, top, width and height in twips within the panel.
struct Twips {
    int left, top, width, height;
};

// A place in device pixels: left, top, width, height.
struct PixelRect {
    int left, top, width, height;
    bool operator==(const PixelRect&) const = default;
};

struct Rgb {
    std::uint8_t red, green, blue;
};

// The product's name: the title of every message box and the end of the caption at start-up.
constexpr const char* productName = "ぽにぷらむ";
constexpr const char* fileMenuCaption = "ファイル";
constexpr const char* helpMenuCaption = "バージョン";

constexpr int twipsPerInch = 1440;
// Qt lays out in device-independent pixels, which are pixels at this DPI.
constexpr int standardDpi = 96;

// The place in pixels at the DPI. Both edges are rounded from twips, so that controls that meet
// in twips meet in pixels too, without a gap or an overlap from rounding.
PixelRect pixelRect(Twips place, int dpi);
// The client area below the menu bar, and the panels, which fill it.
constexpr int clientWidthTwips = 2652;
constexpr int clientHeightTwips = 2412;
constexpr Twips panelPlace{0, 0, 2655, 2415};

constexpr Rgb formBackground{255, 0, 255};
constexpr Rgb white{255, 255, 255};
constexpr Rgb pinkFace{255, 192, 255};
Rgb panelBackground(Frame frame);

// Every control's font unless its look says otherwise.
constexpr const char* fontFace = "ＭＳ Ｐゴシック";
enum class FontKind { Normal, Large, LargeBold };
constexpr std::size_t fontKindCount = static_cast<std::size_t>(FontKind::LargeBold) + 1;
constexpr double fontPoints(FontKind kind)
{
    return kind == FontKind::Normal ? 9.6 : 12;
}

// What a look means for a control's drawing.
struct LookStyle {
    bool white = false;  // a white box; otherwise the panel shows through
    bool border = false; // a single plain border
    bool rightAligned = false;
    bool blackText = false; // black as the control's own colour, not the system's text colour
    FontKind font = FontKind::Normal;
};
LookStyle lookStyle(Look look);

struct ControlSpec {
    const char* name;
    Frame panel;
    Kind kind;
    Twips place;
    const char* text;
    Look look;
    void (Form1::*click)() = nullptr; // buttons only
};

// The names of the controls that show a label and a panel of the window surface.
const char* labelName(Label label);
const char* frameName(Frame frame);

// Every control of the three panels, panel by panel.
std::span<const ControlSpec> form1Controls();

// The controls that take the focus, in the order of the Tab key.
std::span<const char* const> form1TabOrder();

// An item of the menu "ファイル"; the separator line has no caption.
struct MenuItem {
    const char* name;
    const char* caption;
    char ctrlKey; // the letter of its Ctrl shortcut, or 0
    void (Form1::*click)();
};

std::span<const MenuItem> fileMenuItems();

} // namespace ponipuramu
