#pragma once

#include "base/result.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace ponipuramu {

// A folder as the file system knows it, whatever path names it: the device (on Windows the
// volume's serial number) and the file's number on it.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
};

// The name under which the running copy on a folder answers the later starts of one user: the
// same for every path to the folder, and plain enough for a file name, a mutex and a window property.
[[nodiscard]] std::string copyGuardName(const FolderIdentity& folder, std::uint64_t user);

// How long a later start waits for the running copy to answer before it says the game is running.
inline constexpr std::chrono::milliseconds runningCopyAnswerTime{5000};

// What a backend gives the guard of a save folder: a lock that the system drops when the process
// ends, however it ends, that only the player's own starts can take, named from the folder that
// really holds the save file, and the channel to the copy that holds it.
class CopyGuard {
  public:
    enum class Lock { Taken, HeldByRunningCopy, Unavailable };

    virtual ~CopyGuard() = default;

    // What this start's attempt at the lock came to.
    [[nodiscard]] virtual Lock lock() const = 0;
    // For Unavailable: which folder and what the system said.
    [[nodiscard]] virtual Error whyUnavailable() const = 0;
    // Asks the running copy to bring its window to the front; true once it has answered, false
    // when it has not within the wait.
    [[nodiscard]] virtual bool askToRaise(std::chrono::milliseconds wait) = 0;
};

enum class StartOnFolder { Play, RunningCopyRaised, RunningCopySilent };

// Whether this start plays, or ends because a running copy holds the folder (the backend then
// shows the already-running box when that copy was silent). Where no lock can be taken the game
// is played without one and standard error says why, once.
[[nodiscard]] StartOnFolder startOnFolder(CopyGuard& guard);

} // namespace ponipuramu
