#pragma once

#include "window/commands/command.h"
#include "styles.h"
#include "pet/window_surface.h"
#include "twips.h"

#include <span>

namespace ponipuramu {

enum class ControlKind { Label, Button, TextBox, Image };

// The client area below the menu bar.
constexpr int clientWidthTwips = 2652;
constexpr int clientHeightTwips = 2412;
// The panels fill it, each laid out three twips wider and taller than the area; the area's edge
// cuts off what overhangs.
constexpr int panelOverhangTwips = 3;
constexpr TwipsRect panelRect{0, 0, clientWidthTwips + panelOverhangTwips,
                           clientHeightTwips + panelOverhangTwips};

struct ControlSpec {
    const char* name;
    Panel panel;
    ControlKind kind;
    TwipsRect rect;
    const char* text;
    ControlStyle style;
    Command command = Command::None; // buttons only
};

// The names of the controls that show a label and a panel of the window surface.
const char* labelName(Label label);
const char* panelName(Panel panel);

// Every control of the three panels, panel by panel.
std::span<const ControlSpec> form1Controls();

// The controls that take the focus, in the order of the Tab key.
std::span<const char* const> form1TabOrder();

// An item of the menu "ファイル"; the separator line has no caption.
struct MenuItem {
    const char* name;
    const char* caption;
    char ctrlKey; // the letter of its Ctrl shortcut, or 0
    Command command;
};

std::span<const MenuItem> fileMenuItems();

} // namespace ponipuramu
