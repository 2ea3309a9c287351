#pragma once

#include "window/commands/game_folders.h"

namespace ponipuramu {

// Where this program lies and where the player's data home is, on Linux: the program file from
// /proc/self/exe as bytes, the data home from XDG_DATA_HOME or ~/.local/share.
Expected<GameFolders> lookUpGameFolders();

} // namespace ponipuramu
