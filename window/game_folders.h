#pragma once

#include "pet/pictures.h"
#include "save/result.h"

#include <filesystem>
#include <string>

namespace ponipuramu {

// A folder as a backend found it, or why it could not (in Japanese, naming what it asked).
using FoundFolder = Expected<std::filesystem::path>;

// The two folders the game works in.
struct GameFolders {
    std::filesystem::path pictures; // holds kelo/
    std::filesystem::path save;     // holds data.brizel; made when missing
};

// A portable folder: the pictures and the save file beside the program.
inline GameFolders portableFolders(const std::filesystem::path& programFolder)
{
    return {programFolder, programFolder};
}

// The picture folder that GameFolders::pictures holds.
std::filesystem::path pictureFolder(const GameFolders& folders);

// The file of a picture in the picture folder, named from the picture's numbers only, never from
// text the player typed.
std::filesystem::path pictureFile(const std::filesystem::path& pictureFolder, const PetPicture& picture);

// Whether the two pictures are shown from the same file.
bool sameFile(const PetPicture& a, const PetPicture& b);

// The marker file that only the installer lays beside the program.
constexpr const char* installedMarker = "installed.txt";

// A portable folder (kelo/ beside the program and no installer's marker) keeps everything
// beside the program. An installed program reads its pictures from kelo/ beside it, or else
// from installedData (relative to the program folder), and keeps the save file in the
// player's data home under "ponipuramu". The data home is needed only when installed. The error
// is the first folder's that could not be found.
Expected<GameFolders> findGameFolders(const FoundFolder& program, const std::filesystem::path& installedData,
                                      const FoundFolder& dataHome);

// What a backend says when it cannot find the program's folder or the player's data home, with
// the system's reason.
Error programFolderNotFound(const std::string& why);
Error dataHomeNotFound(const std::string& why);

// Makes the save folder when it is missing; the error names it when that cannot be done.
Expected<> makeSaveFolder(const std::filesystem::path& folder);

} // namespace ponipuramu
