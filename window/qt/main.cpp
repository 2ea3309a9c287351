#include "application.h"
#include "close_on_signals.h"
#include "form1_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    Form1Window window(QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath());
    window.start();
    // Only now: before start-up has read the save file there is nothing to save.
    closeOnSignals(window);
    const int status = app.exec();
    // A pet lost at closing must not look like a clean end to whoever started the program.
    return window.form().finalSaveFailed() ? 1 : status;
}
