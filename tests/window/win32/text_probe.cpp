// Loaded into a setup program's process by win32_driver, since a control's font can be measured
// only in the process that made it: reports, for every shown label and button of that process's
// top-level dialogs, whether its text fits the control by its own font's extents and whether
// that font has a glyph for each of its characters.
#include "base/wide_text_win32.h"
#include "window/win32/window_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ponipuramu;

namespace {

bool isTextControl(HWND control)
{
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (lstrcmpiW(kind, L"Static") == 0)
        return (style & SS_TYPEMASK) <= SS_RIGHT; // not a picture, frame or line
    return lstrcmpiW(kind, L"Button") == 0;
}

// "cut" when the text needs more room than the control has (a label's wrapped at its width, a
// button's on one line within its raised edge, a group box's along its top), "boxes" when the
// font lacks one of its glyphs, else "whole".
std::wstring verdict(HWND control)
{
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    const bool label = lstrcmpiW(kind, L"Static") == 0;
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const bool noPrefix = label && (style & SS_NOPREFIX);
    const bool groupBox = !label && (style & BS_TYPEMASK) == BS_GROUPBOX;
    const std::wstring text = windowText(control);
    std::wstring drawn = text; // the mnemonic marks are drawn as underlines
    if (!noPrefix)
        std::erase(drawn, L'&');

    RECT box;
    GetClientRect(control, &box);
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    std::vector<WORD> glyphs(drawn.size());
    GetGlyphIndicesW(dc, drawn.c_str(), static_cast<int>(drawn.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    const int room = label ? box.right : box.right - (groupBox ? 16 : 2 * GetSystemMetrics(SM_CXEDGE) + 4);
    RECT needed{0, 0, room, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_EXPANDTABS | (label ? DT_WORDBREAK : DT_SINGLELINE) |
                  (noPrefix ? DT_NOPREFIX : 0));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);

    if (std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) > 0)
        return L"boxes";
    // A line shows when its letters do (its ascent and descent), whatever its leading.
    const int lines = std::max<int>(1, static_cast<int>(needed.bottom / std::max<LONG>(1, metrics.tmHeight)));
    const int tall =
        (lines - 1) * metrics.tmHeight + metrics.tmAscent + metrics.tmDescent - metrics.tmInternalLeading;
    return needed.right > room || (!groupBox && tall > box.bottom) ? L"cut" : L"whole";
}

struct Found {
    std::vector<HWND> controls;
};

BOOL CALLBACK collectControl(HWND child, LPARAM data)
{
    if (IsWindowVisible(child) && !windowText(child).empty() && isTextControl(child))
        reinterpret_cast<Found*>(data)->controls.push_back(child);
    return TRUE;
}

BOOL CALLBACK collectDialog(HWND window, LPARAM data)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t kind[32] = {};
    GetClassNameW(window, kind, 32);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && lstrcmpW(kind, L"#32770") == 0)
        EnumChildWindows(window, collectControl, data);
    return TRUE;
}

} // namespace

// Writes "VERDICT TEXT" lines, UTF-8, to the file named by the argument (a wide string).
extern "C" __declspec(dllexport) DWORD WINAPI reportTexts(void* path)
{
    Found found;
    EnumWindows(collectDialog, reinterpret_cast<LPARAM>(&found));
    std::string report;
    for (HWND control : found.controls)
        report += utf8Text(verdict(control) + L" " + windowText(control)) + "\n";
    HANDLE file = CreateFileW(static_cast<const wchar_t*>(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
    CloseHandle(file);
    return wrote ? 0 : 1;
}
