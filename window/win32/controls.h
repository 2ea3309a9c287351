#pragma once

#include "window/description/form1_controls.h"

namespace ponipuramu {

// Win32 identifiers: a control's is its row's index in the table of controls, a menu item's its
// row's index in the menu; the numbers only need to be distinct and non-zero.
constexpr int firstControlId = 100;
constexpr int firstMenuId = 200;
// The main window's class, by which the tests' driver finds the running game.
constexpr const wchar_t* formClass = L"PonipuramuForm1";

int controlId(const ControlRow& control);
int controlId(const ControlRole& role);
const ControlRow* findControl(int id);
int menuId(const MenuItem& item);
const MenuItem* findMenuItem(int id);

} // namespace ponipuramu
