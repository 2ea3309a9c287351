#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>
#include <string>

namespace ponipuramu {

// One running copy of the game for each save folder. The first start holds a named mutex made
// from the folder's path and marks its window with a property of that name; a later start finds
// the marked window, brings it to the front and ends without touching the save file.
class SingleInstance {
  public:
    explicit SingleInstance(const std::filesystem::path& saveFolder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // False when another running copy holds the save folder.
    bool isFirst() const { return first_; }
    // For a later start: brings the running copy's window to the front, restored if minimised;
    // false when it cannot.
    bool raiseRunningCopy() const;
    // For the first copy: the window that later starts bring to the front.
    void markWindow(HWND window) const;

  private:
    std::wstring name_;
    HANDLE mutex_ = nullptr;
    bool first_ = true;
};

} // namespace ponipuramu
