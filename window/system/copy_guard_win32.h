#pragma once

#include "base/owned_win32.h"
#include "window/commands/copy_guard.h"

#include <filesystem>
#include <string>

namespace ponipuramu {

// The system's half of the copy guard on Windows: the first start holds a named mutex made
// from the identity of the folder that holds the save file (its volume's serial number and its
// file ID, the same for every spelling of its path), which goes with the process. The backend
// adds the channel: it marks its window with the lock's name, and a later start finds the marked
// window and brings it to the front, without touching the save file.
class CopyGuardWin32 : public CopyGuard {
  public:
    explicit CopyGuardWin32(const std::filesystem::path& saveFolder);
    CopyGuardWin32(const CopyGuardWin32&) = delete;
    CopyGuardWin32& operator=(const CopyGuardWin32&) = delete;

    Lock lock() const override { return lock_; }
    Error whyUnavailable() const override { return why_; }

  protected:
    // The lock's name, the same for every start of this session on the folder.
    const std::wstring& name() const { return name_; }

  private:
    Lock lock_ = Lock::Unavailable;
    Error why_;
    std::wstring name_;
    OwnedHandle mutex_;
};

} // namespace ponipuramu
