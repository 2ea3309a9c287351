#pragma once

#include "window/description/form1_controls.h"

#include <span>
#include <string_view>

namespace ponipuramu {

// Win32 identifiers: a control's is its place in the table of controls, a file menu item's its
// place in the menu; the numbers only need to be distinct and non-zero.
constexpr int firstControlId = 100;
constexpr int firstMenuId = 200;
constexpr int helpMenuId = 299;
// The main window's class, by which the tests' driver finds the running game.
constexpr const wchar_t* formClass = L"PonipuramuForm1";

int controlId(const ControlSpec& control);
const ControlSpec* findControl(int id);
int controlId(std::string_view name); // 0 for a name the table lacks
int menuId(const MenuItem& item);
const MenuItem* findMenuItem(int id);

} // namespace ponipuramu
