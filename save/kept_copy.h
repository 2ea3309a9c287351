#pragma once

#include "save_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ponipuramu {

// Copies of the save file kept for the player take numbered names beside it: number 1 is
// <save file><kind>, then <kind>.2, <kind>.3, ... up to keptCopyNames.
inline constexpr int keptCopyNames = 99;
std::filesystem::path keptCopyPath(const std::filesystem::path& saveFolder, const char* kind, int number = 1);

// The first of those names where nothing lies (a link to nowhere counts as something), so that
// no copy replaces an earlier one; none when every name is taken.
std::optional<int> firstFreeKeptCopy(const SaveFolder& saveFolder, const char* kind);
// Why no copy could be kept when firstFreeKeptCopy finds none, for the player's message.
std::string everyKeptCopyNameTaken(const std::filesystem::path& saveFolder, const char* kind);

} // namespace ponipuramu
