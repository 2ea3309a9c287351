#include "support/save_text.h"
#include "support/temp_folder.h"
#include "pet/rules.h"
#include "window/win32/form1_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace ponipuramu;

namespace {

// A hungry pet: the first tick writes the hungry message.
const std::string hungryPet = saveText("pochi", {3, 0, 1, rules::hungryLevel + 1, 0, 7, 0, 4, 0, 2, 0});
constexpr WPARAM timer1 = 1;

// Every FlashWindowEx the window makes, caught at this program's own import of the function.
std::vector<FLASHWINFO> flashes;

// The structure is copied because the caller's pointer need not outlive the call.
BOOL WINAPI recordFlash(PFLASHWINFO info)
{
    flashes.push_back(*info);
    return FALSE;
}

// Walks this program's import table for the slot that holds FlashWindowEx's address and puts
// recordFlash there. Returns false if no slot holds it.
bool catchFlashes()
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const auto real =
        reinterpret_cast<ULONG_PTR>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "FlashWindowEx"));
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name;
         ++dll)
        for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk); slot->u1.Function;
             ++slot)
            if (slot->u1.Function == real) {
                // The slot's page may be read-only, so it is opened for the write and then given
                // its former access back.
                DWORD access;
                VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), PAGE_READWRITE, &access);
                slot->u1.Function = reinterpret_cast<ULONG_PTR>(&recordFlash);
                VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), access, &access);
                return true;
            }
    return false;
}

class DesktopTest : public testing::Test {
  protected:
    void SetUp() override
    {
        // Static, so the slot is replaced once per process: a second search would no longer find
        // the real address and would return false.
        static const bool caught = catchFlashes();
        ASSERT_TRUE(caught);
        flashes.clear();
    }
    void TearDown() override
    {
        window.reset();
        if (other)
            DestroyWindow(other);
    }

    void write(const char* name, const std::string& bytes) const { temp.write(name, bytes); }
    HWND open()
    {
        window =
            std::make_unique<Form1Window>(GetModuleHandleW(nullptr), nullptr, portableFolders(temp.path()));
        EXPECT_TRUE(window->open(SW_SHOWNORMAL));
        return window->handle();
    }
    // Another program's window, in front.
    void putAnotherWindowInFront()
    {
        other = CreateWindowExW(0, L"STATIC", L"another", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 100,
                                100, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(other);
        ASSERT_EQ(GetForegroundWindow(), other);
    }
    RECT frame() const
    {
        RECT box;
        GetWindowRect(window->handle(), &box);
        return box;
    }

    TempFolder temp;
    std::unique_ptr<Form1Window> window;
    HWND other = nullptr;
};

TEST_F(DesktopTest, AHungryPetFlashesTheTaskBarButtonOnceWhileAnotherWindowIsInFront)
{
    write("data.brizel", hungryPet);
    HWND handle = open();
    putAnotherWindowInFront();
    SendMessageW(handle, WM_TIMER, timer1, 0);
    // The second tick finds the pet still hungry and must not flash again.
    SendMessageW(handle, WM_TIMER, timer1, 0);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].hwnd, handle);
    // These flags flash the task bar button alone, until the window comes to the front.
    EXPECT_EQ(flashes[0].dwFlags, static_cast<DWORD>(FLASHW_TRAY | FLASHW_TIMERNOFG));
}

TEST_F(DesktopTest, NothingFlashesWhileTheGameIsInFront)
{
    write("data.brizel", hungryPet);
    HWND handle = open();
    SetForegroundWindow(handle);
    ASSERT_EQ(GetForegroundWindow(), handle);
    SendMessageW(handle, WM_TIMER, timer1, 0);
    EXPECT_TRUE(flashes.empty());
}

TEST_F(DesktopTest, TheWindowOpensWhereItWasClosed)
{
    write("data.brizel", hungryPet);
    HWND handle = open();
    // SWP_NOSIZE makes the two zeros count for nothing; only the place changes.
    SetWindowPos(handle, nullptr, 70, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(temp.read("window.place"), "70 50\n");

    open();
    EXPECT_EQ(frame().left, 70);
    EXPECT_EQ(frame().top, 50);
}

TEST_F(DesktopTest, AWindowClosedOnAScreenThatIsGoneOpensWhollyOnTheScreen)
{
    write("data.brizel", hungryPet);
    // Too far right and too far up: the window is pulled back until its right edge and its top
    // meet those of the work area.
    write("window.place", "5000 -3000\n");
    open();
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT box = frame();
    EXPECT_EQ(box.right, work.right);
    EXPECT_EQ(box.top, work.top);
}

} // namespace
