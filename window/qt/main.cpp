#include "application.h"
#include "close_on_signals.h"
#include "close_when_destroyed.h"
#include "form1_window.h"
#include "window/system/game_places.h"
#include "save_when_display_lost.h"
#include "single_instance.h"
#include "window/commands/start_up.h"

#include <QApplication>
#include <QString>

#include <optional>

using namespace ponipuramu;

namespace {
int endBeforeWindow(const EndBeforeWindow& end)
{
    if (!end.message.empty())
        showMessageBox(QString::fromStdString(end.message));
    return end.status;
}
} // namespace

int main(int argc, char* argv[])
{
    prepareEnvironment();
    QApplication app(argc, argv);
    prepareApplication();
    const Expected<GameFolders> found = lookUpGameFolders();
    if (const std::optional<EndBeforeWindow> end = prepareFolders(found))
        return endBeforeWindow(*end);
    const GameFolders& folders = *found;
    SingleInstance instance(folders.save);
    if (const std::optional<EndBeforeWindow> end = keepOutSecondCopy(instance, folders.save))
        return endBeforeWindow(*end);
    Form1Window window(folders);
    instance.raiseOnRequest(window);
    window.start();
    // Only now: before start-up has read the save file there is nothing to save.
    closeOnSignals(window);
    closeWhenDestroyed(window);
    const SaveWhenDisplayLost saveWhenDisplayLost(window);
    const int status = app.exec();
    // A pet lost at closing must not look like a clean end to whoever started the program.
    return window.form().finalSaveFailed() ? 1 : status;
}
