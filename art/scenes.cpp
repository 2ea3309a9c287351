/*
 * Paints the finished 256 by 256 pictures for the pet's frames, its death and its ending. Each
 * public function makes a white image, opens a painter on it, lays the background first and then
 * adds figures from back to front, since later strokes cover earlier ones. What the helpers share
 * is the painter, so its origin, pen and brush are the state to watch. drawGrave, drawGhost and
 * drawGraduate work from the picture's top left corner and leave the origin there again, though
 * the pen and brush may have changed.
 */
#include "scenes.h"

#include "accessories.h"
#include "body_parts.h"
#include "scenery.h"

namespace ponipuramu::art {

namespace {
// A new QImage holds undefined pixels, so the fill gives painting a known start. RGB32 keeps no
// transparency: translucent brushes blend into what is already there.
QImage blankPicture()
{
    QImage image(pictureSize, pictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void beginPainting(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawGrave(QPainter& painter)
{
    const QRectF stone(86, 132, 84, 100);
    QPainterPath shape;
    shape.moveTo(stone.left(), stone.bottom());
    shape.lineTo(stone.left(), stone.top() + 30);
    // Both control points lie at y 126 and both ends at y 162, so the arch peaks at 0.25 * 162 +
    // 0.75 * 126 = 135, a little below stone.top().
    shape.cubicTo(stone.left(), stone.top() - 6, stone.right(), stone.top() - 6, stone.right(),
                  stone.top() + 30);
    shape.lineTo(stone.right(), stone.bottom());
    shape.closeSubpath();
    QLinearGradient fill(stone.left(), 0, stone.right(), 0);
    fill.setColorAt(0, QColor(0xc4, 0xc4, 0xcc));
    fill.setColorAt(1, QColor(0x8a, 0x8a, 0x96));
    painter.setPen(outlinePen(QColor(0x2e, 0x2e, 0x38)));
    painter.setBrush(fill);
    painter.drawPath(shape);
    // The pet's little outline carved into the stone, and a line of letters under it.
    const Body carving{34, 32};
    painter.save();
    painter.translate(128, 188);
    painter.setPen(outlinePen(QColor(0x5a, 0x5a, 0x66), 2.6));
    painter.setBrush(QColor(0x7a, 0x7a, 0x86));
    painter.drawPath(bodyPath(carving));
    painter.restore();
    // restore() brought back the stone's pen and brush along with the origin, so the carving's pen
    // is set again.
    painter.setPen(outlinePen(QColor(0x5a, 0x5a, 0x66), 2.6));
    painter.drawLine(QPointF(106, 200), QPointF(150, 200));
    painter.drawLine(QPointF(112, 210), QPointF(144, 210));
    // A heap of earth and a white flower laid in front.
    painter.setPen(outlinePen(QColor(0x2a, 0x26, 0x24)));
    painter.setBrush(QColor(0x6a, 0x5c, 0x54));
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse, flat along y
    // 237. It hides the stone's lower edge at y 232.
    painter.drawChord(QRectF(64, 222, 128, 30), 0, 180 * 16);
    painter.setPen(outlinePen(QColor(0x2f, 0x4a, 0x2c), 2.2));
    painter.drawLine(QPointF(182, 234), QPointF(172, 214));
    painter.setPen(outlinePen(QColor(0x50, 0x50, 0x5a), 1.6));
    painter.setBrush(QColor(0xf4, 0xf4, 0xf8));
    // Petals 72 degrees apart close the circle. Each reaches 0.2 past the centre (5.2 - 5), so
    // they meet there, and the yellow dot drawn last covers the join.
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(171, 211);
        painter.rotate(i * 72);
        painter.drawEllipse(QPointF(0, -5), 3.2, 5.2);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe8, 0xd8, 0x6a));
    painter.drawEllipse(QPointF(171, 211), 2.4, 2.4);
}

// The pet's soul floating up: pale, with a wavy tail, a halo and little wings.
void drawGhost(QPainter& painter)
{
    painter.save();
    painter.translate(128, 122);
    const double w = 82;
    const double h = 78;
    const QColor line(0x4a, 0x4a, 0x62);
    // side mirrors the wing. Its inner ends, at 0.38 and 0.42 of w, lie within the body's half
    // width of 0.5, so the body painted afterwards overlaps them.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(side * 0.38 * w, -0.55 * h);
        wing.cubicTo(side * 0.9 * w, -1.0 * h, side * 0.95 * w, -0.5 * h, side * 0.42 * w, -0.35 * h);
        painter.setPen(outlinePen(line, 2.6));
        painter.setBrush(QColor(0xf6, 0xf6, 0xff, 230));
        painter.drawPath(wing);
        QPainterPath feathers;
        feathers.moveTo(side * 0.5 * w, -0.62 * h);
        feathers.quadTo(side * 0.66 * w, -0.62 * h, side * 0.74 * w, -0.7 * h);
        feathers.moveTo(side * 0.48 * w, -0.5 * h);
        feathers.quadTo(side * 0.62 * w, -0.5 * h, side * 0.7 * w, -0.56 * h);
        painter.setPen(outlinePen(QColor(0xa0, 0xa4, 0xc0), 1.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(feathers);
    }
    QPainterPath ghost;
    ghost.moveTo(-0.5 * w, -0.1 * h);
    ghost.lineTo(-0.5 * w, -0.55 * h);
    ghost.cubicTo(-0.5 * w, -1.15 * h, 0.5 * w, -1.15 * h, 0.5 * w, -0.55 * h);
    ghost.lineTo(0.5 * w, -0.1 * h);
    // The hem runs from right to left in waves of 0.25 * w: right is 41, 20.5, 0 and -20.5, and
    // the last wave ends at -41, the left side. Even waves bulge down, odd ones up.
    for (int bump = 0; bump < 4; ++bump) {
        const double right = 0.5 * w - bump * 0.25 * w;
        ghost.quadTo(right - 0.125 * w, bump % 2 == 0 ? 0.12 * h : -0.2 * h, right - 0.25 * w, -0.05 * h);
    }
    ghost.closeSubpath();
    QRadialGradient fill(QPointF(-0.15 * w, -0.7 * h), w);
    fill.setColorAt(0, QColor(0xff, 0xff, 0xff, 240));
    fill.setColorAt(1, QColor(0xc8, 0xcc, 0xe4, 220));
    painter.setPen(outlinePen(line));
    painter.setBrush(fill);
    painter.drawPath(ghost);
    const Body face{w, h * 0.95};
    painter.translate(0, -0.08 * h);
    const Colours ghostLook{Qt::white, Qt::white, Qt::white, Qt::white, line, QColor(0xf0, 0xa0, 0xb8, 110),
                            line};
    drawEyes(painter, face, ghostLook, EyeKind::Content);
    drawCheeks(painter, face, ghostLook, false);
    drawMouth(painter, face, ghostLook, MouthKind::Polite);
    painter.restore();

    // The halo above its head.
    painter.setBrush(Qt::NoBrush);
    // The origin is the corner again, and y 44 is the top of the head, 122 - 78. The thinner pale
    // ring over the dark one leaves a dark rim on both sides.
    painter.setPen(outlinePen(QColor(0x8a, 0x78, 0x30), 7));
    painter.drawEllipse(QPointF(128, 44), 26, 7);
    painter.setPen(outlinePen(QColor(0xfa, 0xe8, 0x8a), 4));
    painter.drawEllipse(QPointF(128, 44), 26, 7);
}

// Grown up at ten: the pet graduates, cap on its head and diploma held high.
void drawGraduate(QPainter& painter)
{
    const Colours& colours = ordinaryColours;
    const Body body{150, 146};
    painter.save();
    painter.translate(128, groundLine);
    drawShadow(painter, body.width, 10);
    // The shadow stays on the ground line; what follows is painted 10 higher.
    painter.translate(0, -10);
    drawFeet(painter, body, colours);
    drawBody(painter, body, colours);
    drawEyes(painter, body, colours, EyeKind::Happy);
    drawCheeks(painter, body, colours, true);
    drawMouth(painter, body, colours, MouthKind::Grin);
    drawMortarboard(painter, body);
    drawArm(painter, body, colours, -1, ArmPose::Up);
    // The diploma, rolled and tied with a red ribbon, in the raised right hand.
    painter.save();
    // 0.62 * 150 puts the roll 93 to the right of the pet's middle. It is drawn upright around its
    // own origin, and the rotation leans its top to the left.
    painter.translate(0.62 * body.width, -footRise(body) - 0.62 * body.height);
    painter.rotate(-35);
    painter.setPen(outlinePen(QColor(0x7a, 0x5a, 0x3a), 2.4));
    painter.setBrush(QColor(0xff, 0xf6, 0xdc));
    painter.drawRoundedRect(QRectF(-9, -34, 18, 58), 8, 8);
    painter.drawEllipse(QPointF(0, -30), 8, 4);
    painter.setPen(outlinePen(QColor(0x8a, 0x10, 0x28), 1.6));
    painter.setBrush(QColor(0xe0, 0x30, 0x50));
    painter.drawRect(QRectF(-9.5, -6, 19, 7));
    painter.drawPolygon(QPolygonF({QPointF(0, 1), QPointF(-7, 14), QPointF(-2, 12)}));
    painter.drawPolygon(QPolygonF({QPointF(0, 1), QPointF(7, 14), QPointF(2, 12)}));
    painter.restore();
    // This arm comes after the diploma so that it lies over the roll.
    drawArm(painter, body, colours, 1, ArmPose::Up);
    painter.restore();
}

} // namespace

QImage drawFramePicture(const Figure& figure)
{
    QImage image = blankPicture();
    QPainter painter(&image);
    beginPainting(painter);
    drawMeadow(painter);
    // The origin moves to (128, 226) after the meadow is painted, so the shift applies to the pet
    // alone.
    painter.translate(pictureSize / 2.0, groundLine);
    drawPet(painter, figure);
    return image;
}

QImage drawDeadPicture()
{
    QImage image = blankPicture();
    QPainter painter(&image);
    beginPainting(painter);
    drawNight(painter);
    drawGrave(painter);
    drawGhost(painter);
    return image;
}

QImage drawEndPicture()
{
    QImage image = blankPicture();
    QPainter painter(&image);
    beginPainting(painter);
    drawSunrise(painter);
    drawConfetti(painter, 20261220, 60);
    drawGraduate(painter);
    // These few pieces fall in front of the graduate, while the 60 above lie behind it.
    drawConfetti(painter, 7, 14);
    for (const QPointF& at : {QPointF(30, 150), QPointF(228, 160), QPointF(50, 30)}) {
        drawSparkle(painter, at, 9, QColor(0xff, 0xfa, 0xd8));
    }
    return image;
}

} // namespace ponipuramu::art
