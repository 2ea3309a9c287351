#pragma once

#include "pet/window_surface.h"
#include "form1.h"

#include <span>

// How a control looks; each look is one combination of background, border, alignment,
// text colour and font.
enum class Look {
    Caption,      // transparent label, left-aligned
    NameBox,      // white box with a single border, left-aligned
    NumberBox,    // white box with a single border, right-aligned
    ValueBox,     // as NumberBox, with black text as its own setting
    MessageLine,  // white, no border, left-aligned
    Heading,      // transparent label, 12 points bold
    PinkButton,   // button with a pink face
    PlainButton,  // button in the system's face colour
    NameEntry,    // single-line text box, 12 points
    Picture,      // image box, stretched picture, no border
};

enum class Kind { Label, Button, TextBox, Image };

// Left, top, width and height in twips within the panel.
struct Twips {
    int left, top, width, height;
};

struct ControlSpec {
    const char* name;
    Frame panel;
    Kind kind;
    Twips place;
    const char* text;
    Look look;
    void (Form1::*click)() = nullptr;  // buttons only
};

// Every control of the three panels, panel by panel.
std::span<const ControlSpec> form1Controls();

// The controls that take the focus, in the order of the Tab key.
std::span<const char* const> form1TabOrder();

// An item of the menu "ファイル"; the separator line has no caption.
struct MenuItem {
    const char* name;
    const char* caption;
    char ctrlKey;  // the letter of its Ctrl shortcut, or 0
    void (Form1::*click)();
};

std::span<const MenuItem> fileMenuItems();
