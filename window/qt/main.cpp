#include "application.h"
#include "close_on_signals.h"
#include "form1_window.h"
#include "game_places.h"
#include "single_instance.h"
#include "window/already_running.h"

#include <QApplication>

using namespace ponipuramu;

int main(int argc, char* argv[])
{
    prepareEnvironment();
    QApplication app(argc, argv);
    prepareApplication();
    const Expected<GameFolders> found = lookUpGameFolders();
    if (!found.ok()) {
        // Never the current folder instead: that would be another program's save file.
        showMessageBox(QString::fromStdString(found.error().message));
        return 1;
    }
    const GameFolders& folders = *found;
    // The lock lies beside the save file, so an installed game's data folder is made now; should
    // that fail, the first save says so.
    makeSaveFolder(folders.save);
    // Before the window: a second copy must not read the save file, let alone write it.
    SingleInstance instance(folders.save);
    if (!instance.isFirst()) {
        if (!instance.raiseRunningCopy())
            showMessageBox(QString::fromStdString(alreadyRunningMessage(folders.save)));
        return 0;
    }
    Form1Window window(folders);
    instance.raiseOnRequest(window);
    window.start();
    // Only now: before start-up has read the save file there is nothing to save.
    closeOnSignals(window);
    const int status = app.exec();
    // A pet lost at closing must not look like a clean end to whoever started the program.
    return window.form().finalSaveFailed() ? 1 : status;
}
