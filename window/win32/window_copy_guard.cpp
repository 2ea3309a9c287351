#include "window_copy_guard.h"

namespace ponipuramu {

namespace {

struct WindowSearch {
    const wchar_t* mark;
    HWND found;
};

BOOL CALLBACK matchMarked(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    if (!GetPropW(window, search->mark))
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

bool WindowCopyGuard::askToRaise(std::chrono::milliseconds wait)
{
    WindowSearch search{name().c_str(), nullptr};
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(wait.count());
    // The running copy's window may not be made yet.
    for (EnumWindows(matchMarked, reinterpret_cast<LPARAM>(&search)); !search.found;
         EnumWindows(matchMarked, reinterpret_cast<LPARAM>(&search))) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(100);
    }
    // Without waiting on the running copy's thread: a copy that hangs must not hang this one.
    // Another program may have hidden the window, or the question open in it.
    const HWND front = GetLastActivePopup(search.found);
    if (IsIconic(search.found))
        ShowWindowAsync(search.found, SW_RESTORE);
    for (const HWND window : {search.found, front})
        if (!IsWindowVisible(window))
            ShowWindowAsync(window, SW_SHOWNA);
    // A question open in the running copy stays in front of its window. This start may set the
    // foreground, being the one the user just started.
    return SetForegroundWindow(front) != FALSE;
}

void WindowCopyGuard::markWindow(HWND window) const
{
    SetPropW(window, name().c_str(), window);
}

} // namespace ponipuramu
