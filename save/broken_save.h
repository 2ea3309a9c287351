#pragma once

#include "save_file.h"

#include <filesystem>

// Where a save file that could not be read is kept for the player to rescue.
std::filesystem::path brokenSavePath(const std::filesystem::path& programFolder);

// Moves the save file to brokenSavePath, replacing an older one, so that no later save
// overwrites it.
FileOutcome moveBrokenSaveAside(const std::filesystem::path& programFolder);
