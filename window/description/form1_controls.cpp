/*
 * Holds the fixed make-up of the main window as constant tables: the controls of the three panels,
 * the Tab order and the file menu. The accessors hand out views of these tables without copying,
 * and two lookups turn a label or panel of the window surface into a control's name. The tables
 * are tied together only by these name strings, so a control renamed in one place must be renamed
 * in the others, and the compiler will not notice a mismatch.
 */
#include "form1_controls.h"

#include <array>

namespace ponipuramu {

namespace {

// One row a control, panel by panel.
// clang-format off
const std::array controls{
    ControlSpec{"Label6", Panel::Main, ControlKind::Label, {0, 120, 495, 255}, "名前", ControlStyle::Caption},
    ControlSpec{"Label2", Panel::Main, ControlKind::Label, {480, 120, 1095, 255}, "", ControlStyle::NameBox},
    ControlSpec{"Label5", Panel::Main, ControlKind::Label, {1560, 120, 495, 255}, "年齢", ControlStyle::Caption},
    ControlSpec{"Label1", Panel::Main, ControlKind::Label, {2040, 120, 495, 255}, "", ControlStyle::NumberBox},
    ControlSpec{"Image1", Panel::Main, ControlKind::Image, {120, 480, 1500, 1500}, "", ControlStyle::Picture},
    ControlSpec{"Command1", Panel::Main, ControlKind::Button, {1680, 480, 855, 255}, "ごはん", ControlStyle::PinkButton, Command::Meal},
    ControlSpec{"Command2", Panel::Main, ControlKind::Button, {1680, 720, 855, 255}, "遊び", ControlStyle::PinkButton, Command::Play},
    ControlSpec{"Command3", Panel::Main, ControlKind::Button, {1680, 960, 855, 255}, "勉強", ControlStyle::PinkButton, Command::Study},
    ControlSpec{"Command4", Panel::Main, ControlKind::Button, {1680, 1200, 855, 255}, "リセット", ControlStyle::PinkButton, Command::Reset},
    ControlSpec{"Command5", Panel::Main, ControlKind::Button, {1680, 1440, 855, 255}, "セーブ", ControlStyle::PinkButton, Command::Save},
    ControlSpec{"Command6", Panel::Main, ControlKind::Button, {1680, 1680, 855, 255}, "ロード", ControlStyle::PinkButton, Command::Load},
    ControlSpec{"Label9", Panel::Main, ControlKind::Label, {120, 2040, 2415, 255}, " ", ControlStyle::MessageLine},

    ControlSpec{"Label10(0)", Panel::Status, ControlKind::Label, {120, 120, 975, 255}, "名前", ControlStyle::Heading},
    ControlSpec{"Label10(1)", Panel::Status, ControlKind::Label, {120, 480, 855, 255}, "年齢", ControlStyle::Heading},
    ControlSpec{"Label10(2)", Panel::Status, ControlKind::Label, {120, 840, 855, 255}, "空腹", ControlStyle::Heading},
    ControlSpec{"Label10(4)", Panel::Status, ControlKind::Label, {120, 1200, 855, 255}, "ストレス", ControlStyle::Heading},
    ControlSpec{"Label10(3)", Panel::Status, ControlKind::Label, {120, 1560, 855, 255}, "教養", ControlStyle::Heading},
    ControlSpec{"Label11", Panel::Status, ControlKind::Label, {1320, 120, 1095, 255}, "", ControlStyle::ValueBox},
    ControlSpec{"Label12", Panel::Status, ControlKind::Label, {1320, 480, 1095, 255}, "", ControlStyle::ValueBox},
    ControlSpec{"Label13", Panel::Status, ControlKind::Label, {1320, 840, 1095, 255}, "", ControlStyle::ValueBox},
    ControlSpec{"Label14", Panel::Status, ControlKind::Label, {1320, 1200, 1095, 255}, "", ControlStyle::ValueBox},
    ControlSpec{"Label15", Panel::Status, ControlKind::Label, {1320, 1560, 1095, 255}, "", ControlStyle::ValueBox},
    ControlSpec{"Command7", Panel::Status, ControlKind::Button, {960, 1920, 975, 255}, "Ｏ　Ｋ", ControlStyle::PlainButton, Command::CloseStatus},

    ControlSpec{"Label17", Panel::Naming, ControlKind::Label, {360, 360, 1935, 255}, "名前を入力してください", ControlStyle::Caption},
    ControlSpec{"Text1", Panel::Naming, ControlKind::TextBox, {240, 840, 2175, 375}, "", ControlStyle::NameEntry},
    ControlSpec{"Command8", Panel::Naming, ControlKind::Button, {720, 1680, 1215, 375}, "命名", ControlStyle::PlainButton, Command::GiveName},
};
// clang-format on

// The main panel's buttons run from the bottom one upward.
constexpr std::array tabOrder{"Command6", "Command5", "Command4", "Command3", "Command2",
                              "Command1", "Command7", "Text1",    "Command8"};

// Saving, loading and resetting from the menu carry commands of their own, distinct from those of
// the main panel's buttons. The separator's caption is a null pointer, not an empty string, so it
// must be tested before it is used as text. A key of 0 means no shortcut: only S, L and E are
// taken.
const std::array fileMenu{
    MenuItem{"IDsave", "保存", 'S', Command::SaveFromMenu},
    MenuItem{"IDload", "呼出", 'L', Command::LoadFromMenu},
    MenuItem{"IDreset", "リセット", 0, Command::ResetFromMenu},
    MenuItem{"idsta", "ステータス", 0, Command::ShowStatus},
    MenuItem{"separator", nullptr, 0, Command::None},
    MenuItem{"IDend", "終了", 'E', Command::End},
};

} // namespace

// The span views a table of static storage, so it stays valid after the call, and its length
// follows the number of rows. Places read left, top, width, height: Label9 ends at 2040 + 255 =
// 2295 twips, inside the client height of 2412.
std::span<const ControlSpec> form1Controls()
{
    return controls;
}

// Each entry must equal the name of a row in the control table. The nine entries are its eight
// buttons and its one text box; a new control of either kind needs an entry here too.
std::span<const char* const> form1TabOrder()
{
    return tabOrder;
}

std::span<const MenuItem> fileMenuItems()
{
    return fileMenu;
}

// The eight names are those of the labels whose text starts empty or blank in the control table;
// labels with fixed wording are not among them.
const char* labelName(Label label)
{
    // In the order of the enumerators.
    constexpr std::array<const char*, labelCount> names{"Label1",  "Label2",  "Label9",  "Label11",
                                                        "Label12", "Label13", "Label14", "Label15"};
    // The index is not checked, so the label must be a real enumerator. An enumerator added
    // without its name leaves a null pointer in the last slot; too many names do not compile.
    return names[static_cast<std::size_t>(label)];
}

const char* panelName(Panel panel)
{
    constexpr std::array<const char*, panelCount> names{"Frame1", "Frame2", "Frame3"};
    // What is returned points to a string literal, so it outlives the local array.
    return names[static_cast<std::size_t>(panel)];
}

} // namespace ponipuramu
