#include "codepage.h"
#include "shift_jis_encoder.h"
#include "base/wide_text_win32.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <climits>

namespace ponipuramu {

namespace {
constexpr UINT shiftJisCodePage = 932;
}

// Both directions pass through UTF-16, the system's own text. An empty text converts to an
// empty text: the API reports a zero length as a failure. The flag and the default character
// make an unmappable character fail instead of turning into "?" or a look-alike; so does a
// byte that is not UTF-8, which the UTF-8 side turns into U+FFFD.
std::optional<std::string> encodeShiftJis(std::string_view utf8)
{
    const std::wstring wide = wideText(utf8);
    if (wide.empty())
        return utf8.empty() ? std::optional<std::string>(std::string{}) : std::nullopt;
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(shiftJisCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                           0, nullptr, &usedDefault);
    if (length == 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(shiftJisCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, text.data(), length,
                        nullptr, &usedDefault);
    return text;
}

std::optional<std::string> shiftJisToUtf8(std::string_view shiftJis)
{
    if (shiftJis.empty())
        return std::string{};
    if (shiftJis.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(shiftJis.size());
    const int length =
        MultiByteToWideChar(shiftJisCodePage, MB_ERR_INVALID_CHARS, shiftJis.data(), size, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(shiftJisCodePage, MB_ERR_INVALID_CHARS, shiftJis.data(), size, wide.data(), length);
    return utf8Text(wide);
}

} // namespace ponipuramu
