#include "save_when_display_lost.h"

#include "form1_window.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace ponipuramu {

namespace {

std::atomic<Form1Window*> watched = nullptr;
QtMessageHandler previousHandler = nullptr;
std::once_flag saving;

// The Wayland platform reports the broken connection from its reading thread and from the main
// thread, and either may end the program: the first saves, and the other waits for that save
// before it goes on to end the program.
void saveNow()
{
    std::call_once(saving, [] {
        if (Form1Window* window = watched.exchange(nullptr))
            window->unloadWithoutDisplay();
    });
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler)
        previousHandler(type, context, text);
    // The Wayland platform's last words before it ends the program without exit handlers.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The Wayland connection")))
        saveNow();
}

} // namespace

SaveWhenDisplayLost::SaveWhenDisplayLost(Form1Window& window)
{
    watched = &window;
    // Once a process: exit handlers cannot be removed, so the handler finds no window once this
    // object is gone.
    [[maybe_unused]] static const bool registered = std::atexit(saveNow) == 0;
    previousHandler = qInstallMessageHandler(onMessage);
}

SaveWhenDisplayLost::~SaveWhenDisplayLost()
{
    watched = nullptr;
    qInstallMessageHandler(previousHandler);
}

} // namespace ponipuramu
