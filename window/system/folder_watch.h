#pragma once

#include "base/result.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace ponipuramu {

// The picture files and their folders, watched by the system (inotify on Linux, change
// notifications on Windows): asking whether anything changed touches no file and never blocks.
class FolderWatch {
  public:
    FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Watches the files (on Windows through their folders, where a file's change is the folder's),
    // the folders that hold them and those folders' names in their parents, instead of what it
    // watched before (see PictureCache); why not when it cannot.
    Expected<> watch(const std::vector<std::filesystem::path>& files);
    // Whether anything watched changed since the last call.
    bool changed();

  private:
    struct Watched; // what the system watches for us, none when nothing is watched
    std::unique_ptr<Watched> watched_;
};

} // namespace ponipuramu
