#pragma once

#include "base/owned_descriptor_posix.h"
#include "window/commands/copy_guard.h"

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace ponipuramu {

// The system's half of the copy guard on Linux. The marks lie in the player's own runtime
// folder ($XDG_RUNTIME_DIR, which only the player may enter): a file named from the identity of
// the folder that holds the save file, whose flock the first start holds and the kernel drops
// when the process ends, and beside it the socket that copy listens on. A later start finds the
// lock held and asks through the socket for the window, without touching the save file. Nothing
// another user, a backup job or the save folder's file system does can take either; whatever
// else stands at their names is cleared, and the running copy lays them again when they are
// removed. The backend adds the window: it watches the socket and the marks, and brings the
// window to the front.
class CopyGuardPosix : public CopyGuard {
  public:
    explicit CopyGuardPosix(const std::filesystem::path& saveFolder);
    ~CopyGuardPosix() override;
    CopyGuardPosix(const CopyGuardPosix&) = delete;
    CopyGuardPosix& operator=(const CopyGuardPosix&) = delete;

    Lock lock() const override { return lock_; }
    Error whyUnavailable() const override { return why_; }
    bool askToRaise(std::chrono::milliseconds wait) override;

    // For the copy that took the lock: the socket later starts ask on, to be watched for reading;
    // negative when there is none.
    int requests() const { return listener_.get(); }
    // Answers every later start of this player waiting on the socket: bringToFront puts the game
    // in front and says whether anything of it is in front now, which the later start is told.
    void answerLaterStarts(const std::function<bool()>& bringToFront);

    // For the copy that took the lock: ready for reading once either mark was removed, moved or
    // replaced (the player, a clean-up of the runtime folder); negative when nothing watches them.
    int markChanges() const { return marksWatch_.get(); }
    // Lays again whichever mark is gone, so that later starts are still kept out and heard; true
    // when the socket is a new one, whose requests() are to be watched instead.
    bool mendMarks();

  private:
    // Takes the flock of the player's own file at the lock's name, laid there anew when anything
    // else stands there; the reason in why_ when it comes to Unavailable.
    Lock layLock();
    // Clears the lock's name of what is not the player's lock; false with the reason in why_.
    bool clearLockName(const std::string& name);
    // Listens at the socket's name, cleared first.
    void listen();
    void watchMarks();
    // Where the runtime folder's file of that name is reached, by the descriptor held.
    std::string inRuntimeFolder(const std::string& name) const;

    Lock lock_ = Lock::Unavailable;
    Error why_;
    std::string name_;
    OwnedDescriptor runtime_;     // the runtime folder, held so that its marks are reached wherever it lies
    OwnedDescriptor lockFile_;    // open as long as the copy runs: its flock is the lock
    OwnedDescriptor listener_;    // the socket later starts ask on, for the copy that took the lock
    struct stat socketFile_ = {}; // the file the listener is bound to, to know it at the socket's name
    OwnedDescriptor marksWatch_;  // inotify, on the marks' own files
};

} // namespace ponipuramu
