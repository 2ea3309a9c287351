#include "application.h"

#include <QApplication>
#include <QIcon>

void prepareApplication()
{
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/ponipuramu/icon.png"));
}
