#pragma once

#include "window/system/running_copy_lock_posix.h"

#include <filesystem>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace ponipuramu {

// One running copy of the game for each save folder, on Linux: the system's lock, and the window
// that later starts bring to the front.
class SingleInstance final : public RunningCopyLock {
  public:
    explicit SingleInstance(const std::filesystem::path& saveFolder);
    ~SingleInstance() override;

    // For the first copy: every later start brings this window to the front, and the marks are
    // laid again whenever they are removed.
    void raiseOnRequest(QWidget& window);

  private:
    void answerRequests(QWidget& window);

    std::unique_ptr<QSocketNotifier> requests_;
    std::unique_ptr<QSocketNotifier> markChanges_;
};

} // namespace ponipuramu
