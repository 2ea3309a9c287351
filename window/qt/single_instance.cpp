#include "single_instance.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

namespace ponipuramu {

namespace {

// True when something of the game is in front now: a copy whose window is gone or hidden (its
// close under way) cannot show it, and the later start must say that the game is running.
bool bringToFront(QWidget& window)
{
    // Start-up shows the window only after it has read the save file, whose message may be up.
    if (window.isVisible()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    // An open question or message stays in front of its window.
    QWidget* box = QApplication::activeModalWidget();
    if (box) {
        box->raise();
        box->activateWindow();
    }
    return window.isVisible() || box;
}

} // namespace

// Made and ended here, where the notifier is a whole type.
SingleInstance::SingleInstance(const std::filesystem::path& saveFolder) : RunningCopyLock(saveFolder) {}
SingleInstance::~SingleInstance() = default;

void SingleInstance::raiseOnRequest(QWidget& window)
{
    answerRequests(window);
    if (markChanges() < 0)
        return;
    // Heard from the event loop, so that an idle tick looks at no file.
    markChanges_ = std::make_unique<QSocketNotifier>(markChanges(), QSocketNotifier::Read);
    QObject::connect(markChanges_.get(), &QSocketNotifier::activated, &window, [this, &window] {
        if (mendMarks())
            answerRequests(window);
    });
}

void SingleInstance::answerRequests(QWidget& window)
{
    // The old socket's notifier goes first: a descriptor has one notifier.
    requests_.reset();
    if (requests() < 0)
        return;
    requests_ = std::make_unique<QSocketNotifier>(requests(), QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, &window,
                     [this, &window] { answerLaterStarts([&window] { return bringToFront(window); }); });
}

} // namespace ponipuramu
