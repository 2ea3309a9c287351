#include "application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// The build embeds the icon drawn with the pictures when it has them.
constexpr auto iconResource = ":/ponipuramu/icon.png";

QIcon placeholderIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(255, 0, 255));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 192, 255));
    painter.drawEllipse(4, 6, 23, 21);
    return QIcon(pixmap);
}

} // namespace

void prepareApplication()
{
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QFile::exists(iconResource) ? QIcon(iconResource) : placeholderIcon());
}
