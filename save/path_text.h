#pragma once

#include <filesystem>
#include <string>

// A path as UTF-8 text for the player's messages. On Linux the bytes pass as they are (the
// toolkit shows a byte that is no UTF-8 as a replacement character); a Windows name may hold a
// lone surrogate, which has no UTF-8 and would make the conversion throw, so it becomes U+FFFD.
inline std::string pathText(const std::filesystem::path& path)
{
#ifdef _WIN32
    std::wstring wide = path.native();
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const bool high = wide[i] >= 0xD800 && wide[i] < 0xDC00;
        const bool low = wide[i] >= 0xDC00 && wide[i] < 0xE000;
        if (high && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000)
            ++i;
        else if (high || low)
            wide[i] = 0xFFFD;
    }
    const std::u8string text = std::filesystem::path(wide).u8string();
#else
    const std::u8string text = path.u8string();
#endif
    return {text.begin(), text.end()};
}
