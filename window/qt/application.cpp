#include "application.h"

#include "window/captions.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace ponipuramu {

void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void prepareApplication()
{
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/ponipuramu/icon.png"));
    // The desktop entry's name, whatever the program file is called: Wayland's app id and the
    // class of X11's WM_CLASS, by which docks tie the window to its launcher and icon.
    QCoreApplication::setApplicationName("ponipuramu");
    QGuiApplication::setDesktopFileName("ponipuramu");
}

void showMessageBox(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, productName, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ponipuramu
