/*
 * Draws the pet's face as vector shapes and packs it into a Windows icon file. drawFace paints at
 * a requested size; drawLargeIcon returns the result as it is, while drawIcon maps the 32 by 32
 * version onto the fixed palette. writeIconFile takes such an indexed image, builds the whole file
 * in memory and writes it in one go. Palette entry 0 is the transparent colour, and the file's
 * mask follows from it.
 */
#include "icon_file.h"

#include "body_parts.h"

#include <QFile>
#include <QPainter>

#include <array>
#include <cstdint>
#include <limits>

namespace ponipuramu::art {

namespace {
constexpr int iconSize = 32;
constexpr int paletteSize = 16;

const QColor eye(0x24, 0x16, 0x26);
const QColor cheek(0xff, 0x7f, 0xa4);
const QColor mouth(0x7a, 0x1f, 0x3d);
const QColor tongue(0xf0, 0x6f, 0x8f);
const QColor leaf(0x6c, 0xbf, 0x5a);
const QColor leafLine(0x2f, 0x6b, 0x2c);

// Every colour the face may use, the transparent one first; antialiased edges fall onto the
// nearest of them. The in-between tones keep the shading smooth.
const Colours& colours = ordinaryColours;
// An entry's position is the pixel value stored in the icon, so entry 0 has to stay transparent,
// and 16 entries are the most that 4 bits can address.
const std::array<QRgb, paletteSize> palette{qRgba(0, 0, 0, 0),
                                            colours.outline.rgb(),
                                            qRgb(0x8e, 0x3e, 0x78),
                                            colours.shade.rgb(),
                                            qRgb(0xcc, 0x73, 0xaf),
                                            colours.base.rgb(),
                                            qRgb(0xf0, 0xaa, 0xd6),
                                            colours.light.rgb(),
                                            colours.belly.rgb(),
                                            eye.rgb(),
                                            qRgb(0xff, 0xff, 0xff),
                                            cheek.rgb(),
                                            mouth.rgb(),
                                            tongue.rgb(),
                                            leaf.rgb(),
                                            leafLine.rgb()};

// The face is drawn on a 32 by 32 grid and scaled as a drawing, so that every size is drawn
// afresh rather than enlarged from pixels.
QImage drawFace(int size)
{
    QImage face(size, size, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing as double keeps the fraction: size 48 scales by 1.5, where whole numbers would give
    // 1.
    painter.scale(size / double(iconSize), size / double(iconSize));

    // The stem comes before the head, which then covers its lower end: the stem starts at y 7.5
    // and the head's top is at 6.5.
    painter.setPen(outlinePen(leafLine, 1.8));
    painter.drawLine(QPointF(16, 7.5), QPointF(16.5, 2.5));
    painter.save();
    painter.translate(17, 3.5);
    painter.rotate(60);
    painter.setPen(outlinePen(leafLine, 1.0));
    painter.setBrush(leaf);
    painter.drawEllipse(QPointF(0, -3.2), 2.0, 3.4);
    painter.restore();

    QPainterPath head;
    head.moveTo(16, 6.5);
    head.cubicTo(26, 6.5, 31, 12, 31, 19);
    head.cubicTo(31, 27, 25, 31, 16, 31);
    head.cubicTo(7, 31, 1, 27, 1, 19);
    head.cubicTo(1, 12, 6, 6.5, 16, 6.5);
    QRadialGradient shading(QPointF(11, 12), 22);
    shading.setColorAt(0, colours.light);
    shading.setColorAt(0.5, colours.base);
    shading.setColorAt(1, colours.shade);
    painter.setPen(outlinePen(colours.outline, 1.4));
    painter.setBrush(shading);
    painter.drawPath(head);

    painter.setPen(Qt::NoPen);
    painter.setBrush(cheek);
    painter.drawEllipse(QPointF(6.5, 22), 2.4, 1.5);
    painter.drawEllipse(QPointF(25.5, 22), 2.4, 1.5);
    for (double x : {10.5, 21.5}) {
        painter.setBrush(eye);
        painter.drawEllipse(QPointF(x, 18), 2.3, 3.2);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x + 0.8, 16.6), 1.0, 1.0);
    }
    QPainterPath grin;
    grin.moveTo(12.5, 23);
    grin.lineTo(19.5, 23);
    grin.cubicTo(19, 28, 13, 28, 12.5, 23);
    painter.setBrush(mouth);
    painter.drawPath(grin);
    // The tongue reaches down to y 28.8 but the grin ends at 26.75, so the clip cuts it to the
    // mouth. The clip stays set, so anything drawn after this would be cut as well.
    painter.setClipPath(grin);
    painter.setBrush(tongue);
    painter.drawEllipse(QPointF(16, 27), 2.6, 1.8);
    return face;
}

int nearestColour(QRgb pixel)
{
    // Entry 0 is left out of the search: it is stored as black, and a dark pixel matched to it
    // would become a hole in the face.
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 1; index < paletteSize; ++index) {
        const int dr = qRed(pixel) - qRed(palette[index]);
        const int dg = qGreen(pixel) - qGreen(palette[index]);
        const int db = qBlue(pixel) - qBlue(palette[index]);
        // A squared distance weighted by channel, green counting most. It can reach 9 * 255 * 255
        // = 585225, which fits an int. On a tie the lower index stays.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

void putWord(QByteArray& out, std::uint16_t value)
{
    // Icon files store numbers low byte first: 744 is 0x02E8 and goes out as E8 02.
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>(value >> 8));
}

void putLong(QByteArray& out, std::uint32_t value)
{
    putWord(out, static_cast<std::uint16_t>(value & 0xffff));
    putWord(out, static_cast<std::uint16_t>(value >> 16));
}
} // namespace

QImage drawIcon()
{
    const QImage face = drawFace(iconSize);
    QImage icon(iconSize, iconSize, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const QRgb pixel = face.pixel(x, y);
            // The palette has no half transparent colours, so the soft edge is cut at alpha 110: a
            // pixel at 109 becomes transparent, one at 110 takes the nearest solid colour.
            icon.setPixel(x, y, qAlpha(pixel) < 110 ? 0 : nearestColour(pixel));
        }
    }
    return icon;
}

QImage drawLargeIcon(int size)
{
    // No palette is applied here, so edges stay soft. The size has to be positive, because an
    // empty QImage cannot be painted on.
    return drawFace(size);
}

bool writeIconFile(const QImage& icon, const QString& path)
{
    const int width = icon.width();
    const int height = icon.height();
    // Rows are padded to whole units of 4 bytes. At width 32 a colour row takes 16 bytes and a
    // mask row 4, so the image data comes to 40 + 64 + 20 * 32 = 744 bytes.
    const int xorRow = (width * 4 + 31) / 32 * 4;
    const int andRow = (width + 31) / 32 * 4;
    const std::uint32_t imageBytes = 40 + paletteSize * 4 + (xorRow + andRow) * height;
    QByteArray out;
    // ICONDIR: reserved, type 1 (icon), one image.
    putWord(out, 0);
    putWord(out, 1);
    putWord(out, 1);
    // ICONDIRENTRY.
    out.append(static_cast<char>(width));
    out.append(static_cast<char>(height));
    out.append(static_cast<char>(paletteSize));
    out.append('\0');
    putWord(out, 1);
    putWord(out, 4);
    putLong(out, imageBytes);
    putLong(out, 6 + 16);
    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask together.
    putLong(out, 40);
    putLong(out, static_cast<std::uint32_t>(width));
    putLong(out, static_cast<std::uint32_t>(height * 2));
    putWord(out, 1);
    putWord(out, 4);
    putLong(out, 0);
    putLong(out, static_cast<std::uint32_t>((xorRow + andRow) * height));
    putLong(out, 0);
    putLong(out, 0);
    putLong(out, paletteSize);
    putLong(out, 0);
    for (int index = 0; index < paletteSize; ++index) {
        const QRgb colour = index < icon.colorCount() ? icon.color(index) : 0;
        const bool transparent = qAlpha(colour) == 0;
        // The order is blue, green, red and a zero. The transparent entry goes out as black
        // because masked pixels are combined with the screen by XOR, and black leaves the screen
        // unchanged.
        out.append(static_cast<char>(transparent ? 0 : qBlue(colour)));
        out.append(static_cast<char>(transparent ? 0 : qGreen(colour)));
        out.append(static_cast<char>(transparent ? 0 : qRed(colour)));
        out.append('\0');
    }
    // Both bitmaps run from the bottom row up; the left pixel of a byte is its high nibble or bit.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(xorRow, '\0');
        for (int x = 0; x < width; ++x) {
            // Pixel 4 goes into the high half of byte 2 and pixel 5 into its low half. An index
            // has to be below 16, or it would spill out of its half.
            row[x / 2] = static_cast<char>(row[x / 2] | (icon.pixelIndex(x, y) << (x % 2 == 0 ? 4 : 0)));
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(andRow, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(icon.color(icon.pixelIndex(x, y))) == 0) {
                // A set bit lets the background show: pixel 10 sets 0x80 >> 2 = 0x20 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace ponipuramu::art
