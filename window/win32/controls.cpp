#include "controls.h"

#include "window/form1.h"

#include <algorithm>
#include <array>

namespace
{
constexpr auto W = Background::White;

constexpr std::array<PanelSpec, 3> panels{{
    {Frame::Frame1, {255, 0, 255}},
    {Frame::Frame2, {192, 255, 192}},
    {Frame::Frame3, {255, 192, 128}},
}};

// id, panel, kind, left, top, width, height (twips), text, background, border, alignment, font,
// black text.
constexpr std::array<ControlSpec, 26> controls{{
    {idLabel6, Frame::Frame1, Kind::Label, 0, 120, 495, 255, "名前"},
    {idLabel2, Frame::Frame1, Kind::Label, 480, 120, 1095, 255, "", W, true},
    {idLabel5, Frame::Frame1, Kind::Label, 1560, 120, 495, 255, "年齢"},
    {idLabel1, Frame::Frame1, Kind::Label, 2040, 120, 495, 255, "", W, true, Align::Right},
    {idImage1, Frame::Frame1, Kind::ImageBox, 120, 480, 1500, 1500},
    {idCommand1, Frame::Frame1, Kind::PinkButton, 1680, 480, 855, 255, "ごはん"},
    {idCommand2, Frame::Frame1, Kind::PinkButton, 1680, 720, 855, 255, "遊び"},
    {idCommand3, Frame::Frame1, Kind::PinkButton, 1680, 960, 855, 255, "勉強"},
    {idCommand4, Frame::Frame1, Kind::PinkButton, 1680, 1200, 855, 255, "リセット"},
    {idCommand5, Frame::Frame1, Kind::PinkButton, 1680, 1440, 855, 255, "セーブ"},
    {idCommand6, Frame::Frame1, Kind::PinkButton, 1680, 1680, 855, 255, "ロード"},
    {idLabel9, Frame::Frame1, Kind::Label, 120, 2040, 2415, 255, " ", W},

    {idLabel10Name,
     Frame::Frame2,
     Kind::Label,
     120,
     120,
     975,
     255,
     "名前",
     {},
     false,
     {},
     FontKind::LargeBold},
    {idLabel10Age,
     Frame::Frame2,
     Kind::Label,
     120,
     480,
     855,
     255,
     "年齢",
     {},
     false,
     {},
     FontKind::LargeBold},
    {idLabel10Hunger,
     Frame::Frame2,
     Kind::Label,
     120,
     840,
     855,
     255,
     "空腹",
     {},
     false,
     {},
     FontKind::LargeBold},
    {idLabel10Stress,
     Frame::Frame2,
     Kind::Label,
     120,
     1200,
     855,
     255,
     "ストレス",
     {},
     false,
     {},
     FontKind::LargeBold},
    {idLabel10Culture,
     Frame::Frame2,
     Kind::Label,
     120,
     1560,
     855,
     255,
     "教養",
     {},
     false,
     {},
     FontKind::LargeBold},
    {idLabel11, Frame::Frame2, Kind::Label, 1320, 120, 1095, 255, "", W, true, Align::Right, {}, true},
    {idLabel12, Frame::Frame2, Kind::Label, 1320, 480, 1095, 255, "", W, true, Align::Right, {}, true},
    {idLabel13, Frame::Frame2, Kind::Label, 1320, 840, 1095, 255, "", W, true, Align::Right, {}, true},
    {idLabel14, Frame::Frame2, Kind::Label, 1320, 1200, 1095, 255, "", W, true, Align::Right, {}, true},
    {idLabel15, Frame::Frame2, Kind::Label, 1320, 1560, 1095, 255, "", W, true, Align::Right, {}, true},
    {idCommand7, Frame::Frame2, Kind::Button, 960, 1920, 975, 255, "Ｏ　Ｋ"},

    {idLabel17, Frame::Frame3, Kind::Label, 360, 360, 1935, 255, "名前を入力してください"},
    {idText1, Frame::Frame3, Kind::TextBox, 240, 840, 2175, 375, "", W, false, {}, FontKind::Large},
    {idCommand8, Frame::Frame3, Kind::Button, 720, 1680, 1215, 375, "命名"},
}};

constexpr std::array<ControlId, 9> tabs{idCommand6, idCommand5, idCommand4, idCommand3, idCommand2,
                                        idCommand1, idCommand7, idText1,    idCommand8};

constexpr std::array<MenuSpec, 6> fileItems{{
    {idMenuSave, "保存", 'S'},
    {idMenuLoad, "呼出", 'L'},
    {idMenuReset, "リセット"},
    {idMenuStatus, "ステータス"},
    {idMenuSeparator, nullptr},
    {idMenuEnd, "終了", 'E'},
}};
constexpr MenuSpec help{idMenuHelp, "バージョン"};

constexpr std::array<CommandRoute, 14> routes{{
    {idCommand1, &Form1::Command1_Click},
    {idCommand2, &Form1::Command2_Click},
    {idCommand3, &Form1::Command3_Click},
    {idCommand4, &Form1::Command4_Click},
    {idCommand5, &Form1::Command5_Click},
    {idCommand6, &Form1::Command6_Click},
    {idCommand7, &Form1::Command7_Click},
    {idCommand8, &Form1::Command8_Click},
    {idMenuSave, &Form1::IDsave_Click},
    {idMenuLoad, &Form1::IDload_Click},
    {idMenuReset, &Form1::IDreset_Click},
    {idMenuStatus, &Form1::idsta_Click},
    {idMenuEnd, &Form1::IDend_Click},
    {idMenuHelp, &Form1::IDhelp_Click},
}};
} // namespace

std::span<const PanelSpec> panelSpecs()
{
    return panels;
}

std::span<const ControlSpec> controlSpecs()
{
    return controls;
}

const ControlSpec* findControl(int id)
{
    const auto found = std::ranges::find(controls, id, &ControlSpec::id);
    return found == controls.end() ? nullptr : &*found;
}

std::span<const ControlId> tabOrder()
{
    return tabs;
}

std::span<const MenuSpec> fileMenu()
{
    return fileItems;
}

const MenuSpec& helpMenu()
{
    return help;
}

std::span<const CommandRoute> commandRoutes()
{
    return routes;
}

ControlId labelControl(Label label)
{
    switch (label) {
    case Label::Label1:
        return idLabel1;
    case Label::Label2:
        return idLabel2;
    case Label::Label9:
        return idLabel9;
    case Label::Label11:
        return idLabel11;
    case Label::Label12:
        return idLabel12;
    case Label::Label13:
        return idLabel13;
    case Label::Label14:
        return idLabel14;
    case Label::Label15:
        return idLabel15;
    }
    return idLabel9;
}
