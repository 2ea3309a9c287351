#pragma once

#include "window/commands/single_instance.h"

#include <filesystem>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

namespace ponipuramu {

// One running copy of the game for each save folder, on Linux. The first start holds an flock on
// the folder that holds the save file, which the kernel drops when the process ends, and listens on
// a socket in the abstract namespace named from that folder's identity; a later start finds the
// lock held and asks through the socket for the window, without touching the save file.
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

    Lock lock_ = Lock::Unavailable;
    std::string why_;
    std::string name_;
    int folder_ = -1;   // the folder, open as long as the copy runs: its flock is the lock
    int listener_ = -1; // the socket later starts ask on, for the copy that took the lock
    std::unique_ptr<QSocketNotifier> requests_;
};

} // namespace ponipuramu
