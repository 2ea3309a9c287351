#include "application.h"

#include "window/form1_controls.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

void prepareApplication()
{
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/ponipuramu/icon.png"));
}

void showMessageAlone(const std::string& message)
{
    QMessageBox box(QMessageBox::NoIcon, productName, QString::fromStdString(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
