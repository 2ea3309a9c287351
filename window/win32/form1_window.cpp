/*
 * Turns the messages of one top-level window into calls on form_, and carries out what form_ asks
 * for through the surface overrides. open creates the window; while CreateWindowExW is still
 * running, WM_NCCREATE stores the object's pointer and WM_CREATE builds the controls, starts the
 * timer and loads the form. After that windowProc hands messages to handle, which picks the
 * handler. Clicks and colours are answered from the control's table row, found by its id. Closing
 * unloads the form first and then destroys the window, which stops the timer and ends the message
 * loop.
 */
#include "form1_window.h"
#include "window_text.h"

#include "base/wide_text_win32.h"
#include "window/commands/captions.h"
#include "window/description/picture_description.h"

#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace ponipuramu {

namespace {
constexpr UINT_PTR timer1 = 1;
// In milliseconds. WM_TIMER is only delivered when no other messages wait, and late ticks are
// merged, so a tick means at least about a second, not an exact one.
constexpr UINT timer1Interval = 1000;
// Has no sizing border and no maximise box, so the user cannot change the client size the layout
// was made for. open gives the same style to AdjustWindowRectEx and CreateWindowExW; the two must
// agree or the client area comes out wrong.
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Called once for each monitor; screens carries the address of moveWindow's vector. A monitor
// whose data cannot be read is left out, and TRUE keeps the enumeration going.
BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM screens)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        // Coordinates can be negative: a work area from -1920 to 0 is stored as left -1920, width
        // 1920.
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<DesktopRect>*>(screens)->push_back(
            {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    return TRUE;
}
} // namespace

// No window exists until open. form_ is declared last in the class, so the other members are
// already built when it receives this object as its three surfaces, and it is destroyed before
// them.
Form1Window::Form1Window(HINSTANCE instance, IWICImagingFactory* pictures, GameFolders folders,
                         Watching watching)
    : instance_(instance), pictures_(pictures, pictureFolder(folders), watching),
      form_(*this, *this, *this, folders)
{
}

Form1Window::~Form1Window()
{
    // window_ is not cleared when the window is destroyed, so IsWindow tells an open window from
    // one already gone.
    if (window_ && IsWindow(window_)) {
        // Still open (the program never gets here so): no handler may run on a dead object.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool Form1Window::open(int show)
{
    registerWindowClasses(instance_, windowProc);
    // The window's own DPI is known once it exists; fitClientArea mends the size then.
    const SIZE client = clientSize(systemDpi());
    // The rectangle starts as the client area and is widened by caption, borders and a one-line
    // menu. Its left and top become negative, so the window's size is right minus left and bottom
    // minus top.
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, formStyle, TRUE, 0);
    // The last argument comes back in WM_NCCREATE, where window_ is set, so the result is only
    // tested for failure. It is also null when onCreate refuses.
    if (!CreateWindowExW(0, formClass, L"", formStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, createMenu(), instance_, this))
        return false;
    layout_.fitClientArea();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    // Showing the window may already have put the focus on a control through WM_ACTIVATE; that
    // choice is kept.
    if (!IsChild(window_, GetFocus()))
        focus_.focusFirst();
    return true;
}

// Shortcuts are tried before Tab. True means the message is used up and the loop must not dispatch
// it as well.
bool Form1Window::preTranslate(MSG& message)
{
    return TranslateAcceleratorW(window_, shortcuts_.get(), &message) || focus_.takeTab(message);
}

LRESULT CALLBACK Form1Window::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Form1Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Some messages arrive before WM_NCCREATE, and the destructor clears the pointer; in both
    // cases it is null and Windows' default handling answers.
    auto* self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // An answer of -1 to WM_CREATE makes CreateWindowExW destroy the window and return null,
        // which open reports as false.
        return onCreate() ? 0 : -1;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == timer1)
            onTimer();
        return 0;
    case WM_CLOSE:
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
        // DefWindowProcW would set the focus on the form itself here, so the message is not passed
        // on.
        focus_.onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETFOCUS:
        focus_.onActivate(true);
        return 0;
    case WM_ERASEBKGND:
        onEraseBackground(reinterpret_cast<HDC>(wParam));
        // Nonzero tells Windows the background is done, so it does not erase again.
        return 1;
    case WM_DRAWITEM:
        onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            onCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(onCtlColorButton(reinterpret_cast<HWND>(lParam)));
    case erasePanelMessage:
        onErasePanel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DPICHANGED:
        layout_.changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// The controls are built first because Form_Load may act on them through the surfaces. The timer
// starts before Form_Load, so a form that switches it off while loading has the last word.
bool Form1Window::onCreate()
{
    layout_.build(window_, instance_);
    shortcuts_ = createShortcuts();

    setTimerEnabled(true); // Timer1 is enabled when the form is created
    form_.Form_Load();
    return true;
}

void Form1Window::onCommand(int id, int code, HWND control)
{
    // Controls send their window handle along; menu items and shortcuts send null and are looked
    // up in the menu table below.
    if (control) {
        // An owner-drawn button reports the second click of a quick pair as a double click.
        const ControlRow* entry = findControl(id);
        // Null unless the row's role holds a Handler, so notifications from labels or the text box
        // end here without effect.
        const Handler* click = entry ? std::get_if<Handler>(&entry->role) : nullptr;
        if (click && (code == BN_CLICKED || code == BN_DOUBLECLICKED))
            std::invoke(*click, form_);
        return;
    }
    if (const MenuItem* item = findMenuItem(id); item && item->click)
        std::invoke(item->click, form_);
}

void Form1Window::onTimer()
{
    form_.Timer1_Timer();
}

void Form1Window::onClose()
{
    // The form is unloaded while the controls still exist, so it can still read them.
    // DestroyWindow then sends WM_DESTROY before it returns.
    form_.Form_Unload();
    DestroyWindow(window_);
}

// With ending false the shutdown was called off and the game goes on. With true the process may be
// ended once the message is answered, so the form is unloaded now rather than at a later WM_CLOSE.
void Form1Window::onEndSession(bool ending)
{
    if (ending)
        form_.Form_Unload();
}

void Form1Window::onDestroy()
{
    setTimerEnabled(false);
    PostQuitMessage(0);
}

void Form1Window::onDrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType == ODT_BUTTON)
        drawPinkButton(item);
    else if (static_cast<int>(item.CtlID) == controlId(PictureBox{}))
        drawImage(item);
}

HBRUSH Form1Window::onCtlColorStatic(HDC dc, HWND control)
{
    const ControlRow* entry = findControl(GetDlgCtrlID(control));
    if (!entry)
        return nullptr;
    const StyleParts parts = styleParts(entry->style);
    SetTextColor(dc, parts.blackText ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
    if (parts.white) {
        // The letters' background must be the same white as the returned brush, or each line of
        // text would sit in a box of another colour. The brush stays owned by brushes_.
        SetBkColor(dc, colour(white));
        return brushes_.whiteBox.get();
    }
    // A transparent label shows its panel's colour around its letters.
    SetBkMode(dc, TRANSPARENT);
    return brushes_.panel(entry->panel);
}

HBRUSH Form1Window::onCtlColorButton(HWND button) const
{
    // The corners around a themed button show the panel behind it.
    const ControlRow* entry = findControl(GetDlgCtrlID(button));
    return entry ? brushes_.panel(entry->panel) : nullptr;
}

void Form1Window::onErasePanel(HDC dc, HWND panel) const
{
    const std::optional<Panel> which = layout_.panelOf(panel);
    if (!which)
        return;
    RECT box;
    GetClientRect(panel, &box);
    FillRect(dc, &box, brushes_.panel(*which));
}

void Form1Window::onEraseBackground(HDC dc) const
{
    RECT box;
    GetClientRect(window_, &box);
    FillRect(dc, &box, brushes_.form.get());
}

void Form1Window::drawPinkButton(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(dc, &box, brushes_.pinkButton.get());
    DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT textBox = box;
    if (pressed)
        OffsetRect(&textBox, 1, 1);
    // The device context is borrowed, so its former font is put back after the text is drawn.
    HGDIOBJ oldFont = SelectObject(dc, layout_.font(FontKind::Normal));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const std::wstring text = windowText(item.hwndItem);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    // ODS_NOFOCUSRECT is set while Windows hides focus marks, until the keyboard is used. The
    // rectangle is drawn 3 pixels in, clear of the raised edge.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&box, -3, -3);
        DrawFocusRect(dc, &box);
    }
}

void Form1Window::drawImage(const DRAWITEMSTRUCT& item) const
{
    // The panel's colour goes down first, so an absent picture or an uncovered part looks like the
    // panel.
    FillRect(item.hDC, &item.rcItem, brushes_.panel(Panel::Main));
    if (shown_)
        shown_->draw(item.hDC, item.rcItem);
}

void Form1Window::showPicture(const PetPicture& picture)
{
    HWND image1 = layout_.control(PictureBox{});
    RECT box;
    GetClientRect(image1, &box);
    // The load may end the life of the picture shown_ points to, so shown_ is replaced straight
    // after, before anything can paint.
    const Picture* shown = pictures_.load(picture, {box.right - box.left, box.bottom - box.top});
    // An empty box that stays empty is not painted again; a picture shown anew always is.
    if (std::exchange(shown_, shown) || shown)
        InvalidateRect(image1, nullptr, FALSE);
    if (const auto words = words_.changed(picture))
        SetWindowTextW(image1, wideText(*words).c_str());
}

void Form1Window::setLabel(Label label, const std::string& text)
{
    SetWindowTextW(layout_.control(label), wideText(text).c_str());
}

void Form1Window::setPanelVisible(Panel panel, bool visible)
{
    // SW_SHOWNA shows the panel without activating it. Hiding may have covered the focused
    // control, hence the focus check after each change.
    ShowWindow(layout_.panel(panel), visible ? SW_SHOWNA : SW_HIDE);
    focus_.keepFocusVisible();
}

void Form1Window::setTimerEnabled(bool enabled)
{
    if (enabled == timerEnabled_)
        return; // setting the timer again would restart its second
    timerEnabled_ = enabled;
    if (enabled)
        SetTimer(window_, timer1, timer1Interval, nullptr);
    else
        KillTimer(window_, timer1);
}

std::string Form1Window::typedName() const
{
    return utf8Text(windowText(layout_.control(NameTextBox{})));
}

void Form1Window::setCaption(const std::string& text)
{
    SetWindowTextW(window_, wideText(text).c_str());
}

// The box runs its own message loop until it is answered, so WM_TIMER still reaches onTimer
// meanwhile. Yes is the default button.
bool Form1Window::askYesNo(const std::string& question)
{
    return MessageBoxW(window_, wideText(question).c_str(), wideText(productName).c_str(),
                       MB_YESNO | MB_DEFBUTTON1) == IDYES;
}

void Form1Window::showMessage(const std::string& message)
{
    MessageBoxW(window_, wideText(message).c_str(), wideText(productName).c_str(), MB_OK);
}

// Does not return, and Form_Unload is not run on this way out.
void Form1Window::endNow()
{
    ExitProcess(0);
}

void Form1Window::callForAttention()
{
    // GA_ROOTOWNER follows the chain of owners, so a message box owned by the form counts as the
    // form being in front.
    if (GetAncestor(GetForegroundWindow(), GA_ROOTOWNER) == window_)
        return;
    FLASHWINFO flash{sizeof(flash), window_, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
}

std::optional<WindowPlace> Form1Window::windowPlace() const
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
        // Turns work-area coordinates into screen ones: with a 40-pixel taskbar at the top, a
        // stored top of 60 becomes 100.
        OffsetRect(&frame, work.left, work.top);
    } else if (!GetWindowRect(window_, &frame)) {
        return std::nullopt;
    }
    return WindowPlace{frame.left, frame.top};
}

// The wanted corner and the window's present size are fitted to the monitors' work areas; only the
// position is then changed. The enumeration is finished when EnumDisplayMonitors returns, so
// screens is complete.
void Form1Window::moveWindow(WindowPlace place)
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
