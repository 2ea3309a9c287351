/*
 * Paints three landscape backgrounds and a scatter of confetti. drawMeadow, drawNight and
 * drawSunrise begin with drawSky, which covers the whole square, and then work from far to near
 * through sun or moon, clouds and hills, so the order of calls decides what hides what. Positions
 * are fixed picture coordinates with y growing downward, so the painter should arrive unmoved.
 * drawConfetti paints over whatever is already there.
 */
#include "scenery.h"

#include "body_parts.h"

#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <numbers>

namespace ponipuramu::art {

namespace {
void drawSky(QPainter& painter, std::initializer_list<std::pair<double, QColor>> stops)
{
    // The stops are fractions of the height down to groundLine, not of the whole picture. Below
    // that line, and past the last stop given, the last colour carries on.
    QLinearGradient sky(0, 0, 0, groundLine);
    for (const auto& [at, colour] : stops) {
        sky.setColorAt(at, colour);
    }
    painter.fillRect(QRectF(0, 0, pictureSize, pictureSize), sky);
}

void drawCloud(QPainter& painter, QPointF centre, double size, const QColor& colour)
{
    QPainterPath cloud;
    cloud.addEllipse(centre + QPointF(-0.55 * size, 0.1 * size), 0.45 * size, 0.32 * size);
    cloud.addEllipse(centre + QPointF(0, -0.12 * size), 0.5 * size, 0.42 * size);
    cloud.addEllipse(centre + QPointF(0.55 * size, 0.08 * size), 0.42 * size, 0.3 * size);
    cloud.addRoundedRect(QRectF(centre + QPointF(-0.8 * size, 0), QSizeF(1.6 * size, 0.38 * size)),
                         0.18 * size, 0.18 * size);
    // This has to come before simplified(): under the default odd-even rule, places where two
    // puffs overlap would turn into holes.
    cloud.setFillRule(Qt::WindingFill);
    const QPainterPath simple = cloud.simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(112));
    // The darker copy sits slightly lower, 1.56 for a size of 26, and goes first, so that it shows
    // as a shaded underside.
    painter.drawPath(simple.translated(0, 0.06 * size));
    painter.setBrush(colour);
    painter.drawPath(simple);
}

// A hill whose top runs from the left edge through the middle to the right edge.
void drawHill(QPainter& painter, double edgeY, double middleY, const QColor& top, const QColor& bottom)
{
    QPainterPath hill;
    hill.moveTo(0, edgeY);
    // A quadratic curve reaches just halfway to its control point, so the control lies twice as
    // far from the edge height: edge 170 and middle 188 give 206, and (170 + 206) / 2 = 188. A
    // middleY larger than edgeY makes the top dip in the middle.
    hill.quadTo(pictureSize / 2.0, 2 * middleY - edgeY, pictureSize, edgeY);
    hill.lineTo(pictureSize, pictureSize);
    hill.lineTo(0, pictureSize);
    hill.closeSubpath();
    QLinearGradient fill(0, middleY, 0, pictureSize);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(hill);
}

void drawFlower(QPainter& painter, QPointF centre, const QColor& petals)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart. Their centres are about 3.8 from their neighbours and their
        // radius is 2.6, so they overlap into a closed ring.
        const double a = i * 2 * std::numbers::pi / 5;
        painter.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * 3.2, 2.6, 2.6);
    }
    painter.setBrush(QColor(0xf6, 0xc8, 0x3c));
    painter.drawEllipse(centre, 2.0, 2.0);
}

void drawGrassTuft(QPainter& painter, QPointF base, const QColor& colour)
{
    painter.setPen(outlinePen(colour, 1.8));
    painter.drawLine(base, base + QPointF(-4, -7));
    painter.drawLine(base, base + QPointF(0, -9));
    painter.drawLine(base, base + QPointF(4, -6));
}
} // namespace

void drawMeadow(QPainter& painter)
{
    drawSky(
        painter,
        {{0.0, QColor(0xb8, 0xdc, 0xfa)}, {0.55, QColor(0xde, 0xee, 0xfc)}, {1.0, QColor(0xfd, 0xe8, 0xf0)}});
    // A soft sun, high on the left.
    QRadialGradient glow(QPointF(34, 34), 34);
    glow.setColorAt(0, QColor(0xff, 0xf6, 0xc8));
    glow.setColorAt(0.45, QColor(0xff, 0xec, 0x9a));
    // The quick change between 0.45 and 0.5 forms the edge of the sun's disc, about 15 to 17 from
    // its centre. The halo then fades to nothing at 34, so the circle itself shows no rim.
    glow.setColorAt(0.5, QColor(0xff, 0xf2, 0xc0, 160));
    glow.setColorAt(1, QColor(0xff, 0xf2, 0xc0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(34, 34), 34, 34);
    drawCloud(painter, QPointF(206, 52), 26, QColor(255, 255, 255, 235));
    drawCloud(painter, QPointF(40, 116), 18, QColor(255, 255, 255, 220));
    drawHill(painter, 170, 188, QColor(0xc6, 0xe6, 0xc4), QColor(0xb0, 0xd8, 0xb0));
    drawHill(painter, 196, 204, QColor(0xb4, 0xe2, 0x98), QColor(0x86, 0xc8, 0x70));
    const QColor grass(0x5e, 0xa8, 0x4e);
    // These bases, and the flower centres below, have a y of 204 or more, which is the lowest the
    // near hill's top gets, so they stand on its grass.
    const std::array<QPointF, 6> tufts{QPointF(18, 222),  QPointF(46, 246),  QPointF(70, 214),
                                       QPointF(190, 220), QPointF(214, 246), QPointF(240, 214)};
    for (const QPointF& tuft : tufts) {
        drawGrassTuft(painter, tuft, grass);
    }
    drawFlower(painter, QPointF(28, 236), Qt::white);
    drawFlower(painter, QPointF(232, 232), QColor(0xff, 0xc4, 0xdc));
    drawFlower(painter, QPointF(14, 208), QColor(0xff, 0xc4, 0xdc));
    drawFlower(painter, QPointF(244, 204), Qt::white);
}

void drawNight(QPainter& painter)
{
    drawSky(painter, {{0.0, QColor(0x3a, 0x3a, 0x4e)}, {1.0, QColor(0x86, 0x84, 0x98)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe6, 0xe4, 0xd4));
    QPainterPath moon;
    moon.addEllipse(QPointF(212, 40), 18, 18);
    QPainterPath bite;
    bite.addEllipse(QPointF(221, 34), 16, 16);
    // Cutting the bite out of the path leaves a crescent with the sky's gradient showing beside
    // it, which a second circle in one plain colour could not match.
    painter.drawPath(moon.subtracted(bite));
    const std::array<QPointF, 7> stars{QPointF(30, 28),  QPointF(64, 60),  QPointF(22, 96), QPointF(176, 22),
                                       QPointF(236, 96), QPointF(188, 74), QPointF(98, 18)};
    for (const QPointF& star : stars) {
        painter.setBrush(QColor(0xf0, 0xf0, 0xf8, 200));
        painter.drawEllipse(star, 1.6, 1.6);
    }
    drawCloud(painter, QPointF(52, 140), 20, QColor(0x9a, 0x98, 0xaa, 200));
    drawHill(painter, 180, 194, QColor(0x6a, 0x70, 0x72), QColor(0x56, 0x5c, 0x5e));
    drawHill(painter, 204, 210, QColor(0x5a, 0x62, 0x5e), QColor(0x40, 0x46, 0x44));
}

void drawSunrise(QPainter& painter)
{
    drawSky(painter, {{0.0, QColor(0xa8, 0xa0, 0xee)},
                      {0.45, QColor(0xf6, 0xb4, 0xd2)},
                      {0.85, QColor(0xff, 0xd8, 0xa0)}});
    const QPointF sun(128, 196);
    painter.save();
    painter.translate(sun);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf0, 0xb0, 110));
    // Twelve turns of 30 degrees close the circle. A ray is 24 wide at a distance of 200, about 7
    // degrees, which leaves gaps of about 23.
    for (int ray = 0; ray < 12; ++ray) {
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-12, -200), QPointF(12, -200)}));
        painter.rotate(30);
    }
    painter.restore();
    painter.setPen(Qt::NoPen);
    QRadialGradient glow(sun, 76);
    glow.setColorAt(0, QColor(0xff, 0xf2, 0x9a));
    glow.setColorAt(0.7, QColor(0xff, 0xd2, 0x6a));
    glow.setColorAt(0.72, QColor(0xff, 0xe4, 0x9a, 150));
    glow.setColorAt(1, QColor(0xff, 0xe4, 0x9a, 0));
    painter.setBrush(glow);
    painter.drawEllipse(sun, 76, 76);
    drawCloud(painter, QPointF(38, 70), 20, QColor(0xff, 0xe8, 0xf0, 230));
    drawCloud(painter, QPointF(222, 110), 16, QColor(0xff, 0xe8, 0xf0, 220));
    // The hill comes last to hide the lower part of the sun, whose centre at y 196 lies just above
    // the hill's top.
    drawHill(painter, 198, 206, QColor(0xc8, 0xe0, 0x86), QColor(0x8c, 0xc0, 0x62));
}

void drawConfetti(QPainter& painter, quint32 seed, int pieces)
{
    const std::array<QColor, 6> colours{QColor(0xff, 0x5a, 0x7a), QColor(0xff, 0xc8, 0x2a),
                                        QColor(0x4a, 0xb8, 0xf0), QColor(0x6a, 0xd0, 0x6a),
                                        QColor(0xb0, 0x6a, 0xf0), QColor(0xff, 0x8a, 0x3a)};
    // A generator started from the given seed makes the scatter repeatable: the same seed and
    // count give the same picture.
    QRandomGenerator random(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < pieces; ++i) {
        const QPointF at(random.bounded(pictureSize), random.bounded(190));
        painter.save();
        painter.translate(at);
        // Half a turn is enough, since a rectangle looks the same after 180 degrees.
        painter.rotate(random.bounded(180));
        // Colours repeat every six pieces and forms every three, so the dots take the first and
        // fourth colours and the strips the other four.
        painter.setBrush(colours.at(static_cast<std::size_t>(i) % colours.size()));
        if (i % 3 == 0) {
            painter.drawEllipse(QPointF(0, 0), 2.6, 2.6);
        } else {
            painter.drawRect(QRectF(-4, -1.8, 8, 3.6));
        }
        painter.restore();
    }
}

} // namespace ponipuramu::art
