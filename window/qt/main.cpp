#include "application.h"
#include "close_on_signals.h"
#include "form1_window.h"
#include "single_instance.h"
#include "window/already_running.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    const std::filesystem::path folder =
        QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath();
    // Before the window: a second copy must not read the save file, let alone write it.
    SingleInstance instance(folder);
    if (!instance.isFirst()) {
        if (!instance.raiseRunningCopy())
            showMessageBox(QString::fromStdString(alreadyRunningMessage(folder)));
        return 0;
    }
    Form1Window window(folder);
    instance.raiseOnRequest(window);
    window.start();
    // Only now: before start-up has read the save file there is nothing to save.
    closeOnSignals(window);
    return app.exec();
}
