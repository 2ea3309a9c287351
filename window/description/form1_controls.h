#pragma once

#include "pet/window_surface.h"
#include "styles.h"
#include "twips.h"
#include "window/commands/form1.h"

#include <cstddef>
#include <span>
#include <variant>

namespace ponipuramu {

enum class ControlKind { Label, Button, TextBox, Image };

// The client area below the menu bar.
constexpr TwipsRect clientRect{0, 0, 2652, 2412};
// The panels fill it, each laid out three twips wider and taller than the area; the area's edge
// cuts off what overhangs.
constexpr int panelOverhangTwips = 3;
constexpr TwipsRect panelRect{0, 0, clientRect.width + panelOverhangTwips,
                              clientRect.height + panelOverhangTwips};

// The handler of Form1's that a click runs.
using Handler = void (Form1::*)();
// The box that shows the pet's picture, and the box that its name is typed in.
struct PictureBox {
    bool operator==(const PictureBox&) const = default;
};
struct NameTextBox {
    bool operator==(const NameTextBox&) const = default;
};
// What the game does through a control: the label of the window surface that the rules write, the
// picture box, the name's text box, or the handler that a click runs. A caption has none.
using ControlRole = std::variant<std::monostate, Label, PictureBox, NameTextBox, Handler>;

// One row of the table of controls.
struct ControlRow {
    const char* name; // the object's name, by which the tests find it
    Panel panel;
    ControlKind kind;
    TwipsRect rect;
    const char* text;
    ControlStyle style;
    ControlRole role = {};
};

// A panel of the client area, which the rules show and hide.
struct PanelRow {
    const char* name;
    Panel panel;
};

// The three panels, each later one above the earlier ones.
std::span<const PanelRow> form1Panels();

// Every control of the three panels, panel by panel.
std::span<const ControlRow> form1Controls();
// The control with the role; every role but a caption's has exactly one.
const ControlRow& form1Control(const ControlRole& role);
// The control's index in form1Controls().
std::size_t controlIndex(const ControlRow& control);

// The controls that take the focus, in the order of the Tab key.
std::span<const ControlRole> form1TabOrder();

// The menu bar as a menu editor lists it, top to bottom: an item of the bar, then the items of its
// menu; a bar item without a menu acts itself when clicked.
enum class MenuLevel { Bar, Menu };
struct MenuItem {
    const char* name;
    MenuLevel level;
    const char* caption;     // none for the separator line
    char ctrlKey = 0;        // the letter of its Ctrl shortcut, or 0
    Handler click = nullptr; // none for a bar item with a menu, and the separator
};

std::span<const MenuItem> form1Menu();

} // namespace ponipuramu
