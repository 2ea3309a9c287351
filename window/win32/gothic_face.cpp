/*
 * Asks GDI whether a font face is installed with the Japanese character set, and keeps the chosen
 * face's name for the whole run.
 */
#include "gothic_face.h"

#include "base/wide_text_win32.h"
#include "window/description/styles.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ponipuramu {

namespace {

int CALLBACK foundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

} // namespace

bool installedWithShiftJis(const char* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    const std::wstring name = wideText(face);
    // LF_FACESIZE counts the closing null, so 31 characters is the longest name that fits.
    if (name.size() >= LF_FACESIZE)
        return false;
    name.copy(wanted.lfFaceName, name.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, foundFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

const std::wstring& gothicFace()
{
    // Chosen at the first call; a font installed later is not noticed until the next start.
    static const std::wstring face = [] {
        const char* chosen = chooseGothic(installedWithShiftJis);
        return chosen ? wideText(chosen) : std::wstring();
    }();
    return face;
}

} // namespace ponipuramu
