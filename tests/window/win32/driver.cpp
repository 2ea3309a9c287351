// Drives the running game as a user would, from outside its process: real key presses and mouse
// clicks through SendInput, and the window's own texts read back. Each step polls until its
// window shows up or goes away, and fails after a timeout.
//
// Usage: win32_driver STEP...   where a STEP is one of
//   wait-window                 the main window is shown
//   wait-label ID               the label with this control id shows a text
//   wait-shown ID               the control with this id is shown
//   caption                     prints the window caption
//   text ID                     prints the text of the control with this id
//   key KEYS                    e.g. ctrl+s, tab, space, f10, right, down
//   click ID                    clicks the control with this id
//   await QUESTION              waits for the message box and checks its title and text
//   answer yes|no QUESTION      the same, then answers
//   message TEXT                waits for an OK message box, checks its text, presses OK
//   message-start TEXT          the same for a message that begins with the text
//   client                      prints the size of the window's client area in the game's own DPI
//                               terms: width height
//   dpi                         prints the window's DPI awareness (unaware, system or per-monitor)
//                               and its DPI
//   rect                        prints the window's place on the screen, in the display's pixels:
//                               left top width height
//   close                       asks the window to close and waits until it is gone
//   minimize                    minimises the window and waits until it is, and in the background
//   hide                        hides the window as another program may, and waits until it is
//   state                       prints "minimized" or "restored", then "foreground" or "background"
//   wait-front                  the window is shown, restored and in the foreground
//   windows                     prints how many game windows are shown
//   hold-folder PATH            holds the save folder as a running copy does, but with no window,
//                               prints "held" and waits to be killed
// and, for a setup program's dialog (the one shown top-level dialog, of any program):
//   dialog-wait ID TEXT         its button with this id says the text and may be clicked
//   dialog-click ID             clicks its button with this id
//   dialog-texts PROBE          prints each shown label's and button's text on a line of its own,
//                               after "cut" when it does not fit its control, "boxes" when its font
//                               lacks a glyph of it, or "whole" (measured in the dialog's process
//                               by the library PROBE, text_probe.dll)
#include "base/wide_text_win32.h"
#include "window/win32/controls.h"
#include "window/win32/window_copy_guard.h"
#include "window/win32/window_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace ponipuramu;

namespace {
constexpr const wchar_t* dialogClass = L"#32770";
constexpr auto timeout = std::chrono::seconds(60);
constexpr auto pollInterval = std::chrono::milliseconds(50);

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "win32_driver: %s\n", why.c_str());
    std::fflush(stderr);
    ExitProcess(1);
}

void print(const std::wstring& text)
{
    const std::string utf8 = utf8Text(text) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written,
              nullptr);
}

// Polls until the condition holds; fails with the reason after the timeout.
void waitFor(const std::function<bool()>& condition, const std::string& what)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            fail("timed out waiting for " + what);
        std::this_thread::sleep_for(pollInterval);
    }
}

HWND form()
{
    HWND window = FindWindowW(formClass, nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

HWND requireForm()
{
    HWND window = form();
    if (!window)
        fail("the game's window is not shown");
    return window;
}

struct ControlSearch {
    int id;
    HWND found;
};

BOOL CALLBACK matchControl(HWND child, LPARAM data)
{
    auto* search = reinterpret_cast<ControlSearch*>(data);
    if (GetDlgCtrlID(child) != search->id)
        return TRUE;
    search->found = child;
    return FALSE;
}

HWND controlOf(HWND root, int id)
{
    ControlSearch search{id, nullptr};
    EnumChildWindows(root, matchControl, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        fail("no control with id " + std::to_string(id));
    return search.found;
}

// The message box the game shows, owned by its window.
HWND messageBox()
{
    HWND owner = FindWindowW(formClass, nullptr);
    for (HWND dialog = FindWindowExW(nullptr, nullptr, dialogClass, nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, dialogClass, nullptr))
        if (IsWindowVisible(dialog) && GetWindow(dialog, GW_OWNER) == owner)
            return dialog;
    return nullptr;
}

void bringToFront(HWND window)
{
    SetForegroundWindow(window);
    waitFor([&] { return GetForegroundWindow() == window; }, "the window to come to the front");
}

void send(std::vector<INPUT> inputs)
{
    if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
        fail("SendInput was refused");
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

WORD keyCode(const std::string& name)
{
    if (name == "ctrl")
        return VK_CONTROL;
    if (name == "shift")
        return VK_SHIFT;
    if (name == "tab")
        return VK_TAB;
    if (name == "space")
        return VK_SPACE;
    if (name == "enter")
        return VK_RETURN;
    if (name == "f10")
        return VK_F10;
    if (name == "right")
        return VK_RIGHT;
    if (name == "down")
        return VK_DOWN;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    fail("unknown key " + name);
}

// Presses the keys of "ctrl+s" in order and lets them go in the reverse order.
void pressKeys(const std::string& combination)
{
    std::vector<WORD> keys;
    std::size_t start = 0;
    for (std::size_t plus; (plus = combination.find('+', start)) != std::string::npos; start = plus + 1)
        keys.push_back(keyCode(combination.substr(start, plus - start)));
    keys.push_back(keyCode(combination.substr(start)));
    std::vector<INPUT> inputs;
    for (WORD key : keys)
        inputs.push_back(keyInput(key, false));
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        inputs.push_back(keyInput(*key, true));
    send(inputs);
}

// Clicks the middle of a rectangle on the screen.
void clickAt(const RECT& box)
{
    const int x = (box.left + box.right) / 2;
    const int y = (box.top + box.bottom) / 2;
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT down = move;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    INPUT up = move;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    send({move, down, up});
}

RECT screenRect(HWND window)
{
    RECT box;
    GetWindowRect(window, &box);
    return box;
}

// Both versions of per-monitor awareness are "per-monitor": Wine reports a window's as version 1
// whichever the program declared.
std::wstring awarenessName(DPI_AWARENESS_CONTEXT awareness)
{
    switch (GetAwarenessFromDpiAwarenessContext(awareness)) {
    case DPI_AWARENESS_UNAWARE:
        return L"unaware";
    case DPI_AWARENESS_SYSTEM_AWARE:
        return L"system";
    case DPI_AWARENESS_PER_MONITOR_AWARE:
        return L"per-monitor";
    default:
        return L"invalid";
    }
}

std::wstring messageText(HWND dialog)
{
    // The message box's text is the static control with id 0xFFFF.
    return windowText(GetDlgItem(dialog, 0xFFFF));
}

// Waits for the message box, checks its title and its text (whole, or only how it begins).
HWND awaitMessageBox(const std::wstring& expected, bool whole = true)
{
    HWND dialog = nullptr;
    waitFor([&] { return (dialog = messageBox()) != nullptr; }, "a message box");
    if (windowText(dialog) != L"ぽにぷらむ")
        fail("message box title is " + utf8Text(windowText(dialog)));
    const std::wstring text = messageText(dialog);
    if (whole ? text != expected : !text.starts_with(expected))
        fail("message box says " + utf8Text(text));
    return dialog;
}

void awaitClosed(HWND dialog)
{
    waitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, "the message box to close");
}

void answer(const std::string& choice, const std::wstring& question)
{
    HWND dialog = awaitMessageBox(question);
    if (!GetDlgItem(dialog, IDYES) || !GetDlgItem(dialog, IDNO) || GetDlgItem(dialog, IDCANCEL))
        fail("the question has other buttons than Yes and No");
    bringToFront(dialog);
    if (choice == "yes")
        pressKeys("enter"); // Yes must be the default button
    else if (choice == "no")
        clickAt(screenRect(GetDlgItem(dialog, IDNO)));
    else
        fail("answer yes or no, not " + choice);
    awaitClosed(dialog);
}

// The one shown top-level dialog: a setup program's window, whose pages are dialogs inside it.
HWND setupDialog()
{
    for (HWND dialog = FindWindowExW(nullptr, nullptr, dialogClass, nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, dialogClass, nullptr))
        if (IsWindowVisible(dialog))
            return dialog;
    return nullptr;
}

HWND requireSetupDialog()
{
    HWND dialog = nullptr;
    waitFor([&] { return (dialog = setupDialog()) != nullptr; }, "a setup dialog");
    return dialog;
}

// Runs the probe's report in the setup program's process, where its controls' fonts live: the
// probe library is loaded there by a thread of its own, then its report is called by another,
// at the same offset from the library's start as in this process.
void reportTextsOf(HWND dialog, const std::wstring& probe, const std::wstring& report)
{
    DWORD id = 0;
    GetWindowThreadProcessId(dialog, &id);
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
    if (!process)
        fail("cannot open the setup program's process");
    const auto runThere = [&](LPTHREAD_START_ROUTINE start, const std::wstring& argument) {
        const SIZE_T size = (argument.size() + 1) * sizeof(wchar_t);
        void* copy = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!copy || !WriteProcessMemory(process, copy, argument.c_str(), size, nullptr))
            fail("cannot write into the setup program's process");
        HANDLE thread = CreateRemoteThread(process, nullptr, 0, start, copy, 0, nullptr);
        if (!thread || WaitForSingleObject(thread, 60000) != WAIT_OBJECT_0)
            fail("the thread in the setup program's process did not end");
        DWORD result = 0;
        GetExitCodeThread(thread, &result);
        CloseHandle(thread);
        VirtualFreeEx(process, copy, 0, MEM_RELEASE);
        return result;
    };
    HMODULE here = LoadLibraryW(probe.c_str());
    const auto entry = reinterpret_cast<const char*>(GetProcAddress(here, "reportTexts"));
    if (!entry)
        fail("no probe library at " + utf8Text(probe));
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    const DWORD there = runThere(load, probe); // a 32-bit process: the handle is its address
    if (!there)
        fail("the setup program's process did not load the probe library");
    const auto report_there = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(there + static_cast<DWORD>(entry - reinterpret_cast<const char*>(here))));
    if (runThere(report_there, report) != 0)
        fail("the probe could not write its report");
    CloseHandle(process);
}

std::wstring next(int& index, int count, wchar_t** argv)
{
    if (index >= count)
        fail("a step lacks its argument");
    return argv[index++];
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Places on the screen in the display's own pixels, as a screenshot takes them: to a program
    // that declares no DPI awareness, Wine 10 (as Windows) shows every window scaled to 96 dpi.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    for (int index = 1; index < argc;) {
        const std::string step = utf8Text(argv[index++]);
        if (step == "wait-window") {
            waitFor([] { return form() != nullptr; }, "the game's window");
        } else if (step == "wait-label") {
            HWND label = controlOf(requireForm(), std::stoi(next(index, argc, argv)));
            waitFor([&] { return !windowText(label).empty(); }, "the label's text");
        } else if (step == "wait-shown") {
            HWND shown = controlOf(requireForm(), std::stoi(next(index, argc, argv)));
            waitFor([&] { return IsWindowVisible(shown) != FALSE; }, "the control to be shown");
        } else if (step == "caption") {
            print(windowText(requireForm()));
        } else if (step == "text") {
            print(windowText(controlOf(requireForm(), std::stoi(next(index, argc, argv)))));
        } else if (step == "key") {
            const std::string keys = utf8Text(next(index, argc, argv));
            bringToFront(requireForm());
            pressKeys(keys);
        } else if (step == "click") {
            HWND control = controlOf(requireForm(), std::stoi(next(index, argc, argv)));
            bringToFront(requireForm());
            clickAt(screenRect(control));

        } else if (step == "await") {
            awaitMessageBox(next(index, argc, argv));
        } else if (step == "answer") {
            const std::string choice = utf8Text(next(index, argc, argv));
            answer(choice, next(index, argc, argv));
        } else if (step == "message" || step == "message-start") {
            HWND dialog = awaitMessageBox(next(index, argc, argv), step == "message");
            bringToFront(dialog);
            pressKeys("enter");
            awaitClosed(dialog);
        } else if (step == "client") {
            // Read as the game reads it: a game that declared no DPI awareness gets its 96-dpi
            // size, even where Wine or Windows stretches its window to the display's DPI.
            HWND window = requireForm();
            const DPI_AWARENESS_CONTEXT own =
                SetThreadDpiAwarenessContext(GetWindowDpiAwarenessContext(window));
            RECT box;
            GetClientRect(window, &box);
            SetThreadDpiAwarenessContext(own);
            print(std::to_wstring(box.right) + L" " + std::to_wstring(box.bottom));
        } else if (step == "dpi") {
            HWND window = requireForm();
            print(awarenessName(GetWindowDpiAwarenessContext(window)) + L" " +
                  std::to_wstring(GetDpiForWindow(window)));
        } else if (step == "rect") {
            RECT box;
            GetWindowRect(requireForm(), &box);
            print(std::to_wstring(box.left) + L" " + std::to_wstring(box.top) + L" " +
                  std::to_wstring(box.right - box.left) + L" " + std::to_wstring(box.bottom - box.top));
        } else if (step == "minimize") {
            HWND window = requireForm();
            ShowWindow(window, SW_MINIMIZE);
            waitFor([&] { return IsIconic(window) != FALSE; }, "the window to be minimised");
            // With no other window to take it, the minimised window would stay in the foreground.
            SetForegroundWindow(GetDesktopWindow());
            waitFor([&] { return GetForegroundWindow() != window; }, "the window to leave the foreground");
        } else if (step == "hide") {
            HWND window = requireForm();
            ShowWindow(window, SW_HIDE);
            waitFor([&] { return IsWindowVisible(window) == FALSE; }, "the window to be hidden");
        } else if (step == "state") {
            HWND window = requireForm();
            print(std::wstring(IsIconic(window) ? L"minimized" : L"restored") +
                  (GetForegroundWindow() == window ? L" foreground" : L" background"));
        } else if (step == "wait-front") {
            waitFor(
                [] {
                    HWND window = form();
                    return window && !IsIconic(window) && GetForegroundWindow() == window;
                },
                "the window to be shown and restored in the foreground");
        } else if (step == "windows") {
            int count = 0;
            for (HWND window = FindWindowExW(nullptr, nullptr, formClass, nullptr); window;
                 window = FindWindowExW(nullptr, window, formClass, nullptr))
                count += IsWindowVisible(window) ? 1 : 0;
            print(std::to_wstring(count));
        } else if (step == "hold-folder") {
            const WindowCopyGuard holder(next(index, argc, argv));
            if (holder.lock() != CopyGuard::Lock::Taken)
                fail("the folder is held already");
            print(L"held");
            Sleep(INFINITE);
        } else if (step == "dialog-wait") {
            const int id = std::stoi(next(index, argc, argv));
            const std::wstring text = next(index, argc, argv);
            waitFor(
                [&] {
                    HWND button = GetDlgItem(requireSetupDialog(), id);
                    return button && IsWindowEnabled(button) && windowText(button) == text;
                },
                "the button " + std::to_string(id) + " to say " + utf8Text(text));
        } else if (step == "dialog-click") {
            HWND dialog = requireSetupDialog();
            HWND button = GetDlgItem(dialog, std::stoi(next(index, argc, argv)));
            if (!button)
                fail("the dialog has no such button");
            bringToFront(dialog);
            clickAt(screenRect(button));
        } else if (step == "dialog-texts") {
            const std::wstring probe = next(index, argc, argv);
            wchar_t folder[MAX_PATH] = {}, report[MAX_PATH] = {};
            GetTempPathW(MAX_PATH, folder);
            GetTempFileNameW(folder, L"txt", 0, report);
            reportTextsOf(requireSetupDialog(), probe, report);
            HANDLE file =
                CreateFileW(report, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            std::string lines(GetFileSize(file, nullptr), '\0');
            DWORD read = 0;
            ReadFile(file, lines.data(), static_cast<DWORD>(lines.size()), &read, nullptr);
            CloseHandle(file);
            DeleteFileW(report);
            DWORD written = 0;
            WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), lines.data(), read, &written, nullptr);
        } else if (step == "close") {
            HWND window = requireForm();
            PostMessageW(window, WM_CLOSE, 0, 0);
            waitFor([&] { return !IsWindow(window); }, "the window to close");
        } else {
            fail("unknown step " + step);
        }
    }
    return 0;
}
