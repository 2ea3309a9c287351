#include "control_style.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>

namespace ponipuramu {

namespace {

QColor colour(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

// Only an installed family is asked for: for one that is not, Qt has fontconfig sort every font
// by how well it would stand in, which cost the start a tenth of its work.
const char* gothicFamily()
{
    static const char* const family =
        chooseGothic([](const char* face) { return QFontDatabase::hasFamily(face); });
    return family;
}

void applyStyle(QWidget& widget, ControlStyle style)
{
    const StyleParts parts = styleParts(style);
    widget.setFont(gothic(parts.font));
    if (style == ControlStyle::PinkButton) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Button, colour(pinkFace));
        widget.setPalette(palette);
    }
    auto* label = qobject_cast<QLabel*>(&widget);
    if (!label)
        return;
    // A pet's name is shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    if (style == ControlStyle::Picture) {
        label->setScaledContents(true);
        return;
    }
    label->setAlignment((parts.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (parts.white)
        fill(*label, white);
    if (parts.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    if (parts.blackText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
}

} // namespace

// Qt's high-DPI scaling turns device-independent pixels into the screen's.
QRect pixels(TwipsRect rect)
{
    const PixelRect box = pixelRect(rect, standardDpi);
    return {box.left, box.top, box.width, box.height};
}

QFont gothic(FontKind kind)
{
    QFont font;
    if (const char* family = gothicFamily())
        font.setFamily(family);
    font.setPointSizeF(fontPoints(kind));
    font.setBold(kind == FontKind::LargeBold);
    return font;
}

void fill(QWidget& widget, Rgb rgb)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour(rgb));
    widget.setPalette(palette);
}

void setUpControl(QWidget& control, const ControlRow& entry)
{
    control.setObjectName(entry.name);
    control.setGeometry(pixels(entry.rect));
    applyStyle(control, entry.style);
}

} // namespace ponipuramu
