#include "codepage.h"
#include "shift_jis_encoder.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <climits>

namespace {
constexpr UINT shiftJisCodePage = 932;

// Both directions pass through UTF-16, the system's own text. An empty text converts to an
// empty text: the API reports a zero length as a failure.
std::optional<std::wstring> toWide(UINT codePage, std::string_view text)
{
    if (text.empty())
        return std::wstring{};
    if (text.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

std::optional<std::string> fromWide(UINT codePage, const std::wstring& wide)
{
    if (wide.empty())
        return std::string{};
    const int size = static_cast<int>(wide.size());
    // UTF-8 takes neither the flag nor the default character; for code page 932 they make an
    // unmappable character fail instead of turning into "?" or a look-alike.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;
    const int length =
        WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultOut);
    if (length == 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, usedDefaultOut);
    return text;
}
} // namespace

std::optional<std::string> encodeShiftJis(std::string_view utf8)
{
    const auto wide = toWide(CP_UTF8, utf8);
    return wide ? fromWide(shiftJisCodePage, *wide) : std::nullopt;
}

std::optional<std::string> shiftJisToUtf8(std::string_view shiftJis)
{
    const auto wide = toWide(shiftJisCodePage, shiftJis);
    return wide ? fromWide(CP_UTF8, *wide) : std::nullopt;
}
