#pragma once

#include <filesystem>
#include <string>

// A path as UTF-8 text for the player's messages.
inline std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}
