/*
 * Runs the form as one top-level window with three stacked panels, built from the control and menu
 * tables. open makes the brushes and classes and then the window; during its creation onCreate
 * makes fonts, panels, controls and shortcuts and loads form_. Panels forward their controls'
 * notifications to the form window, so handle sees them all and calls form_, which acts back
 * through methods such as setLabel and showPicture. Sizes are derived from dpi_, so a change of
 * scale needs new fonts and a new layout. Closing and the end of the session both unload the form
 * through unloadOnce.
 */
#include "main_window.h"

#include "save/wide_text.h"
#include "window/picture_description.h"

#include <algorithm>
#include <cmath>
#include <commctrl.h>
#include <utility>
#include <vector>

namespace ponipuramu {

namespace {
constexpr const wchar_t* panelClass = L"PonipuramuPanel";
constexpr UINT_PTR timer1 = 1;
// One second in milliseconds, the least time between two ticks; Windows delivers them late when
// the program is busy.
constexpr UINT timer1Interval = 1000;
// Without a sizing border or maximise box the size is the program's own to set, in open,
// fitClientArea and onDpiChanged.
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int iconResource = 1;

COLORREF colour(Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// The id is the item's position in the table, so item must refer into fileMenuItems() itself, not
// to a copy. The third entry gets firstMenuId + 2, and onCommand subtracts firstMenuId to find it
// again.
int menuId(const MenuItem& item)
{
    return firstMenuId + static_cast<int>(&item - fileMenuItems().data());
}

// The value indexes panels_ and panelBrushes_, so the order of the enumerators is also the order
// of those arrays.
std::size_t frameIndex(Frame frame)
{
    return static_cast<std::size_t>(frame);
}

int systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// The DPI of the monitor that shows the window. Windows before 10 (1607) know only the system's,
// so the function is looked up rather than imported, and the program still starts there.
int windowDpi(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up once, at the first call, and null where the system has no such function.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // Zero stands both for a missing function and for a failed call; either way the system's DPI
    // is used.
    const UINT dpi = dpiForWindow ? dpiForWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : systemDpi();
}

std::wstring windowText(HWND window)
{
    // One place more than the reported length leaves room for the closing null. GetWindowTextW
    // returns the characters really copied, without the null, and the string is cut to that: "abc"
    // takes a buffer of 4 and ends with size 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Each window paints its own background, so the classes hold no brush of any one window.
void registerClasses(HINSTANCE instance, WNDPROC form, WNDPROC panel)
{
    WNDCLASSEXW formInfo{};
    formInfo.cbSize = sizeof(formInfo);
    formInfo.lpfnWndProc = form;
    formInfo.hInstance = instance;
    formInfo.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
    // The caption's small icon is loaded at its own size, rather than shrunk from the large one.
    formInfo.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    formInfo.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    formInfo.lpszClassName = formClass;
    RegisterClassExW(&formInfo);

    WNDCLASSEXW panelInfo{};
    panelInfo.cbSize = sizeof(panelInfo);
    panelInfo.lpfnWndProc = panel;
    panelInfo.hInstance = instance;
    panelInfo.hCursor = formInfo.hCursor;
    panelInfo.lpszClassName = panelClass;
    RegisterClassExW(&panelInfo);
}

// Adds one monitor's work area to the vector whose address travels in screens. A monitor that
// gives no information is skipped without stopping the enumeration.
BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM screens)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& work = info.rcWork;
        // Stored as corner and size: a work area from 1920 to 3840 across becomes left 1920, width
        // 1920.
        reinterpret_cast<std::vector<DesktopRect>*>(screens)->push_back(
            {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    return TRUE;
}
} // namespace

MainWindow::MainWindow(HINSTANCE instance, IWICImagingFactory* pictures, GameFolders folders)
    : instance_(instance), folders_(std::move(folders)), pictures_(pictures), form_(*this)
{
}

// The window goes first, because its controls and panels still use the fonts and brushes deleted
// below.
MainWindow::~MainWindow()
{
    if (window_ && IsWindow(window_)) {
        // Still open (the program never gets here so): no handler may run on a dead object.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (shortcuts_)
        DestroyAcceleratorTable(shortcuts_);
    for (HFONT f : fonts_)
        if (f)
            DeleteObject(f);
    for (HBRUSH brush : {formBrush_, white_, pink_, panelBrushes_[0], panelBrushes_[1], panelBrushes_[2]})
        if (brush)
            DeleteObject(brush);
}

bool MainWindow::open(int show)
{
    // The window's own DPI is known once it exists; fitClientArea mends the size then.
    dpi_ = systemDpi();
    // The brushes must exist before CreateWindowExW: onCreate runs inside that call and hands each
    // panel its brush.
    formBrush_ = CreateSolidBrush(colour(formBackground));
    white_ = CreateSolidBrush(colour(white));
    pink_ = CreateSolidBrush(colour(pinkFace));
    for (Frame frame : {Frame::Main, Frame::Status, Frame::Naming})
        panelBrushes_[frameIndex(frame)] = CreateSolidBrush(colour(panelBackground(frame)));
    registerClasses(instance_, windowProc, panelProc);

    const SIZE client = clientSize();
    // Grown from client size to window size, with TRUE counting one line of menu. Left and top
    // turn negative, so the size passed on is a difference of edges.
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, formStyle, TRUE, 0);
    // windowProc receives this object through the last argument and sets window_ itself, so only
    // failure is checked here.
    if (!CreateWindowExW(0, formClass, L"", formStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, createMenu(), instance_, this))
        return false;
    fitClientArea();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    // If activation has already focused a control, it is left alone.
    if (!IsChild(window_, GetFocus()))
        focusFirst();
    return true;
}

bool MainWindow::preTranslate(MSG& message)
{
    // Shortcuts come first; a taken message must not be dispatched again by the caller.
    if (TranslateAcceleratorW(window_, shortcuts_, &message))
        return true;
    const bool ours = message.hwnd == window_ || IsChild(window_, message.hwnd);
    // GetKeyState is negative while a key is down, so the tests for zero or more mean that neither
    // Ctrl nor Alt is held. Those combinations go on to normal handling.
    if (ours && message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        moveTab(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    return false;
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Null for messages sent before WM_NCCREATE and after the destructor has cleared it; the
    // default procedure takes those.
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// A panel paints its own colour and hands its controls' notifications to the form, so that the
// form answers for every control whichever panel holds it.
LRESULT CALLBACK MainWindow::panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        // A panel's user data holds its background brush, not an object pointer; createPanels
        // passes it as the creation parameter. The message still goes on to DefWindowProcW, which
        // has to accept it for the panel to be created.
        SetWindowLongPtrW(
            panel, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        break;
    case WM_ERASEBKGND: {
        RECT box;
        GetClientRect(panel, &box);
        FillRect(reinterpret_cast<HDC>(wParam), &box,
                 reinterpret_cast<HBRUSH>(GetWindowLongPtrW(panel, GWLP_USERDATA)));
        return 1;
    }
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Controls notify their direct parent, the panel. The form's answer is returned unchanged,
        // because for the colour messages it is the brush to paint with.
        return SendMessageW(GetParent(panel), message, wParam, lParam);
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // Answering -1 makes the creation fail, and open then returns false.
        return onCreate() ? 0 : -1;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == timer1)
            onTimer();
        return 0;
    case WM_CLOSE:
        // onClose destroys the window itself, so the message does not go on to DefWindowProcW.
        onClose();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE; // the close is never refused
    case WM_ENDSESSION:
        onEndSession(wParam != FALSE);
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_ACTIVATE:
        // The default handling would give the focus to the form, where typing reaches no control,
        // so it is not called.
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETFOCUS:
        // When the form itself receives the focus, it passes it on to a control if one can take
        // it.
        onActivate(true);
        return 0;
    case WM_ERASEBKGND:
        onEraseBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_DRAWITEM:
        onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            onCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_CTLCOLORBTN:
        // The corners around a themed button show the panel behind it.
        return GetWindowLongPtrW(GetParent(reinterpret_cast<HWND>(lParam)), GWLP_USERDATA);
    case WM_DPICHANGED:
        // The high word is the new DPI, and lParam points to the window rectangle Windows suggests
        // for it.
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool MainWindow::onCreate()
{
    // The steps below depend on each other: fonts are sized by dpi_, controls are children of the
    // panels, and layOut needs both the controls and the fonts.
    dpi_ = windowDpi(window_);
    createFonts();
    createPanels();
    createControls();
    layOut();
    // The text "Ctrl+" in the menu is only a label; these entries make the keys work. With
    // FVIRTKEY the character is taken as a virtual-key code, which holds for capital letters and
    // digits. Each key sends its menu item's id, so both arrive in onCommand alike.
    std::vector<ACCEL> keys;
    for (const MenuItem& item : fileMenuItems())
        if (item.ctrlKey)
            keys.push_back(
                {FCONTROL | FVIRTKEY, static_cast<WORD>(item.ctrlKey), static_cast<WORD>(menuId(item))});
    shortcuts_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));

    setTimerEnabled(true); // Timer1 is enabled when the form is created
    form_.Form_Load();
    return true;
}

void MainWindow::onCommand(int id, int code, HWND control)
{
    // Set for a control's notification, null for a menu item or shortcut. A control's message
    // stops here even when it has no click handler, so its id is never read as a menu id.
    if (control) {
        // An owner-drawn button reports the second click of a quick pair as a double click.
        const ControlSpec* entry = findControl(id);
        if (entry && entry->click && (code == BN_CLICKED || code == BN_DOUBLECLICKED))
            (form_.*(entry->click))();
        return;
    }
    // The help item stands on the bar and has no entry in the file menu's table, so it is matched
    // by its own id.
    if (id == helpMenuId) {
        form_.IDhelp_Click();
        return;
    }
    const auto items = fileMenuItems();
    // Undoes menuId. The range check turns away foreign ids, and an entry without a handler does
    // nothing.
    const int index = id - firstMenuId;
    if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<std::size_t>(index)].click)
        (form_.*(items[static_cast<std::size_t>(index)].click))();
}

void MainWindow::onTimer()
{
    form_.Timer1_Timer();
}

void MainWindow::onClose()
{
    // Unloading comes before DestroyWindow, while the form can still reach its controls.
    unloadOnce();
    DestroyWindow(window_);
}

// False means that the session goes on after all, so nothing is unloaded. When it is true, the
// process may not live to see a WM_CLOSE.
void MainWindow::onEndSession(bool ending)
{
    if (ending)
        unloadOnce();
}

void MainWindow::onDestroy()
{
    // The timer is stopped while window_ is still a valid handle.
    setTimerEnabled(false);
    // A pet lost at closing must not look like a clean end to whoever started the program.
    PostQuitMessage(form_.finalSaveFailed() ? 1 : 0);
}

// The form keeps the focus on its control while another window is active, as a dialog does.
void MainWindow::onActivate(bool active)
{
    if (!active) {
        // Only a control is remembered; if the form itself has the focus, the earlier lastFocus_
        // stays.
        if (HWND focus = GetFocus(); IsChild(window_, focus))
            lastFocus_ = focus;
        return;
    }
    // The remembered control may have been hidden since, for instance with its panel; then the
    // first one in sight is taken.
    if (lastFocus_ && IsWindowVisible(lastFocus_))
        SetFocus(lastFocus_);
    else
        focusFirst();
}

void MainWindow::onDrawItem(const DRAWITEMSTRUCT& item)
{
    // Owner-drawn buttons are known by their type. The picture box is a static control, so it is
    // told by its id.
    if (item.CtlType == ODT_BUTTON)
        drawPinkButton(item);
    else if (static_cast<int>(item.CtlID) == controlId("Image1"))
        drawImage(item);
}

HBRUSH MainWindow::onCtlColorStatic(HDC dc, HWND control)
{
    const ControlSpec* entry = findControl(GetDlgCtrlID(control));
    if (!entry)
        return nullptr;
    const LookStyle style = lookStyle(entry->look);
    SetTextColor(dc, style.blackText ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
    if (style.white) {
        // Text background and returned brush must be the same white, or the letters would stand in
        // a strip of another colour.
        SetBkColor(dc, colour(white));
        return white_;
    }
    // A transparent label shows its panel's colour around its letters.
    SetBkMode(dc, TRANSPARENT);
    return panelBrushes_[frameIndex(entry->panel)];
}

// Moved to a monitor of another scale, or the scale changed: everything is laid out anew from the
// table at the new DPI, and the window takes the place Windows suggests.
void MainWindow::onDpiChanged(int dpi, const RECT& suggested)
{
    dpi_ = dpi;
    // createFonts overwrites the handles in fonts_, so the old ones are copied here. They are
    // deleted only after layOut has given every control its new font, as a control keeps using the
    // handle it was last given.
    const std::array<HFONT, fontKindCount> oldFonts = fonts_;
    createFonts();
    layOut();
    for (HFONT old : oldFonts)
        if (old)
            DeleteObject(old);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The suggested rectangle is scaled as a whole and need not leave the exact client size, so it
    // is corrected afterwards.
    fitClientArea();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::onEraseBackground(HDC dc) const
{
    RECT box;
    GetClientRect(window_, &box);
    FillRect(dc, &box, formBrush_);
}

void MainWindow::createPanels()
{
    for (Frame frame : {Frame::Main, Frame::Status, Frame::Naming}) {
        const std::size_t index = frameIndex(frame);
        // Made without WS_VISIBLE and with no size: layOut places the panel, and setFrameVisible
        // shows it. The brush given last is what panelProc keeps for erasing.
        HWND panel = CreateWindowExW(WS_EX_CONTROLPARENT, panelClass, nullptr,
                                     WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0, window_,
                                     nullptr, instance_, panelBrushes_[index]);
        // Each later panel lies above the earlier ones: Frame3 above Frame2 above Frame1.
        SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        panels_[index] = panel;
    }
}

// Creates a child window for each table row, at size zero until layOut. The handles are not
// stored; control() finds each one by its panel and id.
void MainWindow::createControls()
{
    for (const ControlSpec& entry : form1Controls()) {
        const LookStyle look = lookStyle(entry.look);
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD extended = 0;
        switch (entry.kind) {
        case Kind::Label:
            // SS_NOPREFIX shows an ampersand as it is, instead of underlining the next letter.
            style |= SS_NOPREFIX | (look.rightAligned ? SS_RIGHT : SS_LEFT) | (look.border ? WS_BORDER : 0);
            break;
        case Kind::Image:
            style |= SS_OWNERDRAW;
            break;
        case Kind::Button:
            windowClass = L"BUTTON";
            // Only the pink look is owner-drawn and reaches drawPinkButton; other buttons are
            // painted by Windows. The Tab key goes by form1TabOrder in focusNext, which does not
            // look at WS_TABSTOP.
            style |= WS_TABSTOP | (entry.look == Look::PinkButton ? BS_OWNERDRAW : BS_PUSHBUTTON);
            break;
        case Kind::TextBox:
            windowClass = L"EDIT";
            // ES_AUTOHSCROLL lets the text run on beyond the width of the box.
            style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
            extended = WS_EX_CLIENTEDGE;
            break;
        }
        // The picture box draws no text: its text is what screen readers say of the picture.
        const char* text = entry.kind == Kind::Image ? noPictureDescription : entry.text;
        // For a child window the menu argument is its id, which comes back in WM_COMMAND,
        // WM_DRAWITEM and GetDlgCtrlID.
        CreateWindowExW(extended, windowClass, wideText(text).c_str(), style, 0, 0, 0, 0,
                        panels_[frameIndex(entry.panel)],
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(entry))), instance_, nullptr);
    }
}

// Replaces the handles in fonts_ without deleting them, so a caller that has fonts already must
// keep the old handles and free them.
void MainWindow::createFonts()
{
    const std::wstring face = wideText(fontFace);
    for (const FontKind kind : {FontKind::Normal, FontKind::Large, FontKind::LargeBold}) {
        // A point is 1/72 inch, so 9 points make 12 pixels at 96 DPI and 18 at 144. The minus sign
        // asks for that height for the characters themselves, without the leading above them.
        const int height = -static_cast<int>(std::lround(fontPoints(kind) * dpi_ / 72));
        const int weight = kind == FontKind::LargeBold ? FW_BOLD : FW_NORMAL;
        fonts_[static_cast<std::size_t>(kind)] =
            CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    }
}

// The panels and every control at their places and in their fonts at the window's DPI.
void MainWindow::layOut()
{
    const auto place = [](HWND window, const PixelRect& box) {
        SetWindowPos(window, nullptr, box.left, box.top, box.width, box.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // All panels share one place, so where several are shown the stacking order from createPanels
    // decides which is seen.
    for (HWND panel : panels_)
        place(panel, pixelRect(panelPlace, dpi_));
    for (const ControlSpec& entry : form1Controls()) {
        HWND item = control(controlId(entry));
        // A control's place is counted from its panel's corner, as the panel is its parent.
        place(item, pixelRect(entry.place, dpi_));
        // The control borrows the font and does not free it; it stays owned by fonts_.
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font(lookStyle(entry.look).font)), TRUE);
    }
}

HMENU MainWindow::createMenu() const
{
    HMENU file = CreatePopupMenu();
    for (const MenuItem& item : fileMenuItems()) {
        // An entry without a caption is a separator. It still takes up a position in the table, so
        // the ids after it skip one.
        if (!item.caption) {
            AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::string caption = item.caption;
        // The tab moves the key's name into the menu's right-hand column.
        if (item.ctrlKey)
            caption += std::string("\tCtrl+") + item.ctrlKey;
        AppendMenuW(file, MF_STRING, static_cast<UINT_PTR>(menuId(item)), wideText(caption).c_str());
    }
    // The popup belongs to the bar once appended, and the bar to the window it is created with, so
    // Windows destroys both with the window.
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), wideText(fileMenuCaption).c_str());
    // A top-level item without a submenu acts as soon as it is clicked.
    AppendMenuW(bar, MF_STRING, helpMenuId, wideText(helpMenuCaption).c_str());
    return bar;
}

// The frame was sized for a one-line menu bar; should the bar wrap, grow the window so the
// client area keeps its size.
void MainWindow::fitClientArea()
{
    RECT client;
    RECT frame;
    GetClientRect(window_, &client);
    GetWindowRect(window_, &frame);
    const SIZE wanted = clientSize();
    // Frame and client area grow by the same amount: if 400 pixels are wanted and a second menu
    // line leaves 380, the window becomes 20 higher. A negative difference makes it smaller.
    const int extraWidth = wanted.cx - client.right;
    const int extraHeight = wanted.cy - client.bottom;
    if (extraWidth != 0 || extraHeight != 0)
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left + extraWidth,
                     frame.bottom - frame.top + extraHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::drawPinkButton(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(dc, &box, pink_);
    DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT textBox = box;
    // A pressed button's text moves one pixel right and down, to go with the sunken edge.
    if (pressed)
        OffsetRect(&textBox, 1, 1);
    // The font is selected only for this text; the borrowed device context gets its old one back
    // below.
    HGDIOBJ oldFont = SelectObject(dc, font(FontKind::Normal));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // Read from the button's window at each drawing, so the text shown is its present caption.
    const std::wstring text = windowText(item.hwndItem);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    // The focus mark waits until Windows shows keyboard cues, which moveTab asks for with
    // UIS_CLEAR.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&box, -3, -3);
        DrawFocusRect(dc, &box);
    }
}

void MainWindow::drawImage(const DRAWITEMSTRUCT& item) const
{
    // Covers what was drawn before, so a missing picture leaves a plain patch in the panel's
    // colour.
    FillRect(item.hDC, &item.rcItem, panelBrushes_[frameIndex(Frame::Main)]);
    if (shown_)
        shown_->draw(item.hDC, item.rcItem);
}

// WM_CLOSE and WM_ENDSESSION may both arrive. The flag is set before the call, so a second message
// that comes in while Form_Unload is still running does not start it again.
void MainWindow::unloadOnce()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    form_.Form_Unload();
}

void MainWindow::moveTab(bool backward)
{
    // Focus moved by the keyboard shows its rectangle, as in a dialog.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    focusNext(backward);
}

// To the next control in Tab order that one can see, after the focused one; false when there is
// none.
bool MainWindow::focusNext(bool backward)
{
    const auto order = form1TabOrder();
    const int count = static_cast<int>(order.size());
    HWND focus = GetFocus();
    // With the focus outside the form the id is 0, which is meant to match no control in the
    // order.
    const int focusId = IsChild(window_, focus) ? GetDlgCtrlID(focus) : 0;
    const auto current =
        std::ranges::find_if(order, [&](const char* name) { return controlId(name) == focusId; });
    // Without a current control the start is chosen so that the first step lands on an end of the
    // order: forward from -1 to 0, backward from 0 to the last.
    int index = current == order.end() ? (backward ? 0 : -1) : static_cast<int>(current - order.begin());
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 steps back without going negative: of 5 controls, index 0 goes to (0 +
        // 4) % 5 = 4. With an empty order the loop does not run, so nothing is divided by zero.
        index = (index + (backward ? count - 1 : 1)) % count;
        HWND next = control(controlId(order[static_cast<std::size_t>(index)]));
        // IsWindowVisible also looks at the parents, so a control on a hidden panel is passed
        // over. The last step returns to the starting control, which keeps the focus if it is the
        // only one able to take it.
        if (IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            return true;
        }
    }
    return false;
}

// A hidden control would keep the keyboard focus, and Space would press a button no one sees:
// the focus moves on to the next control in sight, or waits on the form until one is shown.
void MainWindow::keepFocusVisible()
{
    HWND focus = GetFocus();
    // Focus on the form counts as lost too, so it moves to a control as soon as one is shown.
    // Focus in another window is left alone.
    const bool lost = focus == window_ || (IsChild(window_, focus) && !IsWindowVisible(focus));
    if (lost && !focusNext(false) && focus != window_)
        SetFocus(window_);
}

// If no control can take the focus, it stays where it is.
void MainWindow::focusFirst()
{
    for (const char* name : form1TabOrder()) {
        HWND candidate = control(controlId(name));
        if (IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
}

HWND MainWindow::control(int id) const
{
    const ControlSpec* entry = findControl(id);
    // GetDlgItem searches direct children only, so the row's panel has to be asked, not the form.
    // An unknown id gives null.
    return entry ? GetDlgItem(panels_[frameIndex(entry->panel)], id) : nullptr;
}

SIZE MainWindow::clientSize() const
{
    // Follows dpi_, so callers get the right size only after dpi_ has been brought up to date.
    const PixelRect box = pixelRect({0, 0, clientWidthTwips, clientHeightTwips}, dpi_);
    return {box.width, box.height};
}

HFONT MainWindow::font(FontKind kind) const
{
    return fonts_[static_cast<std::size_t>(kind)];
}

void MainWindow::showPicture(const std::filesystem::path& file)
{
    HWND image1 = control(controlId("Image1"));
    RECT box;
    GetClientRect(image1, &box);
    // The picture is loaded for the box's present size in pixels, and shown_ then serves each
    // repaint until the next call.
    shown_ = pictures_.load(file, {box.right - box.left, box.bottom - box.top});
    SetWindowTextW(image1, wideText(pictureDescription(file, form_.pet())).c_str());
    // No erasing is asked for, as drawImage fills the whole box itself.
    InvalidateRect(image1, nullptr, FALSE);
}

void MainWindow::setLabel(Label label, const std::string& text)
{
    SetWindowTextW(control(controlId(labelName(label))), wideText(text).c_str());
}

void MainWindow::setFrameVisible(Frame frame, bool visible)
{
    // SW_SHOWNA leaves the active window as it is. Either change can hide the focused control or
    // offer a first one, so the focus is checked each time.
    ShowWindow(panels_[frameIndex(frame)], visible ? SW_SHOWNA : SW_HIDE);
    keepFocusVisible();
}

void MainWindow::setTimerEnabled(bool enabled)
{
    if (enabled == timerEnabled_)
        return; // setting the timer again would restart its second
    timerEnabled_ = enabled;
    if (enabled)
        SetTimer(window_, timer1, timer1Interval, nullptr);
    else
        KillTimer(window_, timer1);
}

std::string MainWindow::text1() const
{
    return utf8Text(windowText(control(controlId("Text1"))));
}

void MainWindow::setCaption(const std::string& text)
{
    SetWindowTextW(window_, wideText(text).c_str());
}

// Waits in the box's own message loop, where timer ticks still reach onTimer but preTranslate is
// not called. Any result other than Yes gives false.
bool MainWindow::askYesNo(const std::string& question)
{
    return MessageBoxW(window_, wideText(question).c_str(), wideText(productName).c_str(),
                       MB_YESNO | MB_DEFBUTTON1) == IDYES;
}

void MainWindow::showMessage(const std::string& message)
{
    MessageBoxW(window_, wideText(message).c_str(), wideText(productName).c_str(), MB_OK);
}

// Ends the process on the spot, without passing through unloadOnce.
void MainWindow::endNow()
{
    ExitProcess(0);
}

GameFolders MainWindow::folders() const
{
    return folders_;
}

void MainWindow::callForAttention()
{
    // A message box of the game counts as the game: the player is there.
    if (GetAncestor(GetForegroundWindow(), GA_ROOTOWNER) == window_)
        return;
    // Flashes the taskbar button until the window comes to the front; the zero timeout means the
    // system's cursor blink rate.
    FLASHWINFO flash{sizeof(flash), window_, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
}

std::optional<WindowPlace> MainWindow::windowPlace() const
{
    RECT frame;
    if (IsIconic(window_)) {
        // Minimised, the window keeps the place it comes back to, counted from the corner of the
        // main screen's work area.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        RECT work;
        if (!GetWindowPlacement(window_, &placement) || !SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
            return std::nullopt;
        frame = placement.rcNormalPosition;
        // Example: with a taskbar 48 pixels wide on the left, a stored left of 100 is 148 on the
        // screen.
        OffsetRect(&frame, work.left, work.top);
    } else if (!GetWindowRect(window_, &frame)) {
        return std::nullopt;
    }
    return WindowPlace{frame.left, frame.top};
}

// Keeps the window's size and lets placeOnScreens fit the wanted corner to the work areas gathered
// just before, as the monitors may differ from when the place was noted. Stacking order and
// activation stay as they are.
void MainWindow::moveWindow(WindowPlace place)
{
    std::vector<DesktopRect> screens;
    EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&screens));
    RECT frame;
    GetWindowRect(window_, &frame);
    const WindowPlace onScreen =
        placeOnScreens({place.left, place.top, frame.right - frame.left, frame.bottom - frame.top}, screens);
    SetWindowPos(window_, nullptr, onScreen.left, onScreen.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace ponipuramu
