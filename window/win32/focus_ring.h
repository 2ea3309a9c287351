#pragma once

#include "window_layout.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ponipuramu {

// The keyboard focus on the form, as in a dialog: Tab and Shift+Tab go round the table's Tab order
// over the controls in sight, the focus never stays on a hidden control, and it comes back to
// where it was when the form is active again.
class FocusRing {
  public:
    explicit FocusRing(const WindowLayout& layout) : layout_(layout) {}

    // Tab or Shift+Tab, without Ctrl or Alt, on the form; true when the key was taken.
    bool takeTab(const MSG& message);
    void focusFirst();
    // After a panel was hidden or shown.
    void keepFocusVisible();
    void onActivate(bool active);

  private:
    bool focusNext(bool backward);
    // Focuses the control when one can see it and it is enabled.
    bool takeFocus(const ControlRole& role) const;

    const WindowLayout& layout_;
    HWND lastFocus_ = nullptr;
};

} // namespace ponipuramu
