#pragma once

namespace ponipuramu {

// What a button or an item of the file menu does when clicked: the table of controls names it,
// and Form1 runs the handler of its event.
enum class Command {
    None, // the menu's separator line
    Meal,
    Play,
    Study,
    Reset,
    Save,
    Load,
    CloseStatus,
    GiveName,
    SaveFromMenu,
    LoadFromMenu,
    ResetFromMenu,
    ShowStatus,
    End,
};

} // namespace ponipuramu
