#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ponipuramu {

// The picture files and their folder, watched through inotify: asking whether anything changed
// is one read of the watch's descriptor, which touches no file.
class FolderWatch {
  public:
    FolderWatch() = default;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Watches the files, the folders that hold them and those folders' names in their parents,
    // instead of what it watched before (see PictureCache); false with the reason when it cannot.
    bool watch(const std::vector<std::filesystem::path>& files, std::string& reason);
    // Whether anything watched changed since the last call; it never blocks.
    bool changed();

  private:
    struct Parent {
        int watch;
        std::string folderName; // the only entry of the parent that counts
    };

    void close();

    int descriptor_ = -1;
    std::vector<Parent> parents_;
};

} // namespace ponipuramu
