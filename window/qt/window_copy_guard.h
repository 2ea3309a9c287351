#pragma once

#include "window/system/copy_guard_posix.h"

#include <filesystem>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace ponipuramu {

// The copy guard with the game's window, which keeps one running copy on each save folder, on
// Linux: the system's lock, and the window that later starts bring to the front.
class WindowCopyGuard final : public CopyGuardPosix {
  public:
    explicit WindowCopyGuard(const std::filesystem::path& saveFolder);
    ~WindowCopyGuard() override;

    // For the first copy: every later start brings this window to the front, and the marks are
    // laid again whenever they are removed.
    void raiseOnRequest(QWidget& window);

  private:
    void answerRequests(QWidget& window);

    std::unique_ptr<QSocketNotifier> requests_;
    std::unique_ptr<QSocketNotifier> markChanges_;
};

} // namespace ponipuramu
