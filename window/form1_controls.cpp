/*
 * Holds the window's layout in constant tables and answers lookups on them; nothing here changes
 * at run time, so the functions can be called in any order. The rows of buttons and menu items
 * carry pointers to Form1's handlers, so code that builds the window can connect them without
 * knowing each one. Places stay in twips until pixelRect converts them for a given DPI.
 */
#include "form1_controls.h"

#include <array>
#include <cmath>

namespace ponipuramu {

namespace {

// One row a control, panel by panel.
// clang-format off
const std::array controls{
    ControlSpec{"Label6", Frame::Main, Kind::Label, {0, 120, 495, 255}, "名前", Look::Caption},
    ControlSpec{"Label2", Frame::Main, Kind::Label, {480, 120, 1095, 255}, "", Look::NameBox},
    ControlSpec{"Label5", Frame::Main, Kind::Label, {1560, 120, 495, 255}, "年齢", Look::Caption},
    ControlSpec{"Label1", Frame::Main, Kind::Label, {2040, 120, 495, 255}, "", Look::NumberBox},
    ControlSpec{"Image1", Frame::Main, Kind::Image, {120, 480, 1500, 1500}, "", Look::Picture},
    ControlSpec{"Command1", Frame::Main, Kind::Button, {1680, 480, 855, 255}, "ごはん", Look::PinkButton, &Form1::Command1_Click},
    ControlSpec{"Command2", Frame::Main, Kind::Button, {1680, 720, 855, 255}, "遊び", Look::PinkButton, &Form1::Command2_Click},
    ControlSpec{"Command3", Frame::Main, Kind::Button, {1680, 960, 855, 255}, "勉強", Look::PinkButton, &Form1::Command3_Click},
    ControlSpec{"Command4", Frame::Main, Kind::Button, {1680, 1200, 855, 255}, "リセット", Look::PinkButton, &Form1::Command4_Click},
    ControlSpec{"Command5", Frame::Main, Kind::Button, {1680, 1440, 855, 255}, "セーブ", Look::PinkButton, &Form1::Command5_Click},
    ControlSpec{"Command6", Frame::Main, Kind::Button, {1680, 1680, 855, 255}, "ロード", Look::PinkButton, &Form1::Command6_Click},
    ControlSpec{"Label9", Frame::Main, Kind::Label, {120, 2040, 2415, 255}, " ", Look::MessageLine},

    ControlSpec{"Label10(0)", Frame::Status, Kind::Label, {120, 120, 975, 255}, "名前", Look::Heading},
    ControlSpec{"Label10(1)", Frame::Status, Kind::Label, {120, 480, 855, 255}, "年齢", Look::Heading},
    ControlSpec{"Label10(2)", Frame::Status, Kind::Label, {120, 840, 855, 255}, "空腹", Look::Heading},
    ControlSpec{"Label10(4)", Frame::Status, Kind::Label, {120, 1200, 855, 255}, "ストレス", Look::Heading},
    ControlSpec{"Label10(3)", Frame::Status, Kind::Label, {120, 1560, 855, 255}, "教養", Look::Heading},
    ControlSpec{"Label11", Frame::Status, Kind::Label, {1320, 120, 1095, 255}, "", Look::ValueBox},
    ControlSpec{"Label12", Frame::Status, Kind::Label, {1320, 480, 1095, 255}, "", Look::ValueBox},
    ControlSpec{"Label13", Frame::Status, Kind::Label, {1320, 840, 1095, 255}, "", Look::ValueBox},
    ControlSpec{"Label14", Frame::Status, Kind::Label, {1320, 1200, 1095, 255}, "", Look::ValueBox},
    ControlSpec{"Label15", Frame::Status, Kind::Label, {1320, 1560, 1095, 255}, "", Look::ValueBox},
    ControlSpec{"Command7", Frame::Status, Kind::Button, {960, 1920, 975, 255}, "Ｏ　Ｋ", Look::PlainButton, &Form1::Command7_Click},

    ControlSpec{"Label17", Frame::Naming, Kind::Label, {360, 360, 1935, 255}, "名前を入力してください", Look::Caption},
    ControlSpec{"Text1", Frame::Naming, Kind::TextBox, {240, 840, 2175, 375}, "", Look::NameEntry},
    ControlSpec{"Command8", Frame::Naming, Kind::Button, {720, 1680, 1215, 375}, "命名", Look::PlainButton, &Form1::Command8_Click},
};
// clang-format on

// The main panel's buttons run from the bottom one upward.
constexpr std::array tabOrder{"Command6", "Command5", "Command4", "Command3", "Command2",
                              "Command1", "Command7", "Text1",    "Command8"};

// The separator has a null caption and a null click, so test for it before calling through the
// pointer; its name is a real string like the others.
const std::array fileMenu{
    MenuItem{"IDsave", "保存", 'S', &Form1::IDsave_Click},
    MenuItem{"IDload", "呼出", 'L', &Form1::IDload_Click},
    MenuItem{"IDreset", "リセット", 0, &Form1::IDreset_Click},
    MenuItem{"idsta", "ステータス", 0, &Form1::idsta_Click},
    MenuItem{"separator", nullptr, 0, nullptr},
    MenuItem{"IDend", "終了", 'E', &Form1::IDend_Click},
};

int pixelEdge(int twips, int dpi)
{
    // Working in double keeps the fraction for lround, which rounds halves away from zero: 375
    // twips at 144 DPI are 37.5, so 38, where integer division would give 37.
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / twipsPerInch));
}

} // namespace

// The size is the distance between rounded edges, not the rounded length: at 96 DPI, left 8 and
// width 14 put both edges on pixel 1, so the width is 0, although 14 twips alone would round to 1.
PixelRect pixelRect(Twips place, int dpi)
{
    const int left = pixelEdge(place.left, dpi);
    const int top = pixelEdge(place.top, dpi);
    return {left, top, pixelEdge(place.left + place.width, dpi) - left,
            pixelEdge(place.top + place.height, dpi) - top};
}

// The span views a table that lives as long as the program, so callers may keep it.
std::span<const ControlSpec> form1Controls()
{
    return controls;
}

// Entries match ControlSpec::name by spelling: compare the text, not the pointers, and rename a
// control in both tables together.
std::span<const char* const> form1TabOrder()
{
    return tabOrder;
}

std::span<const MenuItem> fileMenuItems()
{
    return fileMenu;
}

// Main takes the form's own colour. Without a default label, compilers can warn when a new Frame
// has no case here.
Rgb panelBackground(Frame frame)
{
    switch (frame) {
    case Frame::Status:
        return {192, 255, 192}; // light green
    case Frame::Naming:
        return {255, 192, 128}; // light orange
    case Frame::Main:
        break;
    }
    return formBackground;
}

LookStyle lookStyle(Look look)
{
    switch (look) {
    case Look::NameBox:
        return {.white = true, .border = true};
    case Look::NumberBox:
        return {.white = true, .border = true, .rightAligned = true};
    case Look::ValueBox:
        return {.white = true, .border = true, .rightAligned = true, .blackText = true};
    case Look::MessageLine:
        return {.white = true};
    case Look::Heading:
        return {.font = FontKind::LargeBold};
    case Look::NameEntry:
        return {.white = true, .font = FontKind::Large};
    // These looks share the default style, so the result cannot tell a pink button from a plain
    // one; code that draws them must also check the Look.
    case Look::Caption:
    case Look::PinkButton:
    case Look::PlainButton:
    case Look::Picture:
        break;
    }
    return {};
}

const char* labelName(Label label)
{
    // In the order of the enumerators.
    constexpr std::array<const char*, labelCount> names{"Label1",  "Label2",  "Label9",  "Label11",
                                                        "Label12", "Label13", "Label14", "Label15"};
    // Indexing is unchecked, so pass only declared enumerators. The array ends with the call, but
    // the string literal returned lives on.
    return names[static_cast<std::size_t>(label)];
}

const char* frameName(Frame frame)
{
    // Position decides the name: reordering the Frame enumerators without this list would silently
    // swap panel names.
    constexpr std::array<const char*, frameCount> names{"Frame1", "Frame2", "Frame3"};
    return names[static_cast<std::size_t>(frame)];
}

} // namespace ponipuramu
