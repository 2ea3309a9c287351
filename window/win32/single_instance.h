#pragma once

#include "window/system/running_copy_lock_win32.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ponipuramu {

// One running copy of the game for each save folder, on Windows: the system's lock, and the
// window marked with its name that later starts bring to the front.
class SingleInstance final : public RunningCopyLock {
  public:
    using RunningCopyLock::RunningCopyLock;

    // Restores the running copy's window if minimised and brings it to the front.
    bool askToRaise(std::chrono::milliseconds wait) override;
    // For the first copy: the window that later starts bring to the front.
    void markWindow(HWND window) const;
};

} // namespace ponipuramu
