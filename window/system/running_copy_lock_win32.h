#pragma once

#include "base/owned_win32.h"
#include "window/commands/single_instance.h"

#include <filesystem>
#include <string>

namespace ponipuramu {

// The system's half of the one-copy guard on Windows: the first start holds a named mutex made
// from the identity of the folder that holds the save file (its volume's serial number and its
// file ID, the same for every spelling of its path), which goes with the process. The backend
// adds the channel: it marks its window with the lock's name, and a later start finds the marked
// window and brings it to the front, without touching the save file.
class RunningCopyLock : public RunningCopyGuard {
  public:
    explicit RunningCopyLock(const std::filesystem::path& saveFolder);
    RunningCopyLock(const RunningCopyLock&) = delete;
    RunningCopyLock& operator=(const RunningCopyLock&) = delete;

    Lock lock() const override { return lock_; }
    std::string whyUnavailable() const override { return why_; }

  protected:
    // The lock's name, the same for every start of this session on the folder.
    const std::wstring& name() const { return name_; }

  private:
    Lock lock_ = Lock::Unavailable;
    std::string why_;
    std::wstring name_;
    OwnedHandle mutex_;
};

} // namespace ponipuramu
