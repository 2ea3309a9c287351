/*
 * Lays the pet's pictures out as a labelled grid. cellAt turns a row and column into the top left
 * corner of a cell, and the headings as well as the pictures are placed from it, so a change to
 * the spacing constants moves them together. drawContactSheet fills the sheet and writes the
 * headings, then hands the pictures to drawCell.
 */
#include "contact_sheet.h"

#include <QPainter>

namespace ponipuramu::art {

namespace {
constexpr int thumb = 128;
constexpr int gap = 10;
constexpr int label = 20;
constexpr int rowHeader = 70;
constexpr int columnHeader = 86;
constexpr int columns = 6;
constexpr int rows = 11; // ages 0 to 9, then dead and ending

QPoint cellAt(int row, int column)
{
    // The step down includes the label strip: row 1, column 2 starts at 70 + 2 * 138 = 346 across
    // and 86 + 158 = 244 down.
    return {rowHeader + column * (thumb + gap), columnHeader + row * (thumb + label + gap)};
}

void drawCell(QPainter& painter, QPoint at, const SheetPicture& picture)
{
    painter.drawImage(QRect(at, QSize(thumb, thumb)), picture.image);
    painter.setPen(QColor(0x90, 0x88, 0xa0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(at, QSize(thumb - 1, thumb - 1)));
    painter.setPen(QColor(0x30, 0x28, 0x40));
    painter.drawText(QRect(at + QPoint(0, thumb), QSize(thumb, label)), Qt::AlignCenter, picture.name);
}
} // namespace

QImage drawContactSheet(const std::vector<SheetFrame>& frames, const SheetPicture& dead,
                        const SheetPicture& end)
{
    QImage sheet(rowHeader + columns * (thumb + gap), columnHeader + rows * (thumb + label + gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xf7, 0xf2));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(20);

    painter.setFont(bold);
    painter.setPen(QColor(0x30, 0x28, 0x40));
    painter.drawText(QRect(gap, 8, sheet.width(), 28), Qt::AlignLeft | Qt::AlignVCenter,
                     "ponipuramu: kelo pictures");
    painter.setFont(font);
    const char* const shapes[] = {"shape 0: no culture", "shape 1: ordinary", "shape 2: cultured"};
    for (int shape = 0; shape < 3; ++shape) {
        // A shape spans two columns, so its heading starts at column 0, 2 or 4. It sits 46 above
        // the first row, with the frame captions between it and the pictures.
        const QPoint at = cellAt(0, shape * 2) - QPoint(0, 46);
        painter.drawText(QRect(at, QSize(2 * thumb + gap, 22)), Qt::AlignCenter, shapes[shape]);
        for (int frame = 0; frame < 2; ++frame) {
            const QPoint cell = cellAt(0, shape * 2 + frame) - QPoint(0, 24);
            painter.drawText(QRect(cell, QSize(thumb, 20)), Qt::AlignCenter, QString("frame %1").arg(frame));
        }
    }
    for (int age = 0; age < 10; ++age) {
        const QPoint at = cellAt(age, 0) - QPoint(rowHeader, 0);
        painter.drawText(QRect(at, QSize(rowHeader, thumb)), Qt::AlignCenter, QString("age %1").arg(age));
    }
    for (const SheetFrame& frame : frames) {
        // Shape 1, frame 1 goes to column 3. The frame must be 0 or 1, since a 2 would land in the
        // next shape's columns. A combination missing from the list leaves its cell blank.
        drawCell(painter, cellAt(frame.figure.age, frame.figure.shape * 2 + frame.figure.frame),
                 frame.picture);
    }
    drawCell(painter, cellAt(10, 0), dead);
    drawCell(painter, cellAt(10, 1), end);
    return sheet;
}

} // namespace ponipuramu::art
