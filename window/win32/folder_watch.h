#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ponipuramu {

// The picture files' folder, watched through change notifications: asking whether anything
// changed is a wait that returns at once and touches no file.
class FolderWatch {
  public:
    FolderWatch() = default;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Watches the folders that hold the files (a file's own change is a change in its folder)
    // and those folders' names in their parents, instead of what it watched before (see
    // PictureCache); false with the reason when it cannot.
    bool watch(const std::vector<std::filesystem::path>& files, std::string& reason);
    // Whether anything watched changed since the last call; it never blocks.
    bool changed();

  private:
    void close();

    std::vector<HANDLE> notices_;
};

} // namespace ponipuramu
