#include "application.h"
#include "close_on_signals.h"
#include "form1_window.h"
#include "game_places.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    const GameFolders folders = lookUpGameFolders();
    if (!folders.error.empty()) {
        // Never the current folder instead: that would be another program's save file.
        showMessageAlone(folders.error);
        return 1;
    }
    Form1Window window(folders);
    window.start();
    // Only now: before start-up has read the save file there is nothing to save.
    closeOnSignals(window);
    const int status = app.exec();
    // A pet lost at closing must not look like a clean end to whoever started the program.
    return window.form().finalSaveFailed() ? 1 : status;
}
