#include "application.h"

#include "window/captions.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace ponipuramu {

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
