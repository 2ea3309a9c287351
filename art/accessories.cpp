/*
 * Paints what a body wears or carries, and a few free-standing marks such as a heart or a sparkle,
 * with plain QPainter calls. The worn pieces take their anchor from bodyTop, eyeCentre,
 * mouthCentre or footRise and scale their offsets by the body's size, so they move with it. Later
 * strokes cover earlier ones, inside a function and between calls, so the order of drawing decides
 * what lies in front. Nothing is kept between calls: the painter's transform is always put back,
 * but its pen and brush may stay changed, so each function sets its own.
 */
#include "accessories.h"

#include <cmath>
#include <numbers>

namespace ponipuramu::art {

namespace {
const QColor gold(0xc9, 0x9a, 0x2e);
const QColor bowRed(0xb8, 0x2e, 0x4a);
const QColor leafDark(0x2f, 0x6b, 0x2c);
const QColor bookBlue(0x2f, 0x5f, 0x96);
const QColor paper(0xfd, 0xf7, 0xe6);

// The leaf grows from the origin straight up to (0, -length), so a rotation turns it about its
// stalk. width places the control points and is not the real breadth: the curve bulges to about
// 0.68 of it on each side.
QPainterPath leafPath(double length, double width)
{
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(width, -length * 0.2, width * 0.8, -length * 0.8, 0, -length);
    leaf.cubicTo(-width * 0.8, -length * 0.8, -width, -length * 0.2, 0, 0);
    return leaf;
}

// The angle is in degrees, clockwise from straight up. Translating before rotating makes the leaf
// turn about base.
void drawLeaf(QPainter& painter, QPointF base, double angle, double length, const QColor& colour)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    // With a width of 0.42 * length the blade reaches about 0.28 * length to each side, so a
    // gradient over 0.3 * length just spans it.
    QLinearGradient shading(QPointF(-length * 0.3, 0), QPointF(length * 0.3, 0));
    shading.setColorAt(0, colour.lighter(125));
    shading.setColorAt(1, colour.darker(115));
    painter.setPen(outlinePen(leafDark, 2.6));
    painter.setBrush(shading);
    painter.drawPath(leafPath(length, length * 0.42));
    painter.setPen(outlinePen(leafDark, 1.4));
    painter.drawLine(QPointF(0, -length * 0.12), QPointF(0, -length * 0.78));
    painter.restore();
}
} // namespace

// Messy spikes that no one ever combed, sticking out every way from behind the head.
void drawTuft(QPainter& painter, const Body& body, const Colours& colours)
{
    const double w = body.width;
    // Spike tips as angle from straight up (degrees) and length relative to the width.
    const struct {
        double angle;
        double length;
    } spikes[] = {{-64, 0.14}, {-40, 0.22}, {-16, 0.19}, {4, 0.26}, {24, 0.18}, {46, 0.22}, {68, 0.12}};
    // The root lies inside the head, and reach leads from it back up to the top of the head, so a
    // spike's length counts roughly from the crown. On a 100 by 100 body the spike {4, 0.26} is 20
    // + 26 = 46 long from the root and ends about 26 above the head. The base of the tuft lies
    // below the crown, so the body has to be painted afterwards to hide it.
    const QPointF root(0, bodyTop(body) + 0.2 * body.height);
    const double reach = 0.2 * body.height;
    QPainterPath tuft;
    tuft.moveTo(root + QPointF(-0.2 * w, 0.05 * body.height));
    const int count = static_cast<int>(std::size(spikes));
    for (int i = 0; i < count; ++i) {
        // Angles count from straight up and y grows downwards, hence sine for x and minus cosine
        // for y.
        const double radians = spikes[i].angle * std::numbers::pi / 180;
        const QPointF tip =
            root + QPointF(std::sin(radians), -std::cos(radians)) * (reach + spikes[i].length * w);
        // Each valley lies halfway between two neighbours, such as -52 between -64 and -40. The
        // last spike has no neighbour, so it falls away towards 90, level with the root on the
        // right; the test also keeps the index inside the array.
        const double valleyAngle =
            (i + 1 < count ? (spikes[i].angle + spikes[i + 1].angle) / 2 : 90) * std::numbers::pi / 180;
        const QPointF valley =
            root + QPointF(std::sin(valleyAngle), -std::cos(valleyAngle)) * (reach + 0.05 * w);
        // Both control points sit a little below the tip, so the two edges bend and the spike
        // looks like hair rather than a plain triangle.
        tuft.quadTo(tip + QPointF(-0.03 * w, 0.04 * w), tip);
        tuft.quadTo(tip + QPointF(0.01 * w, 0.05 * w), valley);
    }
    tuft.lineTo(root + QPointF(0.2 * w, 0.05 * body.height));
    tuft.closeSubpath();
    QLinearGradient shading(root + QPointF(0, -reach - 0.25 * w), root);
    shading.setColorAt(0, colours.hair.lighter(140));
    shading.setColorAt(1, colours.hair);
    painter.setPen(outlinePen(colours.outline));
    painter.setBrush(shading);
    painter.drawPath(tuft);
}

// Shaggy locks hanging over the forehead, in front of the body.
void drawFringe(QPainter& painter, const Body& body, const Colours& colours)
{
    const double w = body.width;
    const double h = body.height;
    const double top = bodyTop(body);
    QPainterPath fringe;
    fringe.moveTo(-0.26 * w, top + 0.15 * h);
    // A quadratic curve goes only halfway to its control point, so although that point is above
    // the head, the hairline peaks about 0.04 * h below the top and stays on the forehead.
    fringe.quadTo(QPointF(-0.02 * w, top - 0.06 * h), QPointF(0.24 * w, top + 0.13 * h));
    // The points run from right to left and alternate between the tip of a lock and the notch
    // beside it, so an added lock needs both.
    const QPointF locks[] = {{0.17 * w, top + 0.27 * h},
                             {0.08 * w, top + 0.15 * h},
                             {0.0, top + 0.3 * h},
                             {-0.07 * w, top + 0.16 * h},
                             {-0.15 * w, top + 0.26 * h}};
    // Must equal the end of the hairline above, because the first lock's control point is worked
    // out from it.
    QPointF from(0.24 * w, top + 0.13 * h);
    for (const QPointF& to : locks) {
        // Moving the control point right of the midpoint bends every edge the same way, as if the
        // hair were swept to one side.
        fringe.quadTo((from + to) / 2 + QPointF(0.02 * w, 0), to);
        from = to;
    }
    fringe.quadTo(QPointF(-0.2 * w, top + 0.18 * h), QPointF(-0.26 * w, top + 0.15 * h));
    fringe.closeSubpath();
    painter.setPen(outlinePen(colours.outline));
    painter.setBrush(colours.hair.lighter(115));
    painter.drawPath(fringe);
    painter.setPen(outlinePen(colours.hair.lighter(170), 1.6));
    painter.drawLine(QPointF(-0.1 * w, top + 0.07 * h), QPointF(-0.04 * w, top + 0.03 * h));
}

// The plum's own sprout: a curved stem with leaves, and at last a blossom.
void drawSprout(QPainter& painter, const Body& body, const Colours& colours, int leaves, bool blossom)
{
    const double w = body.width;
    // Starts 2 units below the top of the head so that no gap opens between stem and body.
    const QPointF root(0, bodyTop(body) + 2);
    // The lower limit keeps the stem visible on small bodies: a width of 80 would give 9.6 and
    // gets 13, while 200 gives 24.
    const double stem = std::max(13.0, 0.12 * w);
    const QPointF tip = root + QPointF(0.05 * stem, -stem);
    QPainterPath path;
    path.moveTo(root);
    path.quadTo(root + QPointF(-0.25 * stem, -0.5 * stem), tip);
    // The same path is stroked twice, wide and dark, then narrow and brown, which leaves a dark
    // rim of (5.0 - 2.6) / 2 = 1.2 on each side.
    painter.setPen(outlinePen(leafDark, 5.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(outlinePen(QColor(0x8a, 0x5a, 0x3a), 2.6));
    painter.drawPath(path);
    const double leafLength = std::max(15.0, 0.16 * w);
    drawLeaf(painter, tip, 58, leafLength, colours.hair);
    // The first leaf is drawn whatever the count says; 2 or more adds the smaller one on the left,
    // and higher numbers add nothing further.
    if (leaves > 1) {
        drawLeaf(painter, tip + QPointF(-0.1 * stem, 0.25 * stem), -62, leafLength * 0.8, colours.hair);
    }
    if (blossom) {
        const QPointF centre = tip + QPointF(0, -0.1 * stem);
        painter.setPen(outlinePen(QColor(0xa8, 0x3a, 0x6a), 1.8));
        painter.setBrush(QColor(0xff, 0xd6, 0xe8));
        for (int i = 0; i < 5; ++i) {
            // Five petals 72 degrees apart; the -90 puts the first one at the top. Neighbouring
            // centres are about 0.059 * w apart, less than a petal's breadth of 0.08 * w, so the
            // petals overlap into one flower.
            const double a = (i * 72 - 90) * std::numbers::pi / 180;
            painter.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * 0.05 * w, 0.04 * w, 0.04 * w);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf5, 0xc0, 0x3a));
        // The petals stop 0.01 * w short of the centre, and this disc covers the gap they leave.
        painter.drawEllipse(centre, 0.028 * w, 0.028 * w);
    }
}

// One neat, combed curl on top: the look of someone who minds their appearance.
void drawCurl(QPainter& painter, const Body& body, const Colours& colours)
{
    const double w = body.width;
    const QPointF root(0.02 * w, bodyTop(body) + 3);
    const double r = 0.07 * w;
    QPainterPath curl;
    curl.moveTo(root);
    // The first curve climbs over to the right and the second winds back inwards. The control
    // points on both sides of the join lie nearly on one line, so the curl has no visible kink
    // there.
    curl.cubicTo(root + QPointF(-0.2 * r, -1.4 * r), root + QPointF(1.6 * r, -2.2 * r),
                 root + QPointF(1.5 * r, -1.0 * r));
    curl.cubicTo(root + QPointF(1.4 * r, -0.3 * r), root + QPointF(0.5 * r, -0.5 * r),
                 root + QPointF(0.7 * r, -1.1 * r));
    painter.setPen(outlinePen(colours.outline, 6.0));
    // The path is open, and a brush would fill the inside of the curl.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curl);
    painter.setPen(outlinePen(colours.hair, 3.0));
    painter.drawPath(curl);
}

void drawGlasses(QPainter& painter, const Body& body, bool glint)
{
    const double r = 0.095 * body.width;
    const QPointF left = eyeCentre(body, -1);
    const QPointF right = eyeCentre(body, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(left, r, r);
    painter.drawEllipse(right, r, r);
    // A wide dark ring under a narrow gold one gives the frame its edge on both the inside and the
    // outside.
    painter.setPen(outlinePen(gold.darker(150), 4.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(left, r, r);
    painter.drawEllipse(right, r, r);
    painter.setPen(outlinePen(gold, 2.2));
    painter.drawEllipse(left, r, r);
    painter.drawEllipse(right, r, r);
    QPainterPath bridge;
    bridge.moveTo(left + QPointF(r, -0.1 * r));
    // Spans the 0.17 * width left between the lenses, arching upwards because its control point
    // lies above both ends.
    bridge.quadTo((left + right) / 2 + QPointF(0, -0.5 * r), right + QPointF(-r, -0.1 * r));
    painter.setPen(outlinePen(gold.darker(150), 3.0));
    painter.drawPath(bridge);
    if (glint) {
        painter.setPen(outlinePen(Qt::white, 2.4));
        for (const QPointF& centre : {left, right}) {
            painter.drawLine(centre + QPointF(-0.55 * r, 0.1 * r), centre + QPointF(-0.05 * r, -0.6 * r));
            painter.drawLine(centre + QPointF(-0.3 * r, 0.45 * r), centre + QPointF(0.1 * r, -0.1 * r));
        }
    }
}

// The knot hangs 0.15 of the height below the mouth, which is 0.21 of the height above the bottom
// of the body. All other measures come from s, so the bow keeps its proportions on a tall or a
// flat body.
void drawBowTie(QPainter& painter, const Body& body)
{
    const double w = body.width;
    const QPointF knot = mouthCentre(body) + QPointF(0, 0.15 * body.height);
    const double s = 0.085 * w;
    QPainterPath wings;
    // side mirrors the x offsets. Each moveTo starts a new subpath, so one drawPath paints both
    // wings alike.
    for (int side : {-1, 1}) {
        wings.moveTo(knot);
        wings.quadTo(knot + QPointF(side * s * 0.8, -s * 0.9), knot + QPointF(side * s * 1.5, -s * 0.55));
        wings.lineTo(knot + QPointF(side * s * 1.5, s * 0.55));
        wings.quadTo(knot + QPointF(side * s * 0.8, s * 0.9), knot);
    }
    painter.setPen(outlinePen(bowRed.darker(170), 2.6));
    painter.setBrush(bowRed);
    painter.drawPath(wings);
    painter.setBrush(bowRed.lighter(120));
    // Painted last to cover the point where the wings meet.
    painter.drawRoundedRect(QRectF(knot - QPointF(s * 0.3, s * 0.35), QSizeF(s * 0.6, s * 0.7)), 2, 2);
}

// An open book held in front of the belly.
void drawBook(QPainter& painter, const Body& body, bool pageTurning)
{
    const double w = body.width;
    // The mouth is 0.36 of the height above the bottom of the body, so the spine ends up only 0.02
    // above it.
    const QPointF spine = mouthCentre(body) + QPointF(0, 0.34 * body.height);
    const double half = 0.2 * w;
    const double high = 0.15 * w;
    painter.setPen(outlinePen(bookBlue.darker(170), 2.6));
    painter.setBrush(bookBlue);
    // The outer corners lie higher than the spine, which makes the book look opened towards the
    // reader. The 1.06 lets the cover stick out beyond the pages as a blue rim.
    QPainterPath cover;
    cover.moveTo(spine + QPointF(0, high * 0.15));
    cover.lineTo(spine + QPointF(-half * 1.06, high * 0.05));
    cover.lineTo(spine + QPointF(-half * 1.06, -high * 0.95));
    cover.lineTo(spine + QPointF(0, -high * 0.8));
    cover.lineTo(spine + QPointF(half * 1.06, -high * 0.95));
    cover.lineTo(spine + QPointF(half * 1.06, high * 0.05));
    cover.closeSubpath();
    painter.drawPath(cover);
    painter.setPen(outlinePen(QColor(0x8a, 0x7a, 0x5a), 1.8));
    painter.setBrush(paper);
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spine);
        page.quadTo(spine + QPointF(side * half * 0.5, -high * 0.1),
                    spine + QPointF(side * half, -high * 0.05));
        page.lineTo(spine + QPointF(side * half, -high * 0.9));
        page.quadTo(spine + QPointF(side * half * 0.5, -high * 0.95), spine + QPointF(0, -high * 0.78));
        page.closeSubpath();
        painter.drawPath(page);
        painter.setPen(outlinePen(QColor(0xb8, 0xae, 0x98), 1.2));
        for (int line = 1; line <= 3; ++line) {
            // The lines of writing sit at 0.22, 0.44 and 0.66 of the page height, below its upper
            // edge, and rise by 2 units outwards to follow the tilt of the page.
            const double y = -high * (0.22 * line);
            painter.drawLine(spine + QPointF(side * half * 0.15, y),
                             spine + QPointF(side * half * 0.82, y - 2));
        }
        // Puts the page outline back after the thin writing pen; the second page and the turning
        // page both rely on it.
        painter.setPen(outlinePen(QColor(0x8a, 0x7a, 0x5a), 1.8));
    }
    if (pageTurning) {
        QPainterPath page;
        page.moveTo(spine);
        // The turning leaf stands up from the spine to 1.5 times the page height, above the lying
        // pages, and is slightly darker so that it stands out from them.
        page.quadTo(spine + QPointF(half * 0.3, -high * 0.6), spine + QPointF(half * 0.25, -high * 1.5));
        page.quadTo(spine + QPointF(half * 0.1, -high * 1.3), spine + QPointF(0, -high * 0.78));
        page.closeSubpath();
        painter.setBrush(paper.darker(104));
        painter.drawPath(page);
    }
}

// Works in a frame centred on the plaster, above and outside the right eye, so the strip can be
// given as an upright rectangle. The turn of -30 degrees raises its right end.
void drawPlaster(QPainter& painter, const Body& body)
{
    const double w = body.width;
    painter.save();
    painter.translate(eyeCentre(body, 1) + QPointF(0.06 * w, -0.15 * body.height));
    painter.rotate(-30);
    const QRectF strip(-0.1 * w, -0.03 * w, 0.2 * w, 0.06 * w);
    painter.setPen(outlinePen(QColor(0x8a, 0x62, 0x40), 2.0));
    painter.setBrush(QColor(0xf2, 0xcf, 0xa0));
    // The corner radius is half the strip's height, which makes both ends round.
    painter.drawRoundedRect(strip, 0.03 * w, 0.03 * w);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe2, 0xb2, 0x80));
    painter.drawRect(QRectF(-0.035 * w, -0.03 * w, 0.07 * w, 0.06 * w));
    painter.restore();
}

// The brush is translucent, so the body's shading shows through the dirt; the body must therefore
// be painted first. One patch hangs from the left eye, while the two lower ones are measured from
// the bottom of the body.
void drawSmudges(QPainter& painter, const Body& body)
{
    const double w = body.width;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5a, 0x46, 0x38, 70));
    painter.drawEllipse(eyeCentre(body, -1) + QPointF(-0.1 * w, 0.14 * body.height), 0.05 * w, 0.03 * w);
    painter.drawEllipse(QPointF(0.24 * w, -footRise(body) - 0.14 * body.height), 0.06 * w, 0.035 * w);
    painter.drawEllipse(QPointF(-0.2 * w, -footRise(body) - 0.08 * body.height), 0.035 * w, 0.022 * w);
}

// A stalk of grass chewed in the corner of the mouth.
void drawGrassStalk(QPainter& painter, const Body& body)
{
    const double w = body.width;
    // Starts just right of the mouth's centre. The offsets use the width only, so the stalk keeps
    // its shape when the height changes.
    const QPointF start = mouthCentre(body) + QPointF(0.05 * w, 0.01 * w);
    QPainterPath stalk;
    stalk.moveTo(start);
    stalk.quadTo(start + QPointF(0.14 * w, -0.02 * w), start + QPointF(0.26 * w, -0.1 * w));
    painter.setPen(outlinePen(leafDark, 4.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stalk);
    painter.setPen(outlinePen(QColor(0xb8, 0xc0, 0x5a), 2.0));
    painter.drawPath(stalk);
    const QPointF end = start + QPointF(0.26 * w, -0.1 * w);
    painter.setPen(outlinePen(leafDark, 1.8));
    painter.setBrush(QColor(0xc8, 0xb8, 0x6a));
    // The ear is painted over the end of the stalk and hides it.
    painter.drawEllipse(end, 0.02 * w, 0.035 * w);
}

// The cross of bulging veins that cartoons draw on a cross face.
void drawAngerMark(QPainter& painter, QPointF centre, double size)
{
    painter.setBrush(Qt::NoBrush);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // One vein is drawn four times at 45, 135, 225 and 315 degrees. It bends towards the
        // centre, and the turns bring it to the right, below, left and above. Saving inside the
        // loop keeps the rotations from adding up.
        const double angle = quarter * 90 + 45;
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        QPainterPath vein;
        vein.moveTo(size * 0.18, -size * 0.5);
        vein.quadTo(size * 0.2, -size * 0.2, size * 0.5, -size * 0.18);
        painter.setPen(outlinePen(QColor(0x8a, 0x10, 0x20), 5.5));
        painter.drawPath(vein);
        painter.setPen(outlinePen(QColor(0xf0, 0x40, 0x50), 3.0));
        painter.drawPath(vein);
        painter.restore();
    }
}

// Two arcs around a point just beyond the hand of a raised arm. On a 100 by 100 body, ArmPose::Up
// ends about 57 to the side and 65 above the bottom of the body, and the arcs centre on 62 and 72.
void drawWaveLines(QPainter& painter, const Body& body, int side)
{
    const double w = body.width;
    const QPointF hand = QPointF(side * 0.62 * w, -footRise(body) - 0.72 * body.height);
    painter.setPen(outlinePen(QColor(0x4c, 0x1f, 0x42, 170), 2.4));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const double r = 0.09 * w + i * 0.06 * w;
        QRectF arc(hand.x() - r, hand.y() - r, 2 * r, 2 * r);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. The
        // right hand gets 10 to 50 degrees and the left its mirror image, 130 to 170.
        painter.drawArc(arc, (side > 0 ? 10 : 130) * 16, 40 * 16);
    }
}

// Two mirrored curves run from the point at the bottom to the notch at the top and back, so the
// outline closes by itself. The centre lies midway between point and notch.
void drawHeart(QPainter& painter, QPointF centre, double size, const QColor& colour)
{
    QPainterPath heart;
    heart.moveTo(centre + QPointF(0, size * 0.35));
    heart.cubicTo(centre + QPointF(-size * 0.9, -size * 0.2), centre + QPointF(-size * 0.4, -size * 0.9),
                  centre + QPointF(0, -size * 0.35));
    heart.cubicTo(centre + QPointF(size * 0.4, -size * 0.9), centre + QPointF(size * 0.9, -size * 0.2),
                  centre + QPointF(0, size * 0.35));
    painter.setPen(outlinePen(colour.darker(160), 2.0));
    painter.setBrush(colour);
    painter.drawPath(heart);
}

// Each side uses the centre as its control point and is drawn inwards: its middle is 0.25 * size
// from both axes, where a straight edge would be 0.5 away. That makes four thin points, and
// leaving out the pen keeps them sharp.
void drawSparkle(QPainter& painter, QPointF centre, double size, const QColor& colour)
{
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
}

// The graduate's square cap, worn a little askew, with its golden tassel.
void drawMortarboard(QPainter& painter, const Body& body)
{
    const double w = body.width;
    // Set slightly below the top of the head so that the cap sits on it rather than floating.
    // Everything that follows is relative to this point and shares its tilt.
    const QPointF crown(0.04 * w, bodyTop(body) + 0.06 * body.height);
    painter.save();
    painter.translate(crown);
    painter.rotate(-8);
    const QColor cap(0x2a, 0x2a, 0x3a);
    painter.setPen(outlinePen(QColor(0x10, 0x10, 0x18)));
    painter.setBrush(cap);
    QPainterPath band;
    band.moveTo(-0.2 * w, 0.02 * w);
    band.lineTo(-0.2 * w, -0.08 * w);
    band.lineTo(0.2 * w, -0.08 * w);
    band.lineTo(0.2 * w, 0.02 * w);
    band.quadTo(0, 0.07 * w, -0.2 * w, 0.02 * w);
    painter.drawPath(band);
    // A flattened diamond, a square seen at a slant. Its front corner reaches down to the origin
    // and covers the upper part of the band, so the band has to come first.
    QPolygonF board(
        {QPointF(-0.36 * w, -0.1 * w), QPointF(0, -0.2 * w), QPointF(0.36 * w, -0.1 * w), QPointF(0, 0.0)});
    painter.setBrush(cap.lighter(130));
    painter.drawPolygon(board);
    painter.setPen(outlinePen(gold.darker(130), 2.6));
    // The cord runs from the middle of the board to its right front edge, which is at about -0.078
    // * w there, and then hangs down over it into the tassel.
    painter.drawLine(QPointF(0, -0.1 * w), QPointF(0.28 * w, -0.08 * w));
    painter.drawLine(QPointF(0.28 * w, -0.08 * w), QPointF(0.3 * w, 0.08 * w));
    painter.setPen(outlinePen(gold.darker(130), 1.6));
    painter.setBrush(gold);
    painter.drawRoundedRect(QRectF(0.27 * w, 0.06 * w, 0.07 * w, 0.08 * w), 2, 2);
    painter.setBrush(gold.lighter(130));
    // The button comes last and hides the start of the cord.
    painter.drawEllipse(QPointF(0, -0.1 * w), 0.025 * w, 0.018 * w);
    painter.restore();
}

} // namespace ponipuramu::art
