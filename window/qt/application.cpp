#include "application.h"

#include "window/form1_controls.h"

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
}

void showMessageBox(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, productName, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace ponipuramu
