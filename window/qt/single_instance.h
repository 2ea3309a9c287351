#pragma once

#include "window/commands/single_instance.h"

#include <filesystem>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

namespace ponipuramu {

// One running copy of the game for each save folder, on Linux. The marks lie in the player's own
// runtime folder ($XDG_RUNTIME_DIR, which only the player may enter): a file named from the
// identity of the folder that holds the save file, whose flock the first start holds and the
// kernel drops when the process ends, and beside it the socket that copy listens on. A later
// start finds the lock held and asks through the socket for the window, without touching the save
// file. Nothing another user, a backup job or the save folder's file system does can take either.
class SingleInstance final : public RunningCopyGuard {
  public:
    explicit SingleInstance(const std::filesystem::path& saveFolder);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Lock lock() const override { return lock_; }
    std::string whyUnavailable() const override { return why_; }
    bool askToRaise(std::chrono::milliseconds wait) override;
    // For the first copy: every later start brings this window to the front.
    void raiseOnRequest(QWidget& window);

  private:
    void answerLaterStarts(QWidget& window);
    // Where the runtime folder's file of that name is reached, by the descriptor held.
    std::string inRuntimeFolder(const std::string& name) const;

    Lock lock_ = Lock::Unavailable;
    std::string why_;
    std::string name_;
    int runtime_ = -1;  // the runtime folder, held so that its marks are reached wherever it lies
    int lockFile_ = -1; // open as long as the copy runs: its flock is the lock
    int listener_ = -1; // the socket later starts ask on, for the copy that took the lock
    std::unique_ptr<QSocketNotifier> requests_;
};

} // namespace ponipuramu
