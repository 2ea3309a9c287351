#pragma once

#include "window/system/copy_guard_win32.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ponipuramu {

// The copy guard with the game's window, which keeps one running copy on each save folder, on
// Windows: the system's lock, and the window marked with its name that later starts bring to the
// front.
class WindowCopyGuard final : public CopyGuardWin32 {
  public:
    using CopyGuardWin32::CopyGuardWin32;

    // Restores the running copy's window if minimised, shows it and its open question if another
    // program hid them, and brings it to the front.
    bool askToRaise(std::chrono::milliseconds wait) override;
    // For the first copy: the window that later starts bring to the front.
    void markWindow(HWND window) const;
};

} // namespace ponipuramu
