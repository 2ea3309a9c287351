/*
 * Opens a real MainWindow on a folder of the test's own and checks what a user would meet: places,
 * colours, fonts, focus, stacking, menus and the save file. A test may first write a save with
 * writeSave(), then calls open(), on which control(), frontPanel() and pressTab() depend.
 * SendMessageW returns only after the window has handled the message, so results are checked at
 * once, without a message loop. Keys are handed to preTranslate() directly.
 */
#include "window/win32/main_window.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <wincodec.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// A pet with a stored name and the clock running: the window opens on the main panel.
constexpr char livingPet[] =
    "pochi\r\n 3 \r\n 0 \r\n 1 \r\n 5 \r\n 0 \r\n 7 \r\n 0 \r\n 4 \r\n 0 \r\n 2 \r\n 0 \r\n";

class MainWindowTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The folder is named after the running test, so the tests do not share saves. It is
        // cleared first because a run that was broken off may have left one behind.
        folder = std::filesystem::temp_directory_path() /
                 ("ponipuramu-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // The window was given this folder, so it goes before the folder does.
        window.reset();
        std::filesystem::remove_all(folder);
    }

    void writeSave(const std::string& bytes)
    {
        // Binary mode keeps each CR LF as it is; text mode on Windows would turn it into CR CR LF.
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the window opens.
        std::ofstream(folder / "data.brizel", std::ios::binary) << bytes;
    }
    MainWindow& open()
    {
        // Which panel comes up depends on the save file, so writeSave() has to come before this
        // call.
        window = std::make_unique<MainWindow>(GetModuleHandleW(nullptr), nullptr, folder);
        EXPECT_TRUE(window->open(SW_SHOWNORMAL));
        return *window;
    }
    HWND control(int id) const
    {
        // The controls are children of the panels, not of the window, so GetDlgItem() is asked of
        // each panel in turn. The result is null if no panel has the id.
        HWND found = nullptr;
        for (HWND panel = GetWindow(window->handle(), GW_CHILD); panel && !found;
             panel = GetWindow(panel, GW_HWNDNEXT))
            found = GetDlgItem(panel, id);
        return found;
    }
    // The control of the table that lies at the middle of the window, as the user sees it.
    HWND frontPanel() const
    {
        // The search looks at direct children only, topmost first, so it yields a panel and not a
        // control lying on it. Hidden panels are skipped.
        RECT box;
        GetClientRect(window->handle(), &box);
        return ChildWindowFromPointEx(window->handle(), {box.right / 2, box.bottom / 2}, CWP_SKIPINVISIBLE);
    }
    void pressTab()
    {
        // The message is made by hand for the window that has the focus, as a real Tab would be;
        // true means that the window used it up.
        MSG message{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        ASSERT_TRUE(window->preTranslate(message));
    }
    bool saveExists() const { return std::filesystem::exists(folder / "data.brizel"); }

    std::filesystem::path folder;
    std::unique_ptr<MainWindow> window;
};

// A memory canvas to paint a control into and read its colours back.
struct Canvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    Canvas(int width, int height)
    {
        // A bitmap made from the new memory DC would be monochrome, so the screen's DC is used to
        // get one with colours.
        HDC screen = GetDC(nullptr);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

COLORREF brushColour(LRESULT brush)
{
    // The answer to a WM_CTLCOLOR message is a brush handle; for a solid brush, lbColor is its
    // colour.
    LOGBRUSH info{};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(info), &info);
    return info.lbColor;
}

TEST_F(MainWindowTest, FixedWindowWhoseClientAreaIsTheFormsTwipsAtTheSystemDpi)
{
    open();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RECT client;
    GetClientRect(window->handle(), &client);
    // An inch has 1440 twips and MulDiv() rounds to the nearest pixel: at 96 dpi, 2652 twips are
    // 176.8, so 177 pixels, and 2412 are 160.8, so 161.
    EXPECT_EQ(client.right, MulDiv(2652, dpi, 1440));
    EXPECT_EQ(client.bottom, MulDiv(2412, dpi, 1440));
    const LONG style = GetWindowLongW(window->handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    HMENU bar = GetMenu(window->handle());
    // The first entry opens a menu of six items, separators counted. The second has no submenu, so
    // it carries a command id of its own.
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 6);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr); // "バージョン" acts when clicked
    EXPECT_EQ(GetMenuItemID(bar, 1), static_cast<UINT>(idMenuHelp));
}

TEST_F(MainWindowTest, ControlsSitAtTheirTwipsInPixelsOnTheirPanels)
{
    open();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    if (dpi != 96)
        GTEST_SKIP() << "the pixel places below are for 96 dpi";
    struct Place {
        ControlId id;
        Frame frame;
        RECT box; // left, top, right, bottom within the panel
    };
    const Place places[] = {
        {idLabel6, Frame::Frame1, {0, 8, 33, 25}},     {idLabel2, Frame::Frame1, {32, 8, 105, 25}},
        {idImage1, Frame::Frame1, {8, 32, 108, 132}},  {idCommand6, Frame::Frame1, {112, 112, 169, 129}},
        {idLabel9, Frame::Frame1, {8, 136, 169, 153}}, {idLabel10Stress, Frame::Frame2, {8, 80, 65, 97}},
        {idLabel11, Frame::Frame2, {88, 8, 161, 25}},  {idCommand7, Frame::Frame2, {64, 128, 129, 145}},
        {idText1, Frame::Frame3, {16, 56, 161, 81}},   {idCommand8, Frame::Frame3, {48, 112, 129, 137}},
    };
    // Each panel is found through a control known to lie on it. The order must follow the values
    // of Frame, which serve as the index below.
    HWND panels[3] = {GetParent(control(idCommand1)), GetParent(control(idCommand7)),
                      GetParent(control(idText1))};
    for (const Place& place : places) {
        HWND item = control(place.id);
        ASSERT_NE(item, nullptr) << place.id;
        EXPECT_EQ(GetParent(item), panels[static_cast<int>(place.frame)]) << place.id;
        RECT box;
        GetWindowRect(item, &box);
        // GetWindowRect() gives screen coordinates. The rectangle is passed as two points, its top
        // left and bottom right corners, to be turned into the panel's own coordinates.
        MapWindowPoints(nullptr, GetParent(item), reinterpret_cast<POINT*>(&box), 2);
        EXPECT_EQ(box.left, place.box.left) << place.id;
        EXPECT_EQ(box.top, place.box.top) << place.id;
        EXPECT_EQ(box.right, place.box.right) << place.id;
        EXPECT_EQ(box.bottom, place.box.bottom) << place.id;
    }
    RECT panel;
    GetWindowRect(panels[0], &panel);
    EXPECT_EQ(panel.right - panel.left, 177); // 2655 twips
    EXPECT_EQ(panel.bottom - panel.top, 161); // 2415 twips
}

TEST_F(MainWindowTest, LabelsHaveTheirBackgroundTextColourBorderAndAlignment)
{
    open();
    struct Look {
        ControlId id;
        COLORREF background;
        bool transparent;
        bool border;
        bool right;
    };
    const COLORREF magenta = RGB(255, 0, 255), green = RGB(192, 255, 192), orange = RGB(255, 192, 128),
                   white = RGB(255, 255, 255);
    const Look looks[] = {
        {idLabel6, magenta, true, false, false},   {idLabel2, white, false, true, false},
        {idLabel1, white, false, true, true},      {idLabel9, white, false, false, false},
        {idLabel10Age, green, true, false, false}, {idLabel12, white, false, true, true},
        {idLabel17, orange, true, false, false},
    };
    // Only the DC's settings are read here, no pixels, so the size does not matter.
    Canvas canvas(4, 4);
    for (const Look& look : looks) {
        HWND label = control(look.id);
        // A static control asks its parent for its colours with this message. Sending it by hand
        // gives the brush as the result and leaves the background mode and text colour in the
        // canvas's DC.
        const LRESULT brush =
            SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc),
                         reinterpret_cast<LPARAM>(label));
        EXPECT_EQ(brushColour(brush), look.background) << look.id;
        EXPECT_EQ(GetBkMode(canvas.dc) == TRANSPARENT, look.transparent) << look.id;
        const LONG style = GetWindowLongW(label, GWL_STYLE);
        EXPECT_EQ((style & WS_BORDER) != 0, look.border) << look.id;
        // The alignment is a value within the type bits, not a flag of its own, so the bits are
        // masked and compared.
        EXPECT_EQ((style & SS_TYPEMASK) == SS_RIGHT, look.right) << look.id;
        EXPECT_TRUE(style & SS_NOPREFIX) << look.id; // a name with "&" shows it as typed
        // All labels share the one DC; without this a transparent label would pass its mode on to
        // the next.
        SetBkMode(canvas.dc, OPAQUE);
    }
    // The status values are black as their own setting.
    SendMessageW(GetParent(control(idLabel13)), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.dc),
                 reinterpret_cast<LPARAM>(control(idLabel13)));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
}

TEST_F(MainWindowTest, FontsAreMsPGothicWithTheShiftJisCharacterSet)
{
    open();
    struct Expected {
        ControlId id;
        LONG points10; // tenths of a point
        LONG weight;
    };
    const Expected fonts[] = {{idLabel6, 96, FW_NORMAL},
                              {idCommand1, 96, FW_NORMAL},
                              {idCommand7, 96, FW_NORMAL},
                              {idLabel10Name, 120, FW_BOLD},
                              {idText1, 120, FW_NORMAL}};
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    for (const Expected& expected : fonts) {
        LOGFONTW font{};
        // The font handle still belongs to the window, so it is only looked at here and not
        // deleted.
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(expected.id), WM_GETFONT, 0, 0)),
                   sizeof(font), &font);
        EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック") << expected.id;
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << expected.id;
        // The height is negative because it measures the characters without their internal
        // leading. A point is 1/72 inch and the sizes are in tenths, hence 720: at 96 dpi, 96
        // gives -13 and 120 gives -16.
        EXPECT_EQ(font.lfHeight, -MulDiv(expected.points10, dpi, 720)) << expected.id;
        EXPECT_EQ(font.lfWeight, expected.weight) << expected.id;
    }
}

TEST_F(MainWindowTest, CareButtonsHavePinkFacesAndTheOthersAreSystemButtons)
{
    open();
    for (ControlId id : {idCommand1, idCommand2, idCommand3, idCommand4, idCommand5, idCommand6}) {
        HWND button = control(id);
        EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << id;
        RECT box;
        GetClientRect(button, &box);
        Canvas canvas(box.right, box.bottom);
        // An owner-drawn button has its parent paint it through WM_DRAWITEM. The test sends that
        // message itself with the canvas as target, so nothing depends on what is on the screen.
        DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(id), 0, ODA_DRAWENTIRE, 0, button, canvas.dc, box,
                            0};
        SendMessageW(GetParent(button), WM_DRAWITEM, static_cast<WPARAM>(id),
                     reinterpret_cast<LPARAM>(&item));
        // The point lies three pixels in from the left at half the height, and must show the bare
        // face, clear of edge and caption.
        EXPECT_EQ(GetPixel(canvas.dc, 3, box.bottom / 2), RGB(255, 192, 255)) << id;
    }
    for (ControlId id : {idCommand7, idCommand8})
        EXPECT_EQ(GetWindowLongW(control(id), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << id;
}

TEST_F(MainWindowTest, PanelsStackNamingAboveStatusAboveMain)
{
    writeSave(livingPet);
    MainWindow& form = open();
    HWND main = GetParent(control(idCommand1)), status = GetParent(control(idCommand7)),
         naming = GetParent(control(idText1));
    EXPECT_EQ(frontPanel(), main);
    form.setFrameVisible(Frame::Frame2, true);
    EXPECT_EQ(frontPanel(), status);
    form.setFrameVisible(Frame::Frame3, true);
    EXPECT_EQ(frontPanel(), naming);
    // Frame2 is under Frame3 at this point, so hiding it must not change the front panel. Hiding
    // Frame3 then uncovers the main panel, which is still visible beneath.
    form.setFrameVisible(Frame::Frame2, false);
    EXPECT_EQ(frontPanel(), naming);
    form.setFrameVisible(Frame::Frame3, false);
    EXPECT_EQ(frontPanel(), main);
    EXPECT_TRUE(IsWindowVisible(main));
}

TEST_F(MainWindowTest, FocusStartsOnLoadAndTabRunsUpTheButtonsThenThroughTheOtherPanels)
{
    writeSave(livingPet);
    MainWindow& form = open();
    EXPECT_EQ(GetFocus(), control(idCommand6));
    form.setFrameVisible(Frame::Frame2, true);
    form.setFrameVisible(Frame::Frame3, true);
    // The focus starts on idCommand6, so the list begins with the control after it and ends with
    // idCommand6 again, which closes the ring after nine presses.
    const ControlId order[] = {idCommand5, idCommand4, idCommand3, idCommand2, idCommand1,
                               idCommand7, idText1,    idCommand8, idCommand6};
    for (ControlId id : order) {
        pressTab();
        EXPECT_EQ(GetFocus(), control(id)) << id;
    }
    // Controls of a hidden panel are passed over.
    form.setFrameVisible(Frame::Frame2, false);
    form.setFrameVisible(Frame::Frame3, false);
    // Only the six buttons of the main panel are left, so six presses lead back to where the focus
    // was.
    for (int press = 0; press < 6; ++press)
        pressTab();
    EXPECT_EQ(GetFocus(), control(idCommand6));
}

TEST_F(MainWindowTest, NamingAtStartUpTakesTheFocusInTheTextBoxAndHidingItsPanelMovesTheFocusOn)
{
    MainWindow& form = open(); // no save file: a new pet is named first
    EXPECT_EQ(GetFocus(), control(idText1));
    EXPECT_FALSE(IsWindowVisible(control(idCommand1)));
    SetWindowTextW(control(idText1), L"ぽち");
    EXPECT_EQ(form.text1(), "ぽち");
    // The focus is put on the panel that the click is about to hide; without that, the checks
    // below would not show that it is moved on.
    SetFocus(control(idCommand8));
    SendMessageW(control(idCommand8), BM_CLICK, 0, 0);
    // The naming command hid the panel that held the focus; the focus is on a control one can see.
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    EXPECT_EQ(GetFocus(), control(idCommand6));
    wchar_t caption[32];
    GetWindowTextW(window->handle(), caption, 32);
    EXPECT_STREQ(caption, L"ぽち");
    EXPECT_TRUE(saveExists());
}

TEST_F(MainWindowTest, TheEndOfTheSessionSavesAndALaterCloseDoesNotSaveAgain)
{
    writeSave(livingPet);
    open();
    // The file is deleted after loading, so that finding it again proves a save. The same is done
    // before the close, to show that no second save follows.
    std::filesystem::remove(folder / "data.brizel");
    EXPECT_EQ(SendMessageW(window->handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_FALSE(saveExists()); // only asked: the session may yet go on
    // TRUE says that the session really ends. Windows may stop the program once this message is
    // answered, so the save has to be done within it.
    SendMessageW(window->handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(saveExists());
    std::filesystem::remove(folder / "data.brizel");
    SendMessageW(window->handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(saveExists());
    EXPECT_FALSE(IsWindow(window->handle()));
}

TEST_F(MainWindowTest, ClosingSavesAndDestroysTheWindow)
{
    writeSave(livingPet);
    open();
    std::filesystem::remove(folder / "data.brizel");
    // Kept from before the close, so that IsWindow() can be asked about this very window
    // afterwards.
    HWND handle = window->handle();
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(saveExists());
    EXPECT_FALSE(IsWindow(handle));
    // Closing must also post WM_QUIT, the message that ends a message loop; it is taken out of the
    // queue here.
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(MainWindowTest, MenuItemsAndShortcutsReachTheirCommands)
{
    writeSave(livingPet);
    MainWindow& form = open();
    std::filesystem::remove(folder / "data.brizel");
    MSG ctrlS{window->handle(), WM_KEYDOWN, 'S', 0, 0, {}};
    // The key message for S does not say whether Ctrl is held; that comes from the thread's key
    // state, where 0x80 marks a key as down. It is cleared after the call so that later tests do
    // not run with Ctrl held.
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_TRUE(form.preTranslate(ctrlS));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(saveExists());

    // A zero high word and a zero last argument mark the command as coming from a menu.
    SendMessageW(window->handle(), WM_COMMAND, idMenuStatus, 0);
    EXPECT_TRUE(IsWindowVisible(control(idCommand7)));
    // A control counts as visible only if its parents are too, so this shows that the command hid
    // the whole main panel.
    EXPECT_FALSE(IsWindowVisible(control(idCommand1)));
    wchar_t name[16];
    GetWindowTextW(control(idLabel11), name, 16);
    EXPECT_STREQ(name, L"pochi");
}

} // namespace
