#pragma once

#include <filesystem>
#include <memory>

namespace ponipuramu {

// The names of what the game keeps in its save folder, fixed since the players' folders hold them.
namespace saveFolderNames {
inline constexpr const char* saveFile = "data.brizel";
// A save file that could not be read is moved to <save file><broken>, then <broken>.2, .3, ...
inline constexpr const char* broken = ".broken";
// A version of the save file that another writer left, which a save would have replaced unseen,
// is kept as <save file><other>, then <other>.2, .3, ...
inline constexpr const char* other = ".other";
// A save's own temporary file is <file><temporary>.<process>.<random>; older versions used
// <file><temporary> alone.
inline constexpr const char* temporary = ".tmp";
inline constexpr const char* windowPlace = "window.place";
} // namespace saveFolderNames

// The folder that holds the save file, held from the moment it is first opened, so that every
// file of it is read and written in that very folder, never in another one made at its old path.
// On Linux the game keeps a descriptor of the folder and reaches its files through it, so a
// folder moved or renamed while the game runs still gets its saves, and one removed meanwhile
// gets none. On Windows it keeps a handle that shares no deletion, so the folder cannot be moved,
// renamed or removed while the game runs.
class SaveFolder {
  public:
    // Opens the folder when it exists; a missing one is only named until it is made and opened
    // anew. Tests and tools name a folder by its path alone.
    SaveFolder(std::filesystem::path path);

    // The folder's path when it was opened: the one messages name.
    const std::filesystem::path& path() const { return path_; }
    bool held() const { return held_ != nullptr; }
    // Where the file of that name inside the folder is reached now.
    std::filesystem::path place(const std::filesystem::path& name) const;
    // A place of place() as messages name it, under path().
    std::filesystem::path shown(const std::filesystem::path& place) const;
    // True when the held folder has been removed since it was opened.
    bool vanished() const;

  private:
    struct Held;
    std::filesystem::path path_;
    std::filesystem::path reached_; // what place() names its files under
    std::shared_ptr<const Held> held_;
};

} // namespace ponipuramu
