/*
 * Describes the window as constant tables: the controls with their panel, rectangle, text, style
 * and role, the order of the Tab key, the panels and the menu. The tables stay private to the file
 * and go out as spans over the arrays themselves, so nothing is built or copied per call. A role
 * is the key that ties a row to the game: the tab order lists roles, form1Control finds the row of
 * a role, and controlIndex gives that row's position in the table.
 */
#include "form1_controls.h"

#include <algorithm>
#include <array>

namespace ponipuramu {

namespace {

// One row a control, panel by panel.
// clang-format off
const std::array controls{
    ControlRow{"Label6", Panel::Main, ControlKind::Label, {0, 120, 495, 255}, "名前", ControlStyle::Caption},
    ControlRow{"Label2", Panel::Main, ControlKind::Label, {480, 120, 1095, 255}, "", ControlStyle::NameBox, Label::Name},
    ControlRow{"Label5", Panel::Main, ControlKind::Label, {1560, 120, 495, 255}, "年齢", ControlStyle::Caption},
    ControlRow{"Label1", Panel::Main, ControlKind::Label, {2040, 120, 495, 255}, "", ControlStyle::NumberBox, Label::Age},
    ControlRow{"Image1", Panel::Main, ControlKind::Image, {120, 480, 1500, 1500}, "", ControlStyle::Picture, PictureBox{}},
    ControlRow{"Command1", Panel::Main, ControlKind::Button, {1680, 480, 855, 255}, "ごはん", ControlStyle::PinkButton, &Form1::Command1_Click},
    ControlRow{"Command2", Panel::Main, ControlKind::Button, {1680, 720, 855, 255}, "遊び", ControlStyle::PinkButton, &Form1::Command2_Click},
    ControlRow{"Command3", Panel::Main, ControlKind::Button, {1680, 960, 855, 255}, "勉強", ControlStyle::PinkButton, &Form1::Command3_Click},
    ControlRow{"Command4", Panel::Main, ControlKind::Button, {1680, 1200, 855, 255}, "リセット", ControlStyle::PinkButton, &Form1::Command4_Click},
    ControlRow{"Command5", Panel::Main, ControlKind::Button, {1680, 1440, 855, 255}, "セーブ", ControlStyle::PinkButton, &Form1::Command5_Click},
    ControlRow{"Command6", Panel::Main, ControlKind::Button, {1680, 1680, 855, 255}, "ロード", ControlStyle::PinkButton, &Form1::Command6_Click},
    ControlRow{"Label9", Panel::Main, ControlKind::Label, {120, 2040, 2415, 255}, " ", ControlStyle::MessageLine, Label::Message},

    ControlRow{"Label10(0)", Panel::Status, ControlKind::Label, {120, 120, 975, 255}, "名前", ControlStyle::Heading},
    ControlRow{"Label10(1)", Panel::Status, ControlKind::Label, {120, 480, 855, 255}, "年齢", ControlStyle::Heading},
    ControlRow{"Label10(2)", Panel::Status, ControlKind::Label, {120, 840, 855, 255}, "空腹", ControlStyle::Heading},
    ControlRow{"Label10(4)", Panel::Status, ControlKind::Label, {120, 1200, 855, 255}, "ストレス", ControlStyle::Heading},
    ControlRow{"Label10(3)", Panel::Status, ControlKind::Label, {120, 1560, 855, 255}, "教養", ControlStyle::Heading},
    ControlRow{"Label11", Panel::Status, ControlKind::Label, {1320, 120, 1095, 255}, "", ControlStyle::ValueBox, Label::StatusName},
    ControlRow{"Label12", Panel::Status, ControlKind::Label, {1320, 480, 1095, 255}, "", ControlStyle::ValueBox, Label::StatusAge},
    ControlRow{"Label13", Panel::Status, ControlKind::Label, {1320, 840, 1095, 255}, "", ControlStyle::ValueBox, Label::StatusHunger},
    ControlRow{"Label14", Panel::Status, ControlKind::Label, {1320, 1200, 1095, 255}, "", ControlStyle::ValueBox, Label::StatusStress},
    ControlRow{"Label15", Panel::Status, ControlKind::Label, {1320, 1560, 1095, 255}, "", ControlStyle::ValueBox, Label::StatusCulture},
    ControlRow{"Command7", Panel::Status, ControlKind::Button, {960, 1920, 975, 255}, "Ｏ　Ｋ", ControlStyle::PlainButton, &Form1::Command7_Click},

    ControlRow{"Label17", Panel::Naming, ControlKind::Label, {360, 360, 1935, 255}, "名前を入力してください", ControlStyle::Caption},
    ControlRow{"Text1", Panel::Naming, ControlKind::TextBox, {240, 840, 2175, 375}, "", ControlStyle::NameEntry, NameTextBox{}},
    ControlRow{"Command8", Panel::Naming, ControlKind::Button, {720, 1680, 1215, 375}, "命名", ControlStyle::PlainButton, &Form1::Command8_Click},
};
// clang-format on

// The main panel's buttons run from the bottom one upward.
const auto tabOrder =
    std::to_array<ControlRole>({&Form1::Command6_Click, &Form1::Command5_Click, &Form1::Command4_Click,
                                &Form1::Command3_Click, &Form1::Command2_Click, &Form1::Command1_Click,
                                &Form1::Command7_Click, NameTextBox{}, &Form1::Command8_Click});

// The rows' order is the stacking order: Frame3 lies over Frame2, and both lie over Frame1, so
// swapping rows changes which panel covers which.
const std::array panels{
    PanelRow{"Frame1", Panel::Main},
    PanelRow{"Frame2", Panel::Status},
    PanelRow{"Frame3", Panel::Naming},
};

// A Menu item names no parent; it belongs to the nearest Bar item above it. IDsave down to IDend
// are therefore the menu of IDfile, and a row moved below IDhelp would change menus. The separator
// is told by its null caption, which has to be tested before the caption is used as text.
const std::array menu{
    MenuItem{"IDfile", MenuLevel::Bar, "ファイル"},
    MenuItem{"IDsave", MenuLevel::Menu, "保存", 'S', &Form1::IDsave_Click},
    MenuItem{"IDload", MenuLevel::Menu, "呼出", 'L', &Form1::IDload_Click},
    MenuItem{"IDreset", MenuLevel::Menu, "リセット", 0, &Form1::IDreset_Click},
    MenuItem{"idsta", MenuLevel::Menu, "ステータス", 0, &Form1::idsta_Click},
    MenuItem{"separator", MenuLevel::Menu, nullptr},
    MenuItem{"IDend", MenuLevel::Menu, "終了", 'E', &Form1::IDend_Click},
    MenuItem{"IDhelp", MenuLevel::Bar, "バージョン", 0, &Form1::IDhelp_Click},
};

} // namespace

std::span<const PanelRow> form1Panels()
{
    return panels;
}

// The rows keep their addresses for the whole run, so a reference to one may be held, and
// controlIndex can work from it.
std::span<const ControlRow> form1Controls()
{
    return controls;
}

// Searches from the top and gives the first row whose role is equal in both kind and value, so
// &Form1::Command7_Click finds Command7. An empty role matches the first caption, Label6. A new
// role needs its row in the table, since what the search finds is dereferenced as it is.
const ControlRow& form1Control(const ControlRole& role)
{
    // The table's test checks that every role has its row.
    return *std::ranges::find(controls, role, &ControlRow::role);
}

// The row must be the table's own, as form1Control or form1Controls gives it, and not a copy: the
// index is its distance from the first row. For the PictureBox role that is Image1, with four rows
// before it, so 4.
std::size_t controlIndex(const ControlRow& control)
{
    return static_cast<std::size_t>(&control - controls.data());
}

// Roles rather than indexes, so rows can move within the table of controls without upsetting the
// order. One list serves all three panels: the main panel's six buttons, then Command7, then the
// name's text box before Command8.
std::span<const ControlRole> form1TabOrder()
{
    return tabOrder;
}

std::span<const MenuItem> form1Menu()
{
    return menu;
}

} // namespace ponipuramu
