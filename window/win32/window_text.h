#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace ponipuramu {

// The whole text of a window or a control.
std::wstring windowText(HWND window);

} // namespace ponipuramu
