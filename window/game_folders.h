#pragma once

#include <filesystem>
#include <string>

namespace ponipuramu {

// A folder as a backend found it, or why it could not (in Japanese, naming what it asked).
struct FoundFolder {
    std::filesystem::path path;
    std::string error; // empty when found
};

// The two folders the game works in, or why they cannot be told.
struct GameFolders {
    std::filesystem::path pictures; // holds kelo/
    std::filesystem::path save;     // holds data.brizel; made when missing
    std::string error;              // in Japanese; empty when both are known
};

// A portable folder: the pictures and the save file beside the program.
inline GameFolders portableFolders(const std::filesystem::path& programFolder)
{
    return {programFolder, programFolder, {}};
}

// The marker file that only the installer lays beside the program.
constexpr const char* installedMarker = "installed.txt";

// A portable folder (kelo/ beside the program and no installer's marker) keeps everything
// beside the program. An installed program reads its pictures from kelo/ beside it, or else
// from installedData (relative to the program folder), and keeps the save file in the
// player's data home under "ponipuramu". The data home is needed only when installed.
GameFolders findGameFolders(const FoundFolder& program, const std::filesystem::path& installedData,
                            const FoundFolder& dataHome);

// Makes the save folder when it is missing; a message naming it when that cannot be done.
std::string makeSaveFolder(const std::filesystem::path& folder);

} // namespace ponipuramu
