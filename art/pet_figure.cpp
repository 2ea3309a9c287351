/*
 * Paints one frame of the pet, standing on the origin with its body rising into negative y.
 * drawPet picks the painter: the egg at age 0, the baby at 1 and 2, and from 3 on one of three
 * looks chosen by the shape. Apart from the egg, these take their size from bodyAt and their hop
 * in frame 1 from liftOf, and build the figure from shared part painters, back to front. The
 * shadow is drawn before the painter is moved, so it stays on the ground.
 */
#include "pet_figure.h"

#include "accessories.h"
#include "body_parts.h"

#include <algorithm>
#include <array>

namespace ponipuramu::art {

namespace {
const QColor shellLight(0xff, 0xfa, 0xee);
const QColor shellShade(0xe8, 0xd2, 0xb6);
const QColor shellOutline(0x6a, 0x4a, 0x3a);
const QColor shellSpot(0xe2, 0xb4, 0xe0);

// The pet grows every year: a tiny baby at 1, full grown at 9. Older pets are a little taller
// than wide, babies a little squat.
Body bodyAt(int age)
{
    // The position in both tables is the age, and at() throws for an age outside 0 to 9. Height is
    // width times the ratio: age 5 is 126 wide and 126 * 0.92 = 115.92 high.
    constexpr std::array<double, 10> widths{92, 86, 100, 110, 118, 126, 134, 141, 148, 155};
    constexpr std::array<double, 10> tallness{1.2, 0.86, 0.88, 0.9, 0.91, 0.92, 0.94, 0.95, 0.96, 0.98};
    const double width = widths.at(age);
    return {width, width * tallness.at(age), age < 3 ? 1.35 : 1.0};
}

double liftOf(const Body& body, int frame)
{
    // The hop grows with the width up to a cap of 11: age 3 gives 9.9, while age 5 would give
    // 11.34 and gets 11. Callers subtract it, since y grows downward.
    return frame == 1 ? std::min(0.09 * body.width, 11.0) : 0;
}

QPainterPath eggPath(double w, double h)
{
    // The base rests on (0, 0) and the tip is at -h. The widest point lies low, at 0.32 of the
    // height, with control points straight above and below it so that the side has no corner
    // there.
    QPainterPath path;
    path.moveTo(0, -h);
    path.cubicTo(w * 0.34, -h, w * 0.5, -h * 0.48, w * 0.5, -h * 0.32);
    path.cubicTo(w * 0.5, -h * 0.08, w * 0.3, 0, 0, 0);
    path.cubicTo(-w * 0.3, 0, -w * 0.5, -h * 0.08, -w * 0.5, -h * 0.32);
    path.cubicTo(-w * 0.5, -h * 0.48, -w * 0.34, -h, 0, -h);
    path.closeSubpath();
    return path;
}

// The sizes are those of the whole egg even when the shell is just a piece of it, so that shading
// and spots keep their places on both halves.
void fillShell(QPainter& painter, const QPainterPath& shell, double w, double h)
{
    QRadialGradient shading(QPointF(-0.15 * w, -0.7 * h), 0.9 * h);
    shading.setColorAt(0, shellLight);
    shading.setColorAt(0.55, shellLight);
    shading.setColorAt(1, shellShade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawPath(shell);
    painter.save();
    painter.setClipPath(shell);
    painter.setBrush(shellSpot);
    const std::array<QPointF, 6> spots{QPointF(-0.25, -0.72), QPointF(0.22, -0.58), QPointF(-0.05, -0.38),
                                       QPointF(0.3, -0.24),   QPointF(-0.32, -0.2), QPointF(0.06, -0.12)};
    for (const QPointF& spot : spots) {
        painter.drawEllipse(QPointF(spot.x() * w, spot.y() * h), 0.07 * w, 0.06 * w);
    }
    painter.restore();
    // The outline waits until the clip is gone, which would cut away the outer half of its stroke,
    // and until the spots are down, so that they do not cover it.
    painter.setPen(outlinePen(shellOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shell);
}

QPainterPath zigzag(double left, double right, double y, int teeth, double depth)
{
    QPainterPath path;
    path.moveTo(left, y);
    // Two segments make a tooth: odd points go up by depth and even ones return to y, so the line
    // ends at the height where it began. The path stays open, and callers close it round the part
    // they want.
    for (int i = 1; i <= teeth * 2; ++i) {
        path.lineTo(left + (right - left) * i / (teeth * 2), y + (i % 2 == 1 ? -depth : 0));
    }
    return path;
}

// Age 0: an egg whose top has just cracked open; the baby peeps out from under the lid. In the
// second frame the egg wobbles, the lid pops higher and the baby smiles.
void drawEgg(QPainter& painter, int frame)
{
    const double w = 100;
    const double h = 124;
    const double crack = -0.6 * h;
    const double gap = frame == 0 ? 17 : 26;
    const QPainterPath egg = eggPath(w, h);
    // Both regions start from the same zigzag, so the halves fit tooth to tooth. They reach beyond
    // the egg on the other sides, so that the intersection cuts it along the crack alone.
    QPainterPath below = zigzag(-w, w, crack, 6, 0.05 * h);
    below.lineTo(w, 10);
    below.lineTo(-w, 10);
    below.closeSubpath();
    QPainterPath above = zigzag(-w, w, crack, 6, 0.05 * h);
    above.lineTo(w, -h - 10);
    above.lineTo(-w, -h - 10);
    above.closeSubpath();

    drawShadow(painter, w, 0);
    painter.save();
    painter.rotate(frame == 1 ? 7 : 0);
    // The baby's head fills the gap between the two halves of the shell.
    const Colours& colours = babyColours;
    const QPointF head(0, crack - gap / 2);
    QRadialGradient skin(head + QPointF(-0.1 * w, -gap), 0.5 * w);
    skin.setColorAt(0, colours.light);
    skin.setColorAt(1, colours.base);
    painter.setPen(outlinePen(colours.outline));
    painter.setBrush(skin);
    // The head reaches 14 past the gap above and below. The shell halves are drawn afterwards and
    // cover that overlap, which hides where the head ends.
    painter.drawEllipse(head, 0.4 * w, gap / 2 + 14);
    for (int side : {-1, 1}) {
        const QPointF eye = head + QPointF(side * 0.13 * w, -2);
        if (frame == 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x24, 0x16, 0x26));
            painter.drawEllipse(eye, 4.8, 6.0);
            painter.setBrush(Qt::white);
            painter.drawEllipse(eye + QPointF(1.5, -2.0), 2.0, 2.0);
        } else {
            QPainterPath arc;
            arc.moveTo(eye + QPointF(-5, 2.5));
            arc.quadTo(eye + QPointF(0, -5), eye + QPointF(5, 2.5));
            painter.setPen(outlinePen(colours.outline, 3.0));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(arc);
        }
    }
    fillShell(painter, egg.intersected(below), w, h);
    painter.save();
    painter.translate(0.05 * w, -gap);
    // The lid turns about a point near the egg's base, not about its own edge, so the larger tilt
    // of frame 1 also carries it further to the left of the lower half.
    painter.rotate(frame == 1 ? -10 : -4);
    fillShell(painter, egg.intersected(above), w, h);
    painter.restore();
    painter.restore();

    if (frame == 1) {
        // Wobble marks on both sides.
        painter.setPen(outlinePen(QColor(0x6a, 0x4a, 0x3a, 200), 2.6));
        for (int side : {-1, 1}) {
            for (int i = 0; i < 2; ++i) {
                // The rotation has ended by now, so the marks stay level while the egg tilts. They
                // start 66 and 78 from the middle, clear of the egg's half width of 50.
                const double x = side * (0.66 + 0.12 * i) * w;
                const double y = -0.5 * h + i * 0.1 * h;
                painter.drawLine(QPointF(x, y), QPointF(x + side * 0.06 * w, y - 0.08 * h));
            }
        }
        drawSparkle(painter, QPointF(0.5 * w, -1.15 * h), 9, QColor(0xff, 0xd8, 0x40));
        drawSparkle(painter, QPointF(-0.45 * w, -1.05 * h), 6, QColor(0xff, 0xd8, 0x40));
    }
}

// The lower half of the shell the baby of age 1 still sits in.
void drawShellCup(QPainter& painter, const Body& body)
{
    const double w = body.width * 1.08;
    // This is the height of a full egg, although the rim is at 0.27 of it. fillShell needs the
    // full size to keep the spots in proportion, and its clip drops those above the rim.
    const double h = w * 1.2;
    QPainterPath cup = zigzag(-0.5 * w, 0.5 * w, -0.27 * h, 5, 0.07 * h);
    cup.cubicTo(QPointF(0.5 * w, -0.08 * h), QPointF(0.3 * w, 0), QPointF(0, 0));
    cup.cubicTo(QPointF(-0.3 * w, 0), QPointF(-0.5 * w, -0.08 * h), QPointF(-0.5 * w, -0.27 * h));
    cup.closeSubpath();
    fillShell(painter, cup, w, h);
}

void drawBaby(QPainter& painter, const Body& body, int age, int frame)
{
    const Colours& colours = babyColours;
    const double lift = liftOf(body, frame);
    // At age 1 the shell stays on the ground while the baby bobs inside it, so the shadow is a
    // little wider and ignores the lift.
    drawShadow(painter, body.width * (age == 1 ? 1.1 : 1.0), age == 1 ? 0 : lift);
    painter.save();
    // The baby of age 1 sits deep in its shell, its face above the rim.
    painter.translate(0, -lift - (age == 1 ? 10 : 0));
    if (age == 2) {
        drawFeet(painter, body, colours);
    }
    drawSprout(painter, body, colours, 1, false);
    drawBody(painter, body, colours);
    drawEyes(painter, body, colours, frame == 1 ? EyeKind::Happy : EyeKind::Round);
    drawCheeks(painter, body, colours, true);
    drawMouth(painter, body, colours, frame == 1 ? MouthKind::Grin : MouthKind::Cat);
    if (age == 2) {
        const ArmPose arms = frame == 1 ? ArmPose::Up : ArmPose::Down;
        drawArm(painter, body, colours, -1, arms);
        drawArm(painter, body, colours, 1, arms);
    }
    painter.restore();
    // Drawn after the baby, the cup hides its lower body; drawn after the restore, it stays put
    // during the hop.
    if (age == 1) {
        drawShellCup(painter, body);
    }
    if (frame == 1) {
        // The painter is no longer raised here, so the lift is taken off by hand.
        drawHeart(painter, QPointF(0.55 * body.width, bodyTop(body) - lift), 12, QColor(0xff, 0x7a, 0xa0));
    }
}

void drawWild(QPainter& painter, const Body& body, int age, int frame)
{
    const Colours& colours = wildColours;
    const double lift = liftOf(body, frame);
    drawShadow(painter, body.width, lift);
    painter.save();
    painter.translate(0, -lift);
    drawFeet(painter, body, colours);
    drawTuft(painter, body, colours);
    drawBody(painter, body, colours);
    drawSmudges(painter, body);
    drawFringe(painter, body, colours);
    drawEyes(painter, body, colours, frame == 1 ? EyeKind::Squeezed : EyeKind::Grumpy);
    drawBrows(painter, body, colours);
    drawCheeks(painter, body, colours, false);
    drawMouth(painter, body, colours, MouthKind::Frown);
    // The extras add up with age: the plaster from 5, and the grass stalk as well from 7.
    if (age >= 5) {
        drawPlaster(painter, body);
    }
    if (age >= 7) {
        drawGrassStalk(painter, body);
    }
    drawArm(painter, body, colours, -1, ArmPose::Down);
    drawArm(painter, body, colours, 1, frame == 1 ? ArmPose::Up : ArmPose::Down);
    if (frame == 1) {
        drawAngerMark(painter, QPointF(0.36 * body.width, bodyTop(body) + 0.14 * body.height),
                      0.13 * body.width);
    }
    painter.restore();
}

void drawOrdinary(QPainter& painter, const Body& body, int age, int frame)
{
    const Colours& colours = ordinaryColours;
    const double lift = liftOf(body, frame);
    drawShadow(painter, body.width, lift);
    painter.save();
    painter.translate(0, -lift);
    drawFeet(painter, body, colours);
    // The sprout goes before the body, which covers whatever overlaps it. Its look changes at ages
    // 6 and 8 through the last two arguments.
    drawSprout(painter, body, colours, age >= 6 ? 2 : 1, age >= 8);
    drawBody(painter, body, colours);
    drawEyes(painter, body, colours, frame == 1 ? EyeKind::Happy : EyeKind::Round);
    drawCheeks(painter, body, colours, true);
    drawMouth(painter, body, colours, MouthKind::Grin);
    drawArm(painter, body, colours, -1, ArmPose::Down);
    drawArm(painter, body, colours, 1, frame == 1 ? ArmPose::Up : ArmPose::Down);
    if (frame == 1) {
        drawWaveLines(painter, body, 1);
    }
    painter.restore();
}

void drawCultured(QPainter& painter, const Body& body, int age, int frame)
{
    const Colours& colours = culturedColours;
    // A calmer hop than the other shapes have: at age 9 the cap of 11 becomes 6.6. The shadow gets
    // the same reduced value, so the two stay in step.
    const double lift = liftOf(body, frame) * 0.6;
    const bool reading = age >= 5;
    drawShadow(painter, body.width, lift);
    painter.save();
    painter.translate(0, -lift);
    drawFeet(painter, body, colours);
    drawCurl(painter, body, colours);
    drawBody(painter, body, colours);
    drawEyes(painter, body, colours, frame == 1 ? EyeKind::Content : EyeKind::Calm);
    drawCheeks(painter, body, colours, false);
    drawGlasses(painter, body, frame == 1);
    drawMouth(painter, body, colours, MouthKind::Polite);
    drawBowTie(painter, body);
    if (reading) {
        // The book has to come after the body and bow tie and before the arms, which are in the
        // forward pose from age 5 and lie over it.
        drawBook(painter, body, frame == 1);
    }
    const ArmPose arms = reading ? ArmPose::Forward : ArmPose::Down;
    drawArm(painter, body, colours, -1, arms);
    drawArm(painter, body, colours, 1, arms);
    if (frame == 1) {
        drawSparkle(painter, QPointF(0.5 * body.width, bodyTop(body) + 0.05 * body.height), 8,
                    QColor(0xff, 0xe0, 0x70));
    }
    painter.restore();
}
} // namespace

void drawPet(QPainter& painter, const Figure& figure)
{
    if (figure.age == 0) {
        drawEgg(painter, figure.frame);
        return;
    }
    const Body body = bodyAt(figure.age);
    if (figure.age < 3) {
        drawBaby(painter, body, figure.age, figure.frame);
        return;
    }
    switch (figure.shape) {
    case 0:
        drawWild(painter, body, figure.age, figure.frame);
        break;
    case 1:
        drawOrdinary(painter, body, figure.age, figure.frame);
        break;
    // Any shape other than 0 and 1 ends up here, so an unexpected value still draws a pet. Below
    // age 3 the shape plays no part.
    default:
        drawCultured(painter, body, figure.age, figure.frame);
        break;
    }
}

} // namespace ponipuramu::art
