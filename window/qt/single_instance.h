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

    // For the first copy: every later start brings this window to the front.
    void raiseOnRequest(QWidget& window);

  private:
    std::unique_ptr<QSocketNotifier> requests_;
};

} // namespace ponipuramu
