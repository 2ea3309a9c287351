#include "focus_ring.h"

#include "controls.h"

#include <algorithm>

namespace ponipuramu {

bool FocusRing::takeTab(const MSG& message)
{
    HWND form = layout_.form();
    const bool ours = message.hwnd == form || IsChild(form, message.hwnd);
    if (!ours || message.message != WM_KEYDOWN || message.wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0 ||
        GetKeyState(VK_MENU) < 0)
        return false;
    // Focus moved by the keyboard shows its rectangle, as in a dialog.
    SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    focusNext(GetKeyState(VK_SHIFT) < 0);
    return true;
}

void FocusRing::focusFirst()
{
    for (const ControlRole& role : form1TabOrder())
        if (takeFocus(role))
            return;
}

// A hidden control would keep the keyboard focus, and Space would press a button no one sees:
// the focus moves on to the next control in sight, or waits on the form until one is shown.
void FocusRing::keepFocusVisible()
{
    HWND form = layout_.form();
    HWND focus = GetFocus();
    const bool lost = focus == form || (IsChild(form, focus) && !IsWindowVisible(focus));
    if (lost && !focusNext(false) && focus != form)
        SetFocus(form);
}

// The form keeps the focus on its control while another window is active, as a dialog does.
void FocusRing::onActivate(bool active)
{
    if (!active) {
        if (HWND focus = GetFocus(); IsChild(layout_.form(), focus))
            lastFocus_ = focus;
        return;
    }
    if (lastFocus_ && IsWindowVisible(lastFocus_))
        SetFocus(lastFocus_);
    else
        focusFirst();
}

// To the next control in Tab order that one can see, after the focused one; false when there is
// none.
bool FocusRing::focusNext(bool backward)
{
    const auto order = form1TabOrder();
    const int count = static_cast<int>(order.size());
    HWND focus = GetFocus();
    const int focusId = IsChild(layout_.form(), focus) ? GetDlgCtrlID(focus) : 0;
    const auto current =
        std::ranges::find_if(order, [&](const ControlRole& role) { return controlId(role) == focusId; });
    int index = current == order.end() ? (backward ? 0 : -1) : static_cast<int>(current - order.begin());
    for (int step = 0; step < count; ++step) {
        index = (index + (backward ? count - 1 : 1)) % count;
        if (takeFocus(order[static_cast<std::size_t>(index)]))
            return true;
    }
    return false;
}

bool FocusRing::takeFocus(const ControlRole& role) const
{
    HWND candidate = layout_.control(role);
    if (!IsWindowVisible(candidate) || !IsWindowEnabled(candidate))
        return false;
    SetFocus(candidate);
    return true;
}

} // namespace ponipuramu
