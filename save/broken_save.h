#pragma once

#include "save_file.h"

#include <filesystem>

namespace ponipuramu {

// The names under which save files that could not be read are kept for the player to rescue:
// number 1 is data.brizel.broken, then data.brizel.broken.2, data.brizel.broken.3, ...
std::filesystem::path brokenSavePath(const std::filesystem::path& saveFolder, int number = 1);

// Moves the save file to the first of those names not yet taken, so that no later save
// overwrites it and no rescue replaces an earlier one: where it went, as messages name it, or
// why it could not go (BrokenNotMoved), and so stays where no save may overwrite it.
Expected<std::filesystem::path> moveBrokenSaveAside(const HeldFolder& saveFolder);

} // namespace ponipuramu
