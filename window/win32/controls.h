#pragma once

#include "window/form1_controls.h"

#include <cstdint>
#include <span>
#include <string_view>

// Win32 identifiers: a control's is its place in the table of controls, a file menu item's its
// place in the menu; the numbers only need to be distinct and non-zero.
constexpr int firstControlId = 100;
constexpr int firstMenuId = 200;
constexpr int helpMenuId = 299;

struct Rgb {
    std::uint8_t red, green, blue;
};

enum class FontKind { Normal, Large, LargeBold };

// What a look of the table means for a Win32 control.
struct LookStyle {
    bool white = false; // a white box; otherwise the panel shows through
    bool border = false;
    bool rightAligned = false;
    bool blackText = false; // black as the control's own colour, not the system's text colour
    FontKind font = FontKind::Normal;
};

constexpr int twipsPerInch = 1440;
constexpr int clientWidthTwips = 2652;
constexpr int clientHeightTwips = 2412;
constexpr int panelWidthTwips = 2655;
constexpr int panelHeightTwips = 2415;
constexpr Rgb formBackground{255, 0, 255};
constexpr Rgb pinkFace{255, 192, 255};
constexpr const char* fontFace = "ＭＳ Ｐゴシック";
constexpr const char* productName = "ぽにぷらむ";
constexpr const char* fileMenuCaption = "ファイル";
constexpr const char* helpMenuCaption = "バージョン";

Rgb panelBackground(Frame frame);
LookStyle lookStyle(Look look);

int controlId(const ControlSpec& control);
const ControlSpec* findControl(int id);
int controlId(std::string_view name); // 0 for a name the table lacks
// The label control that shows a label of the window surface.
int labelControlId(Label label);
