#pragma once

#include "pet/pictures.h"
#include "base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace ponipuramu {

// A folder as a backend found it, or why it could not.
using FoundFolder = Expected<std::filesystem::path>;

struct GameFolders {
    std::filesystem::path pictures; // holds the picture folder
    std::filesystem::path save;     // holds data.brizel; made when missing
};

// A portable folder: the pictures and the save file beside the program.
inline GameFolders portableFolders(const std::filesystem::path& programFolder)
{
    return {programFolder, programFolder};
}

// What tells an installed program from a portable folder: what only the installation lays down
// (relative to the program's folder), and where it lays the pictures.
struct Installation {
    std::filesystem::path laidDown;
    std::filesystem::path pictures; // holds the picture folder
};

// The folder of the pictures, beside the program or where the installation laid it.
inline constexpr const char* pictureFolderName = "kelo";

// The picture folder that GameFolders::pictures holds.
std::filesystem::path pictureFolder(const GameFolders& folders);

// The file of a picture in the picture folder, named from the picture's numbers only, never from
// text the player typed.
std::filesystem::path pictureFile(const std::filesystem::path& pictureFolder, const PetPicture& picture);

// Whether the two pictures are shown from the same file.
bool sameFile(const PetPicture& a, const PetPicture& b);

// No picture of the game comes near these; a file beyond them is refused before it is decoded.
constexpr std::uint64_t maxPictureBytes = std::uint64_t{16} * 1024 * 1024;
constexpr int maxPictureSide = 4096;

// The marker file that only the Windows installer lays beside the program.
constexpr const char* installedMarker = "installed.txt";

// An installed program reads its pictures where the installation laid them and keeps the save
// file in the player's data home under "ponipuramu". Anything else is a portable folder, which
// keeps everything beside the program, even when its kelo/ is gone. The data home is needed only
// when installed. The error is the first folder's that could not be found.
Expected<GameFolders> findGameFolders(const FoundFolder& program, const Installation& installation,
                                      const FoundFolder& dataHome);

// The player's data home on Linux from the values of XDG_DATA_HOME and HOME (null when unset):
// XDG_DATA_HOME when it is absolute, or else ~/.local/share, as the XDG rules say. A relative
// HOME is not used, as it would name a folder under wherever the game was started; one that is
// a file or a link to nothing, or an XDG_DATA_HOME that is, is named as what it is.
FoundFolder xdgDataHome(const char* xdgDataHome, const char* home);

// What a backend says when it cannot find the program's folder or the player's data home, for
// the system's failure.
Error programFolderNotFound(Error why);
Error dataHomeNotFound(Error why);

// Makes the save folder when it is missing; the error names it when that cannot be done.
Expected<> makeSaveFolder(const std::filesystem::path& folder);

} // namespace ponipuramu
