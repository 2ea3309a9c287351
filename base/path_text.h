#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include "wide_text_win32.h"
#endif

namespace ponipuramu {

// A path as UTF-8 text for the player's messages. On Linux the bytes pass as they are (the
// toolkit shows a byte that is no UTF-8 as a replacement character); on Windows a lone surrogate
// in a name, which has no UTF-8, becomes U+FFFD.
inline std::string pathText(const std::filesystem::path& path)
{
#ifdef _WIN32
    return utf8Text(path.native());
#else
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
#endif
}

} // namespace ponipuramu
