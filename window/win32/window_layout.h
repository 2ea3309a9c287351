#pragma once

#include "base/owned_win32.h"
#include "window/description/form1_controls.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <array>
#include <optional>

namespace ponipuramu {

inline COLORREF colour(Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// The brushes of the form's colours, made once for the window's life.
struct Brushes {
    Brushes();
    HBRUSH panel(Panel panel) const { return panels[static_cast<std::size_t>(panel)].get(); }

    OwnedGdi<HBRUSH> form;
    OwnedGdi<HBRUSH> whiteBox;
    OwnedGdi<HBRUSH> pinkButton;
    std::array<OwnedGdi<HBRUSH>, panelCount> panels;
};

// A panel asks the form to paint its background with this message: the device context in wParam,
// the panel in lParam.
constexpr UINT erasePanelMessage = WM_APP;

// The form's class, whose messages go to the given procedure, and the panels' class.
void registerWindowClasses(HINSTANCE instance, WNDPROC form);
// The menu bar: the file menu, each item with its shortcut's name, and the help item.
HMENU createMenu();
OwnedAccelerators createShortcuts();
// The DPI of the main screen, which the form is sized for until it knows its own.
int systemDpi();
SIZE clientSize(int dpi);

// The panels and controls of the table on the form, each at its rectangle and in its font at the
// form's DPI.
class WindowLayout {
  public:
    // Builds them on a new form, at the DPI of the monitor that shows it.
    void build(HWND form, HINSTANCE instance);
    // Moved to a monitor of another scale, or the scale changed: everything is laid out anew from
    // the table at the new DPI, and the form takes the frame Windows suggests.
    void changeDpi(int dpi, const RECT& suggested);
    // The frame was sized for a one-line menu bar; should the bar wrap, the frame grows so that
    // the client area keeps its size.
    void fitClientArea() const;

    HWND form() const { return form_; }
    HWND panel(Panel panel) const { return panels_[static_cast<std::size_t>(panel)]; }
    // None for a window that is no panel.
    std::optional<Panel> panelOf(HWND window) const;
    HWND control(int id) const; // null for an id that is no control's
    HWND control(const ControlRole& role) const;
    HFONT font(FontKind kind) const { return fonts_[static_cast<std::size_t>(kind)].get(); }

  private:
    void layOut() const;

    HWND form_ = nullptr;
    int dpi_ = 96;
    std::array<HWND, panelCount> panels_{};
    std::array<OwnedFont, fontKindCount> fonts_;
};

} // namespace ponipuramu
