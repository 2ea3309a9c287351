/*
 * Turns Windows errors and the C library's codes into UTF-8 text and Error records. Each code
 * carries its origin because the numberings differ: 17 is EEXIST in one and ERROR_NOT_SAME_DEVICE
 * in the other.
 */
#include "result.h"
#include "wide_text_win32.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

namespace ponipuramu {

SystemCode codeOf(const std::error_code& error)
{
    // The C library's own codes come as generic ones; everything else is Windows'.
    if (error.category() == std::generic_category())
        return posixCode(error.value());
    return windowsCode(static_cast<unsigned long>(error.value()));
}

// The one way a Windows error is written: the system's own words (which an HRESULT has too),
// or its number where the system has none.
std::string systemText(SystemCode code)
{
    if (code.of == SystemCode::Of::Posix)
        return std::generic_category().message(static_cast<int>(code.value));
    // An HRESULT such as 0x80070005 is negative as a 32-bit long; the cast restores its unsigned
    // bits.
    const auto error = static_cast<DWORD>(code.value);
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast and the
    // LocalFree below. Inserts such as %1 stay as written, since no arguments are passed for them.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        char number[32];
        std::snprintf(number, sizeof number, "Windows error 0x%08lx", static_cast<unsigned long>(error));
        return number;
    }
    std::wstring words(text, length);
    LocalFree(text);
    // System messages usually end in a line break, which would split the sentence they are put
    // into.
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' '))
        words.pop_back();
    return utf8Text(words);
}

Error systemError(const char* call, SystemCode code, std::filesystem::path path)
{
    Error::Kind kind = Error::Kind::Failed;
    if (code.of == SystemCode::Of::Windows) {
        switch (static_cast<DWORD>(code.value)) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            kind = Error::Kind::Missing;
            break;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            kind = Error::Kind::Taken;
            break;
        default:
            break;
        }
    }
    return {.kind = kind, .call = call, .code = code, .path = std::move(path)};
}

Error lastSystemError(const char* call, std::filesystem::path path)
{
    // Any later Windows call may overwrite the last error, so call this straight after the
    // failure.
    return systemError(call, windowsCode(GetLastError()), std::move(path));
}

} // namespace ponipuramu
