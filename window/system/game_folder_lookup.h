#pragma once

#include "window/commands/game_folders.h"

namespace ponipuramu {

// Where this program lies and where the player's data home is, for the game's folders: on Linux
// the program file from /proc/self/exe as bytes and the data home from XDG_DATA_HOME or
// ~/.local/share; on Windows the program file by its wide path and the player's roaming
// application data, %APPDATA%.
Expected<GameFolders> lookUpGameFolders();

} // namespace ponipuramu
