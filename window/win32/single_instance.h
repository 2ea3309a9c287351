#pragma once

#include "save/owned_handle.h"
#include "window/commands/single_instance.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <filesystem>
#include <string>

namespace ponipuramu {

// One running copy of the game for each save folder, on Windows. The first start holds a named
// mutex made from the identity of the folder that holds the save file (its volume's serial number
// and its file ID, the same for every spelling of its path), which goes with the process, and marks
// its window with a property of that name; a later start finds the marked window and brings it to
// the front, without touching the save file.
class SingleInstance final : public RunningCopyGuard {
  public:
    explicit SingleInstance(const std::filesystem::path& saveFolder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Lock lock() const override { return lock_; }
    std::string whyUnavailable() const override { return why_; }
    // Restores the running copy's window if minimised and brings it to the front.
    bool askToRaise(std::chrono::milliseconds wait) override;
    // For the first copy: the window that later starts bring to the front.
    void markWindow(HWND window) const;

  private:
    Lock lock_ = Lock::Unavailable;
    std::string why_;
    std::wstring name_;
    OwnedHandle mutex_;
};

} // namespace ponipuramu
