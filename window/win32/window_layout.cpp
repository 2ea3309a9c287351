/*
 * Builds the form's window classes, menu, shortcuts, panels and controls from tables of rows, and
 * places them for the form's DPI. WindowLayout::build makes the panels and controls with empty
 * rectangles, and layOut then gives them their places and fonts; changeDpi goes through the same
 * layOut, so both paths agree. Controls are children of panels, which pass their messages on to
 * the form. registerWindowClasses has to run before build, because the panels use a class it
 * registers.
 */
#include "window_layout.h"

#include "controls.h"
#include "gothic_face.h"
#include "base/wide_text_win32.h"
#include "window/description/picture_description.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ponipuramu {

namespace {
constexpr const wchar_t* panelClass = L"PonipuramuPanel";
constexpr int iconResource = 1;

OwnedGdi<HBRUSH> solidBrush(Rgb rgb)
{
    return OwnedGdi<HBRUSH>(CreateSolidBrush(colour(rgb)));
}

// The DPI of the monitor that shows the window. Windows before 10 (1607) know only the system's,
// so the function is looked up rather than imported, and the program still starts there.
int windowDpi(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up once and kept. user32.dll is already loaded in a program with windows, so its
    // module handle is enough and needs no release.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // Zero stands both for a missing function and for a failed call; either way the system's DPI
    // is used.
    const UINT dpi = dpiForWindow ? dpiForWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : systemDpi();
}

// A panel hands its background and its controls' notifications to the form, so that the form
// answers for every control and colour whichever panel it is.
LRESULT CALLBACK panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // wParam carries the DC to paint on. The panel sends its own handle along, so the form can
        // tell which background to paint, and the 1 returned tells Windows that the erasing is
        // done.
        SendMessageW(GetParent(panel), erasePanelMessage, wParam, reinterpret_cast<LPARAM>(panel));
        return 1;
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // The form's answer goes back unchanged: for the colour messages it is the brush the
        // control is painted with.
        return SendMessageW(GetParent(panel), message, wParam, lParam);
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

// One font for each kind, stored at the kind's enum value. A new kind must join the list in the
// loop, or its slot stays empty.
std::array<OwnedFont, fontKindCount> createFonts(int dpi)
{
    const std::wstring& face = gothicFace();
    std::array<OwnedFont, fontKindCount> fonts;
    for (const FontKind kind : {FontKind::Normal, FontKind::Large, FontKind::LargeBold}) {
        // A point is 1/72 inch, so 9 points are 12 pixels at 96 DPI and 18 at 144. The minus sign
        // asks for the height of the characters rather than of the whole line cell.
        const int height = -static_cast<int>(std::lround(fontPoints(kind) * dpi / 72));
        const int weight = kind == FontKind::LargeBold ? FW_BOLD : FW_NORMAL;
        fonts[static_cast<std::size_t>(kind)] = OwnedFont(
            CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
    }
    return fonts;
}

// Makes the window without size or font, which layOut sets later. Its handle is not kept, since
// control finds it again by panel and id.
void createControl(const ControlRow& entry, HWND panel, HINSTANCE instance)
{
    const StyleParts parts = styleParts(entry.style);
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extended = 0;
    switch (entry.kind) {
    case ControlKind::Label:
        // Without SS_NOPREFIX an ampersand in the text would vanish and underline the next letter.
        style |= SS_NOPREFIX | (parts.rightAligned ? SS_RIGHT : SS_LEFT) | (parts.border ? WS_BORDER : 0);
        break;
    case ControlKind::Image:
        style |= SS_OWNERDRAW;
        break;
    case ControlKind::Button:
        windowClass = L"BUTTON";
        // A standard push button ignores a background brush, so the pink one is drawn by its
        // owner: WM_DRAWITEM reaches the panel, which sends it on to the form.
        style |= WS_TABSTOP | (entry.style == ControlStyle::PinkButton ? BS_OWNERDRAW : BS_PUSHBUTTON);
        break;
    case ControlKind::TextBox:
        windowClass = L"EDIT";
        // ES_AUTOHSCROLL lets the text grow longer than the box is wide.
        style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
        extended = WS_EX_CLIENTEDGE;
        break;
    }
    // The picture box draws no text: its text is what screen readers say of the picture.
    const char* text = entry.kind == ControlKind::Image ? noPictureDescription : entry.text;
    // For a child window the menu argument holds the control's id, which WM_COMMAND reports and
    // GetDlgItem looks for.
    CreateWindowExW(extended, windowClass, wideText(text).c_str(), style, 0, 0, 0, 0, panel,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(entry))), instance, nullptr);
}
} // namespace

Brushes::Brushes()
    : form(solidBrush(formBackground)), whiteBox(solidBrush(white)), pinkButton(solidBrush(pinkFace))
{
    for (const PanelRow& row : form1Panels())
        panels[static_cast<std::size_t>(row.panel)] = solidBrush(panelBackground(row.panel));
}

// Each window paints its own background, so the classes hold no brush of any one window.
void registerWindowClasses(HINSTANCE instance, WNDPROC form)
{
    WNDCLASSEXW formInfo{};
    formInfo.cbSize = sizeof(formInfo);
    formInfo.lpfnWndProc = form;
    formInfo.hInstance = instance;
    formInfo.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
    // Loaded at the small icon's own size, which LoadIconW does not offer.
    formInfo.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    formInfo.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    formInfo.lpszClassName = formClass;
    RegisterClassExW(&formInfo);

    WNDCLASSEXW panelInfo{};
    panelInfo.cbSize = sizeof(panelInfo);
    panelInfo.lpfnWndProc = panelProc;
    panelInfo.hInstance = instance;
    panelInfo.hCursor = formInfo.hCursor;
    panelInfo.lpszClassName = panelClass;
    RegisterClassExW(&panelInfo);
}

// Reads the rows in order: a bar item without a click opens a new menu, and the rows below the bar
// level go into it until the next such item. The menus belong to the bar and are destroyed with
// it.
HMENU createMenu()
{
    HMENU bar = CreateMenu();
    HMENU menu = nullptr; // that of the last bar item
    for (const MenuItem& item : form1Menu()) {
        const bool onBar = item.level == MenuLevel::Bar;
        if (onBar && !item.click) {
            menu = CreatePopupMenu();
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), wideText(item.caption).c_str());
            continue;
        }
        // A row without a caption is a separator in the menu opened last, so it has to follow a
        // bar item that has one.
        if (!item.caption) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The tab puts the shortcut in a column of its own: a key of S appends "Ctrl+S". This is
        // only text; the key itself works through createShortcuts.
        std::string caption = item.caption;
        if (item.ctrlKey)
            caption += std::string("\tCtrl+") + item.ctrlKey;
        // An item of the bar without a menu acts as soon as it is clicked.
        AppendMenuW(onBar ? bar : menu, MF_STRING, static_cast<UINT_PTR>(menuId(item)),
                    wideText(caption).c_str());
    }
    return bar;
}

OwnedAccelerators createShortcuts()
{
    // The command is the same menuId as in the menu, so key and click arrive alike. FVIRTKEY takes
    // virtual key codes, which match ASCII for digits and capital letters only: a small s would
    // mean F4.
    std::vector<ACCEL> keys;
    for (const MenuItem& item : form1Menu())
        if (item.ctrlKey)
            keys.push_back(
                {FCONTROL | FVIRTKEY, static_cast<WORD>(item.ctrlKey), static_cast<WORD>(menuId(item))});
    return OwnedAccelerators(CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())));
}

int systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// The inside of the form, without its frame, title and menu bar.
SIZE clientSize(int dpi)
{
    const PixelRect box = pixelRect(clientRect, dpi);
    return {box.width, box.height};
}

void WindowLayout::build(HWND form, HINSTANCE instance)
{
    form_ = form;
    dpi_ = windowDpi(form);
    fonts_ = createFonts(dpi_);
    for (const PanelRow& row : form1Panels()) {
        // WS_EX_CONTROLPARENT lets Tab navigation enter the panel. Without WS_VISIBLE it stays
        // hidden until it is shown, and the clip styles keep it from painting over its siblings
        // and its own controls.
        HWND created = CreateWindowExW(WS_EX_CONTROLPARENT, panelClass, nullptr,
                                       WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0, form,
                                       nullptr, instance, nullptr);
        // Each later panel lies above the earlier ones: Frame3 above Frame2 above Frame1.
        SetWindowPos(created, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        panels_[static_cast<std::size_t>(row.panel)] = created;
    }
    // The panels must exist by now, as they are the controls' parents.
    for (const ControlRow& entry : form1Controls())
        createControl(entry, panel(entry.panel), instance);
    layOut();
}

void WindowLayout::changeDpi(int dpi, const RECT& suggested)
{
    // Set first, because the new fonts, layOut and fitClientArea depend on it.
    dpi_ = dpi;
    {
        // The controls take the new fonts before the old ones are freed.
        const auto oldFonts = std::exchange(fonts_, createFonts(dpi_));
        layOut();
    }
    // Gives the form its new place and a first size; fitClientArea then corrects the size alone.
    SetWindowPos(form_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fitClientArea();
    RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Grows or shrinks the outer window by what the client area lacks or has too much: 590 pixels
// where 600 are wanted add 10 to the frame. Frame and menu heights need not be known, as they are
// part of what is measured.
void WindowLayout::fitClientArea() const
{
    RECT client;
    RECT frame;
    GetClientRect(form_, &client);
    GetWindowRect(form_, &frame);
    const SIZE wanted = clientSize(dpi_);
    const int extraWidth = wanted.cx - client.right;
    const int extraHeight = wanted.cy - client.bottom;
    if (extraWidth != 0 || extraHeight != 0)
        SetWindowPos(form_, nullptr, 0, 0, frame.right - frame.left + extraWidth,
                     frame.bottom - frame.top + extraHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The position in panels_ is the Panel's own value, as build stored it, so it converts straight
// back. A window that is not a panel gives nullopt.
std::optional<Panel> WindowLayout::panelOf(HWND window) const
{
    const auto found = std::ranges::find(panels_, window);
    if (found == panels_.end())
        return std::nullopt;
    return static_cast<Panel>(found - panels_.begin());
}

// GetDlgItem searches direct children only, so the control's own panel is asked, not the form. An
// id that no row has gives null.
HWND WindowLayout::control(int id) const
{
    const ControlRow* entry = findControl(id);
    return entry ? GetDlgItem(panel(entry->panel), id) : nullptr;
}

HWND WindowLayout::control(const ControlRole& role) const
{
    return control(controlId(role));
}

// The panels and every control at their rectangles and in their fonts at the form's DPI.
void WindowLayout::layOut() const
{
    const auto setRect = [](HWND window, const PixelRect& box) {
        SetWindowPos(window, nullptr, box.left, box.top, box.width, box.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // The panels share one rectangle, so their order and visibility decide which is seen.
    for (HWND each : panels_)
        setRect(each, pixelRect(panelRect, dpi_));
    for (const ControlRow& entry : form1Controls()) {
        HWND item = control(controlId(entry));
        setRect(item, pixelRect(entry.rect, dpi_));
        // The control uses the font without owning it, so the font must live until the control
        // gets another.
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font(styleParts(entry.style).font)), TRUE);
    }
}

} // namespace ponipuramu
