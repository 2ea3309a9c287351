#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include "wide_text.h"
#endif

// A path as UTF-8 text for the player's messages.
inline std::string pathText(const std::filesystem::path& path)
{
#ifdef _WIN32
    return utf8Text(path.native());
#else
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
#endif
}
