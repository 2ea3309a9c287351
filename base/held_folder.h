#pragma once

#include <filesystem>
#include <memory>

namespace ponipuramu {

// A folder of the game's (the save folder, the folder of the pictures' folder), held from the
// moment it is first opened, so that every file of it is read and written in that very folder,
// never in another one made at its old path. On Linux the game keeps a descriptor of the folder
// and reaches its files through it, so a folder moved or renamed while the game runs is still
// the one read and written, and one removed meanwhile gets nothing. On Windows it keeps a handle
// that shares no deletion, so the folder cannot be moved, renamed or removed while the game runs.
class HeldFolder {
  public:
    // Opens the folder when it exists; a missing one is only named until it is made and opened
    // anew. Tests and tools name a folder by its path alone.
    HeldFolder(std::filesystem::path path);

    // The folder's path when it was opened: the one messages name.
    const std::filesystem::path& path() const { return path_; }
    bool held() const { return held_ != nullptr; }
    // Where the file of that name inside the folder is reached now.
    std::filesystem::path at(const std::filesystem::path& name) const;
    // A path that at() gave, as messages name it, under path().
    std::filesystem::path shown(const std::filesystem::path& reached) const;
    // True when the held folder has been removed since it was opened.
    bool vanished() const;

  private:
    struct Held;
    std::filesystem::path path_;
    std::filesystem::path reached_; // what at() names its files under
    std::shared_ptr<const Held> held_;
};

} // namespace ponipuramu
