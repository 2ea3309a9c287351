#include "support/save_text.h"
#include "support/temp_folder.h"
#include "window/win32/gothic_face.h"
#include "window/win32/form1_window.h"
#include "window/win32/window_text.h"
#include "base/wide_text_win32.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleacc.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using namespace ponipuramu;

namespace {

LOGFONTW fontOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}

// The ids of the control and of the menu item that the tables name so.
int controlId(std::string_view name)
{
    const auto controls = form1Controls();
    const auto found = std::ranges::find(controls, name, &ControlRow::name);
    return found == controls.end() ? 0 : controlId(*found);
}
int menuId(std::string_view name)
{
    const auto items = form1Menu();
    return menuId(*std::ranges::find(items, name, &MenuItem::name));
}

// A pet with a stored name and the clock running: the window opens on the main panel.
const std::string livingPet = petFile("pochi", 0, 3);

class Form1WindowTest : public testing::Test {
  protected:
    void TearDown() override { window.reset(); }

    void writeSave(const std::string& bytes) { writeBytes(folder / "data.brizel", bytes); }
    Form1Window& open()
    {
        window = std::make_unique<Form1Window>(GetModuleHandleW(nullptr), nullptr, portableFolders(folder));
        EXPECT_TRUE(window->open(SW_SHOWNORMAL));
        return *window;
    }
    HWND control(const char* name) const
    {
        HWND found = nullptr;
        for (HWND panel = GetWindow(window->handle(), GW_CHILD); panel && !found;
             panel = GetWindow(panel, GW_HWNDNEXT))
            found = GetDlgItem(panel, controlId(name));
        return found;
    }
    // The control of the table that lies at the middle of the window, as the user sees it.
    HWND frontPanel() const
    {
        RECT box;
        GetClientRect(window->handle(), &box);
        return ChildWindowFromPointEx(window->handle(), {box.right / 2, box.bottom / 2}, CWP_SKIPINVISIBLE);
    }
    void pressTab()
    {
        MSG message{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        ASSERT_TRUE(window->preTranslate(message));
    }
    bool saveExists() const { return std::filesystem::exists(folder / "data.brizel"); }

    // Places worked out by hand: 15 twips make a pixel at 96 dpi, 10 at 144 dpi, halves rounded up.
    void expectPlacesAt(int dpi) const
    {
        struct Place {
            const char* name;
            Panel panel;
            RECT at96, at144; // left, top, right, bottom within the panel
        };
        const Place places[] = {
            {"Label6", Panel::Main, {0, 8, 33, 25}, {0, 12, 50, 38}},
            {"Label2", Panel::Main, {32, 8, 105, 25}, {48, 12, 158, 38}},
            {"Image1", Panel::Main, {8, 32, 108, 132}, {12, 48, 162, 198}},
            {"Command6", Panel::Main, {112, 112, 169, 129}, {168, 168, 254, 194}},
            {"Label9", Panel::Main, {8, 136, 169, 153}, {12, 204, 254, 230}},
            {"Label10(4)", Panel::Status, {8, 80, 65, 97}, {12, 120, 98, 146}},
            {"Label11", Panel::Status, {88, 8, 161, 25}, {132, 12, 242, 38}},
            {"Command7", Panel::Status, {64, 128, 129, 145}, {96, 192, 194, 218}},
            {"Text1", Panel::Naming, {16, 56, 161, 81}, {24, 84, 242, 122}},
            {"Command8", Panel::Naming, {48, 112, 129, 137}, {72, 168, 194, 206}},
        };
        HWND panels[3] = {GetParent(control("Command1")), GetParent(control("Command7")),
                          GetParent(control("Text1"))};
        for (const Place& place : places) {
            HWND item = control(place.name);
            ASSERT_NE(item, nullptr) << place.name;
            EXPECT_EQ(GetParent(item), panels[static_cast<int>(place.panel)]) << place.name;
            RECT box;
            GetWindowRect(item, &box);
            MapWindowPoints(nullptr, GetParent(item), reinterpret_cast<POINT*>(&box), 2);
            const RECT& want = dpi == 144 ? place.at144 : place.at96;
            EXPECT_EQ(box.left, want.left) << place.name;
            EXPECT_EQ(box.top, want.top) << place.name;
            EXPECT_EQ(box.right, want.right) << place.name;
            EXPECT_EQ(box.bottom, want.bottom) << place.name;
        }
        for (HWND panel : panels) {
            RECT box;
            GetWindowRect(panel, &box);
            EXPECT_EQ(box.right - box.left, dpi == 144 ? 266 : 177); // 2655 twips
            EXPECT_EQ(box.bottom - box.top, dpi == 144 ? 242 : 161); // 2415 twips
        }
    }

    void expectFontsAt(int dpi) const
    {
        struct Expected {
            const char* name;
            LONG points10; // tenths of a point
            LONG weight;
        };
        const Expected fonts[] = {{"Label6", 96, FW_NORMAL},
                                  {"Command1", 96, FW_NORMAL},
                                  {"Command7", 96, FW_NORMAL},
                                  {"Label10(0)", 120, FW_BOLD},
                                  {"Text1", 120, FW_NORMAL}};
        // One face for all, a gothic of the look's list that this machine has.
        const std::wstring face = fontOf(control("Label6")).lfFaceName;
        EXPECT_TRUE(std::any_of(gothicFaces.begin(), gothicFaces.end(), [&](const char* gothic) {
            return wideText(gothic) == face;
        })) << utf8Text(face);
        EXPECT_TRUE(installedWithShiftJis(utf8Text(face).c_str())) << utf8Text(face);
        for (const Expected& expected : fonts) {
            const LOGFONTW font = fontOf(control(expected.name));
            EXPECT_EQ(font.lfFaceName, face) << expected.name;
            EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << expected.name;
            EXPECT_EQ(font.lfHeight, -MulDiv(expected.points10, dpi, 720)) << expected.name;
            EXPECT_EQ(font.lfWeight, expected.weight) << expected.name;
        }
    }

    TempFolder temp;
    const std::filesystem::path folder = temp.path();
    std::unique_ptr<Form1Window> window;
};

// A memory canvas to paint a control into and read its colours back.
struct Canvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    Canvas(int width, int height)
    {
        HDC screen = GetDC(nullptr);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

// What a screen reader reads of a control through MSAA.
std::wstring accessibleName(HWND control)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring text;
    if (SUCCEEDED(object->get_accName(self, &name)) && name)
        text.assign(name, SysStringLen(name));
    SysFreeString(name);
    object->Release();
    return text;
}

int statusMenuId()
{
    return menuId("idsta");
}

COLORREF brushColour(LRESULT brush)
{
    LOGBRUSH info{};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(info), &info);
    return info.lbColor;
}

TEST_F(Form1WindowTest, FixedWindowWhoseClientAreaIsTheFormsTwipsAtTheSystemDpi)
{
    open();
    const int dpi = systemDpi();
    RECT client;
    GetClientRect(window->handle(), &client);
    EXPECT_EQ(client.right, MulDiv(2652, dpi, 1440));
    EXPECT_EQ(client.bottom, MulDiv(2412, dpi, 1440));
    const LONG style = GetWindowLongW(window->handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    HMENU bar = GetMenu(window->handle());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 6);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr); // "バージョン" acts when clicked
    EXPECT_EQ(GetMenuItemID(bar, 1), static_cast<UINT>(menuId("IDhelp")));
}

TEST_F(Form1WindowTest, ControlsSitAtTheirTwipsInPixelsOnTheirPanels)
{
    open();
    if (systemDpi() != 96)
        GTEST_SKIP() << "the pixel places are worked out for 96 dpi";
    expectPlacesAt(96);
}

// Moved to a monitor of another scale, the window lays out its controls and fonts anew from the
// table and takes the place that Windows suggests; and back again.
TEST_F(Form1WindowTest, ADpiChangeLaysOutEveryControlFontAndTheWindowAtTheNewDpi)
{
    writeSave(livingPet);
    open();
    if (systemDpi() != 96)
        GTEST_SKIP() << "the pixel places are worked out for 96 dpi";
    for (const int dpi : {144, 96}) {
        RECT suggested{40, 30, 40 + 300, 30 + 320};
        SendMessageW(window->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        SCOPED_TRACE(dpi);
        expectPlacesAt(dpi);
        RECT frame;
        GetWindowRect(window->handle(), &frame);
        EXPECT_EQ(frame.left, 40);
        EXPECT_EQ(frame.top, 30);
        RECT client;
        GetClientRect(window->handle(), &client);
        EXPECT_EQ(client.right, dpi == 144 ? 265 : 177);  // 2652 twips
        EXPECT_EQ(client.bottom, dpi == 144 ? 241 : 161); // 2412 twips
        expectFontsAt(dpi);
    }
}
TEST_F(Form1WindowTest, LabelsHaveTheirBackgroundTextColourBorderAndAlignment)
{
    open();
    struct Drawn {
        const char* name;
        COLORREF background;
        bool transparent;
        bool border;
        bool right;
    };
    const COLORREF magenta = RGB(255, 0, 255), green = RGB(192, 255, 192), orange = RGB(255, 192, 128),
                   white = RGB(255, 255, 255);
    const Drawn labels[] = {
        {"Label6", magenta, true, false, false},   {"Label2", white, false, true, false},
        {"Label1", white, false, true, true},      {"Label9", white, false, false, false},
        {"Label10(1)", green, true, false, false}, {"Label12", white, false, true, true},
        {"Label17", orange, true, false, false},
    };
    Canvas canvas(4, 4);
    for (const Drawn& want : labels) {
        HWND label = control(want.name);
        const LRESULT brush =
            SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc),
                         reinterpret_cast<LPARAM>(label));
        EXPECT_EQ(brushColour(brush), want.background) << want.name;
        EXPECT_EQ(GetBkMode(canvas.dc) == TRANSPARENT, want.transparent) << want.name;
        const LONG style = GetWindowLongW(label, GWL_STYLE);
        EXPECT_EQ((style & WS_BORDER) != 0, want.border) << want.name;
        EXPECT_EQ((style & SS_TYPEMASK) == SS_RIGHT, want.right) << want.name;
        EXPECT_TRUE(style & SS_NOPREFIX) << want.name; // a name with "&" shows it as typed
        SetBkMode(canvas.dc, OPAQUE);
    }
    // The status values are black as their own setting.
    SendMessageW(GetParent(control("Label13")), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc),
                 reinterpret_cast<LPARAM>(control("Label13")));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
}

// Each panel paints its own colour, and the corners around a themed button show the panel behind it.
TEST_F(Form1WindowTest, PanelsAndTheCornersOfTheirButtonsShowThePanelsColour)
{
    open();
    struct Case {
        const char* button;
        COLORREF colour;
    };
    const Case cases[] = {
        {"Command1", RGB(255, 0, 255)}, {"Command7", RGB(192, 255, 192)}, {"Command8", RGB(255, 192, 128)}};
    for (const Case& c : cases) {
        HWND button = control(c.button);
        HWND panel = GetParent(button);
        Canvas canvas(4, 4);
        EXPECT_EQ(SendMessageW(panel, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc), 0), 1) << c.button;
        EXPECT_EQ(GetPixel(canvas.dc, 1, 1), c.colour) << c.button;
        const LRESULT brush = SendMessageW(panel, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(canvas.dc),
                                           reinterpret_cast<LPARAM>(button));
        EXPECT_EQ(brushColour(brush), c.colour) << c.button;
    }
}

// A static control reads "&" as a mnemonic prefix unless told not to; markup means nothing to it.
TEST_F(Form1WindowTest, ANameOfMarkupAndAmpersandsShowsAsTypedInTheLabelsAndTheCaption)
{
    open(); // the naming panel
    const std::wstring name = L"<b>x</b> <img src=\"c:\\x.png\" width=400> &amp; &x";
    SetWindowTextW(control("Text1"), name.c_str());
    SendMessageW(control("Command8"), BM_CLICK, 0, 0);
    EXPECT_EQ(windowText(window->handle()), name);
    SendMessageW(window->handle(), WM_COMMAND, statusMenuId(), 0);
    EXPECT_EQ(windowText(control("Label11")), name);
    for (const ControlRow& entry : form1Controls()) {
        if (entry.kind != ControlKind::Label)
            continue;
        EXPECT_TRUE(GetWindowLongW(control(entry.name), GWL_STYLE) & SS_NOPREFIX) << entry.name;
    }
}

TEST_F(Form1WindowTest, FontsAreAnInstalledGothicOfTheListWithTheShiftJisCharacterSet)
{
    open();
    expectFontsAt(systemDpi());
}

TEST_F(Form1WindowTest, CareButtonsHavePinkFacesAndTheOthersAreSystemButtons)
{
    open();
    for (const char* id : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
        HWND button = control(id);
        EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << id;
        RECT box;
        GetClientRect(button, &box);
        Canvas canvas(box.right, box.bottom);
        DRAWITEMSTRUCT item{
            ODT_BUTTON, static_cast<UINT>(controlId(id)), 0, ODA_DRAWENTIRE, 0, button, canvas.dc, box, 0};
        SendMessageW(GetParent(button), WM_DRAWITEM, static_cast<WPARAM>(controlId(id)),
                     reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(GetPixel(canvas.dc, 3, box.bottom / 2), RGB(255, 192, 255)) << id;
    }
    for (const char* id : {"Command7", "Command8"})
        EXPECT_EQ(GetWindowLongW(control(id), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << id;
}

TEST_F(Form1WindowTest, PanelsStackNamingAboveStatusAboveMain)
{
    writeSave(livingPet);
    Form1Window& form = open();
    HWND main = GetParent(control("Command1")), status = GetParent(control("Command7")),
         naming = GetParent(control("Text1"));
    EXPECT_EQ(frontPanel(), main);
    form.setPanelVisible(Panel::Status, true);
    EXPECT_EQ(frontPanel(), status);
    form.setPanelVisible(Panel::Naming, true);
    EXPECT_EQ(frontPanel(), naming);
    form.setPanelVisible(Panel::Status, false);
    EXPECT_EQ(frontPanel(), naming);
    form.setPanelVisible(Panel::Naming, false);
    EXPECT_EQ(frontPanel(), main);
    EXPECT_TRUE(IsWindowVisible(main));
}

TEST_F(Form1WindowTest, FocusStartsOnLoadAndTabRunsUpTheButtonsThenThroughTheOtherPanels)
{
    writeSave(livingPet);
    Form1Window& form = open();
    EXPECT_EQ(GetFocus(), control("Command6"));
    form.setPanelVisible(Panel::Status, true);
    form.setPanelVisible(Panel::Naming, true);
    const char* const order[] = {"Command5", "Command4", "Command3", "Command2", "Command1",
                                 "Command7", "Text1",    "Command8", "Command6"};
    for (const char* id : order) {
        pressTab();
        EXPECT_EQ(GetFocus(), control(id)) << id;
    }
    // Controls of a hidden panel are passed over.
    form.setPanelVisible(Panel::Status, false);
    form.setPanelVisible(Panel::Naming, false);
    for (int press = 0; press < 6; ++press)
        pressTab();
    EXPECT_EQ(GetFocus(), control("Command6"));
}

TEST_F(Form1WindowTest, NamingAtStartUpTakesTheFocusInTheTextBoxAndHidingItsPanelMovesTheFocusOn)
{
    Form1Window& form = open(); // no save file: a new pet is named first
    EXPECT_EQ(GetFocus(), control("Text1"));
    EXPECT_FALSE(IsWindowVisible(control("Command1")));
    SetWindowTextW(control("Text1"), L"ぽち");
    EXPECT_EQ(form.typedName(), "ぽち");
    SetFocus(control("Command8"));
    SendMessageW(control("Command8"), BM_CLICK, 0, 0);
    // The naming command hid the panel that held the focus; the focus is on a control one can see.
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    EXPECT_EQ(GetFocus(), control("Command6"));
    EXPECT_EQ(windowText(window->handle()), L"ぽち");
    EXPECT_TRUE(saveExists());
}

TEST_F(Form1WindowTest, TheEndOfTheSessionSavesAndALaterCloseDoesNotSaveAgain)
{
    writeSave(livingPet);
    open();
    std::filesystem::remove(folder / "data.brizel");
    EXPECT_EQ(SendMessageW(window->handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_FALSE(saveExists()); // only asked: the session may yet go on
    SendMessageW(window->handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(saveExists());
    std::filesystem::remove(folder / "data.brizel");
    SendMessageW(window->handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(saveExists());
    EXPECT_FALSE(IsWindow(window->handle()));
}

TEST_F(Form1WindowTest, ClosingSavesAndDestroysTheWindow)
{
    writeSave(livingPet);
    open();
    std::filesystem::remove(folder / "data.brizel");
    HWND handle = window->handle();
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(saveExists());
    EXPECT_FALSE(IsWindow(handle));
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(Form1WindowTest, MenuItemsAndShortcutsReachTheirCommands)
{
    writeSave(livingPet);
    Form1Window& form = open();
    std::filesystem::remove(folder / "data.brizel");
    MSG ctrlS{window->handle(), WM_KEYDOWN, 'S', 0, 0, {}};
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_TRUE(form.preTranslate(ctrlS));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(saveExists());

    SendMessageW(window->handle(), WM_COMMAND, statusMenuId(), 0);
    EXPECT_TRUE(IsWindowVisible(control("Command7")));
    EXPECT_FALSE(IsWindowVisible(control("Command1")));
    EXPECT_EQ(windowText(control("Label11")), L"pochi");
}

TEST_F(Form1WindowTest, PastedLineBreaksDoNotEnterTheTextBox)
{
    Form1Window& form = open(); // the naming panel
    const wchar_t pasted[] = L"ぽち\r\nたま";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(pasted));
    std::memcpy(GlobalLock(memory), pasted, sizeof(pasted));
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(window->handle()));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(control("Text1"), WM_PASTE, 0, 0);
    EXPECT_EQ(form.typedName(), "ぽち");
}

// Every label and button of the three panels has a glyph of its own font for each character of
// its text, and the text fits inside the control by the window's own text extents. The Windows
// tests run this on stock Wine prefixes too, where no font stands in for the one asked for.
TEST_F(Form1WindowTest, EveryTextHasItsGlyphsAndFitsItsControl)
{
    // The first tick fills the main panel's labels with the longest message; the status item fills
    // the status values.
    writeSave(saveText(aboutToStarve(startPet("pochi", 0, 3))));
    open();
    SendMessageW(window->handle(), WM_TIMER, 1, 0); // Timer1
    SendMessageW(window->handle(), WM_COMMAND, statusMenuId(), 0);
    for (const ControlRow& entry : form1Controls()) {
        if (entry.kind != ControlKind::Label && entry.kind != ControlKind::Button)
            continue;
        HWND item = control(entry.name);
        const std::wstring text = windowText(item);
        ASSERT_FALSE(text.empty()) << entry.name;
        const int length = static_cast<int>(text.size());
        HDC dc = GetDC(item);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(item, WM_GETFONT, 0, 0)));
        std::vector<WORD> glyphs(text.size());
        GetGlyphIndicesW(dc, text.c_str(), length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
        SelectObject(dc, old);
        ReleaseDC(item, dc);
        const std::string seen = std::string(entry.name) + " \"" + utf8Text(text) + "\"";
        EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}), 0) << seen;
        RECT box;
        GetClientRect(item, &box);
        // A button draws its text within its raised edge.
        const int edges = entry.kind == ControlKind::Button ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
        EXPECT_LE(extent.cx, box.right - edges) << seen;
        EXPECT_LE(extent.cy, box.bottom) << seen;
    }
}

// Owner-drawn buttons draw their text themselves and still keep it as their window text, which
// screen readers read; the picture box says what its picture shows, the text box is named by the
// label before it.
TEST_F(Form1WindowTest, ScreenReadersReadEveryButtonAndWhatThePictureShows)
{
    writeSave(saveText(aboutToStarve(startPet("pochi", 0, 3))));
    open();
    for (const ControlRow& entry : form1Controls()) {
        if (entry.kind == ControlKind::Button) {
            EXPECT_EQ(accessibleName(control(entry.name)), wideText(entry.text)) << entry.name;
        }
    }
    EXPECT_EQ(accessibleName(control("Image1")), L"ペットの絵");
    SendMessageW(window->handle(), WM_TIMER, 1, 0); // Timer1
    EXPECT_EQ(accessibleName(control("Image1")), L"pochiは死んでしまいました");
    EXPECT_EQ(accessibleName(control("Label9")), L"おなかがすいているようです");
    EXPECT_EQ(accessibleName(control("Text1")), L"名前を入力してください");
}

} // namespace
