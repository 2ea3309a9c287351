#pragma once

#include "pet/window_surface.h"

#include <cstdint>
#include <span>

class Form1;

// Control and menu identifiers; the numbers only need to be distinct and non-zero.
enum ControlId : int {
    idLabel6 = 100,
    idLabel2,
    idLabel5,
    idLabel1,
    idImage1,
    idCommand1,
    idCommand2,
    idCommand3,
    idCommand4,
    idCommand5,
    idCommand6,
    idLabel9,
    idLabel10Name,
    idLabel10Age,
    idLabel10Hunger,
    idLabel10Stress,
    idLabel10Culture,
    idLabel11,
    idLabel12,
    idLabel13,
    idLabel14,
    idLabel15,
    idCommand7,
    idLabel17,
    idText1,
    idCommand8,
    idMenuSave = 200,
    idMenuLoad,
    idMenuReset,
    idMenuStatus,
    idMenuEnd,
    idMenuHelp,
    idMenuSeparator,
};

struct Rgb {
    std::uint8_t red, green, blue;
};

enum class Kind { Label, Button, PinkButton, TextBox, ImageBox };
enum class Background { Transparent, White };
enum class Align { Left, Right };
enum class FontKind { Normal, Large, LargeBold };

// One control of a panel: its place in twips within the panel, its text (UTF-8) and look.
struct ControlSpec {
    ControlId id;
    Frame frame;
    Kind kind;
    int left, top, width, height;
    const char* text = "";
    Background background = Background::Transparent;
    bool border = false;
    Align align = Align::Left;
    FontKind font = FontKind::Normal;
    bool blackText = false; // black as the control's own colour, not the system's text colour
};

struct PanelSpec {
    Frame frame;
    Rgb background;
};

struct MenuSpec {
    ControlId id;
    const char* caption; // UTF-8; null for the separator line
    char shortcut = 0;   // the letter that Ctrl takes, if any
};

// A click on a button or a menu item, and the handler it raises.
struct CommandRoute {
    ControlId id;
    void (Form1::*handler)();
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

std::span<const PanelSpec> panelSpecs();
std::span<const ControlSpec> controlSpecs();
const ControlSpec* findControl(int id);
// Controls that take the focus, in the order the Tab key visits them.
std::span<const ControlId> tabOrder();
// The items under the file menu.
std::span<const MenuSpec> fileMenu();
const MenuSpec& helpMenu();
std::span<const CommandRoute> commandRoutes();
ControlId labelControl(Label label);
