/*
 * Paints the pet's own parts and fixes the points from which other drawing code can place things
 * on it. footRise lifts the whole body off the ground, and bodyTop, eyeCentre, mouthCentre and
 * bodyPath all build on it, so a change there moves face, arms and outline together. The drawing
 * functions read the Body and Colours and keep nothing between calls. Parts simply cover what was
 * painted before, so they have to be called from back to front, with the face after the body.
 */
#include "body_parts.h"

namespace ponipuramu::art {

namespace {
const QColor eyeDark(0x24, 0x16, 0x26);
const QColor mouthInside(0x7a, 0x1f, 0x3d);
const QColor tongue(0xf0, 0x6f, 0x8f);

// Half the height of an open eye, since it is used as an ellipse radius: a width of 100 at scale 1
// gives 8.2, an eye 16.4 tall.
double eyeHeight(const Body& body)
{
    return 0.082 * body.width * body.eyeScale;
}

// Also a radius. It is smaller than eyeHeight, so a round eye is really a standing oval.
double eyeWidth(const Body& body)
{
    return 0.058 * body.width * body.eyeScale;
}

// The little shine that makes the eyes look alive.
void drawEyeShine(QPainter& painter, QPointF centre, double rx, double ry)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Both radii come from rx, so the shine stays a circle although the eye is taller than wide.
    // The smaller one sits diagonally opposite.
    painter.drawEllipse(centre + QPointF(rx * 0.28, -ry * 0.38), rx * 0.42, rx * 0.42);
    painter.drawEllipse(centre + QPointF(-rx * 0.35, ry * 0.42), rx * 0.18, rx * 0.18);
}

void drawOpenEye(QPainter& painter, QPointF centre, double rx, double ry, const Colours& colours)
{
    // Dark down to 60 percent of the eye's height, then fading into a deep tone of the body colour
    // at the lower edge.
    QLinearGradient iris(centre - QPointF(0, ry), centre + QPointF(0, ry));
    iris.setColorAt(0.0, eyeDark);
    iris.setColorAt(0.6, eyeDark);
    iris.setColorAt(1.0, colours.shade.darker(160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iris);
    painter.drawEllipse(centre, rx, ry);
    drawEyeShine(painter, centre, rx, ry);
}

// A half-closed, sulky eye: the upper lid of body colour slants down towards the nose.
void drawGrumpyEye(QPainter& painter, QPointF centre, double rx, double ry, int side, const Colours& colours)
{
    // Paints the whole eye first and then hides its upper part under the lid.
    drawOpenEye(painter, centre, rx, ry, colours);
    // side points away from the nose, so -side leads to the inner corner. The lid's edge is lower
    // there, at -0.05 * ry against -0.62 * ry outside, which gives the scowl.
    const QPointF inner = centre + QPointF(-side * rx * 1.4, -ry * 0.05);
    const QPointF outer = centre + QPointF(side * rx * 1.4, -ry * 0.62);
    QPainterPath lid;
    lid.moveTo(inner);
    lid.lineTo(outer);
    // The lid reaches past 1.8 * ry above the centre and 1.4 * rx to each side, so nothing of the
    // eye shows above its edge.
    lid.lineTo(outer + QPointF(0, -ry * 1.2));
    lid.lineTo(inner + QPointF(0, -ry * 1.8));
    lid.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.base);
    painter.drawPath(lid);
    painter.setPen(outlinePen(colours.outline, 3.4));
    painter.drawLine(inner + QPointF(side * rx * 0.3, -ry * 0.08),
                     outer - QPointF(side * rx * 0.3, -ry * 0.1));
}

// Builds one path for the kind and strokes it once at the end. drawEyes handles the open kinds
// itself, so the default case here serves Squeezed.
void drawClosedEye(QPainter& painter, QPointF centre, double rx, double ry, int side, EyeKind kind,
                   const Colours& colours)
{
    QPainterPath stroke;
    switch (kind) {
    case EyeKind::Happy:
        stroke.moveTo(centre + QPointF(-rx * 1.25, ry * 0.35));
        // y grows downwards, so the negative control point arches the line upwards; Content below
        // sags instead.
        stroke.quadTo(centre + QPointF(0, -ry * 1.1), centre + QPointF(rx * 1.25, ry * 0.35));
        break;
    case EyeKind::Content:
        stroke.moveTo(centre + QPointF(-rx * 1.25, -ry * 0.1));
        stroke.quadTo(centre + QPointF(0, ry * 0.9), centre + QPointF(rx * 1.25, -ry * 0.1));
        // A second moveTo begins a separate stroke, the lash at the outer corner.
        stroke.moveTo(centre + QPointF(side * rx * 1.2, -ry * 0.05));
        stroke.lineTo(centre + QPointF(side * rx * 1.6, -ry * 0.4));
        break;
    default: // squeezed shut, the tip towards the nose
        stroke.moveTo(centre + QPointF(side * rx * 1.1, -ry * 0.6));
        stroke.lineTo(centre + QPointF(-side * rx * 1.0, 0));
        stroke.lineTo(centre + QPointF(side * rx * 1.1, ry * 0.6));
        break;
    }
    painter.setPen(outlinePen(colours.outline, 3.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
}
} // namespace

// Round caps and joins keep the ends and corners of the strokes soft. The width does not depend on
// the body, so a small body has relatively thicker lines unless the painter itself is scaled.
QPen outlinePen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

double footRise(const Body& body)
{
    return 0.045 * body.width;
}

// Negative, because y grows downwards from the ground: a body 100 wide and 80 high has its top at
// -4.5 - 80 = -84.5.
double bodyTop(const Body& body)
{
    return -footRise(body) - body.height;
}

// side works as a sign and a factor, so it must be -1 or 1 to land on an eye.
QPointF eyeCentre(const Body& body, int side)
{
    return {side * 0.18 * body.width, -footRise(body) - 0.53 * body.height};
}

QPointF mouthCentre(const Body& body)
{
    return {0, -footRise(body) - 0.36 * body.height};
}

// A soft mochi shape: round on top, widest below the middle, flat where it sits.
QPainterPath bodyPath(const Body& body)
{
    const double w = body.width;
    const double h = body.height;
    const double b = -footRise(body);
    QPainterPath path;
    path.moveTo(0, b - h);
    // Four curves run clockwise from the top. The control points next to each join lie level at
    // top and bottom and upright at the sides, so the outline has no corners. The sides touch
    // exactly half the width at 0.40 * h, which makes body.width the true breadth.
    path.cubicTo(w * 0.33, b - h, w * 0.5, b - h * 0.72, w * 0.5, b - h * 0.40);
    path.cubicTo(w * 0.5, b - h * 0.08, w * 0.36, b, 0, b);
    path.cubicTo(-w * 0.36, b, -w * 0.5, b - h * 0.08, -w * 0.5, b - h * 0.40);
    path.cubicTo(-w * 0.5, b - h * 0.72, -w * 0.33, b - h, 0, b - h);
    path.closeSubpath();
    return path;
}

void drawShadow(QPainter& painter, double width, double lift)
{
    // The shadow shrinks as the pet rises: with width 100 and lift 45 the factor is 1 - 45 / 90 =
    // 0.5. The width must not be zero, and lift has to stay below 0.9 * width for the size to
    // remain positive.
    const double shrink = 1.0 - lift / (width * 0.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 30, 60));
    painter.drawEllipse(QPointF(0, -1), width * 0.44 * shrink, width * 0.07 * shrink);
}

// The feet reach up to 0.115 of the width, while the body begins at 0.045. Painted before the
// body, they show only their lower part.
void drawFeet(QPainter& painter, const Body& body, const Colours& colours)
{
    painter.setPen(outlinePen(colours.outline));
    painter.setBrush(colours.shade);
    for (int side : {-1, 1}) {
        painter.drawEllipse(QPointF(side * 0.2 * body.width, -0.055 * body.width), 0.13 * body.width,
                            0.06 * body.width);
    }
}

void drawBody(QPainter& painter, const Body& body, const Colours& colours)
{
    const QPainterPath outline = bodyPath(body);
    const double top = bodyTop(body);
    // The bright focal point lies up and left of the gradient's centre, so the light falls from
    // that side and the far edge gets the shade colour.
    QRadialGradient shading(QPointF(-0.18 * body.width, top + 0.3 * body.height), 0.85 * body.height,
                            QPointF(-0.22 * body.width, top + 0.2 * body.height));
    shading.setColorAt(0.0, colours.light);
    shading.setColorAt(0.5, colours.base);
    shading.setColorAt(1.0, colours.shade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawPath(outline);

    painter.save();
    // The belly patch is centred 0.06 of the height above the bottom but reaches 0.24 down, so
    // without the clip it would spill out below the body. The restore afterwards lifts the clip
    // again.
    painter.setClipPath(outline);
    QRadialGradient belly(mouthCentre(body) + QPointF(0, 0.3 * body.height), 0.34 * body.width);
    belly.setColorAt(0.0, colours.belly);
    belly.setColorAt(0.75, colours.belly);
    // The same colour with zero alpha, so the patch melts into the body without an edge.
    belly.setColorAt(1.0, QColor(colours.belly.red(), colours.belly.green(), colours.belly.blue(), 0));
    painter.setBrush(belly);
    painter.drawEllipse(mouthCentre(body) + QPointF(0, 0.3 * body.height), 0.34 * body.width,
                        0.24 * body.height);
    painter.restore();

    // The gloss of a smooth, round body.
    painter.save();
    // The pen is still switched off from the shading, so the gloss gets no outline.
    painter.translate(-0.25 * body.width, top + 0.2 * body.height);
    painter.rotate(-35);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawEllipse(QPointF(0, 0), 0.09 * body.width, 0.045 * body.width);
    painter.restore();

    // The outline is stroked last because the fills above would cover its inner half.
    painter.setPen(outlinePen(colours.outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

// The arm is an upright ellipse around the origin, and each pose only moves and turns that frame.
// Rotation is therefore about the middle of the arm, not the shoulder. Multiplying by side mirrors
// both shift and angle: Down swings the lower end outwards, Up the upper end outwards, and Forward
// brings the lower end in towards the belly.
void drawArm(QPainter& painter, const Body& body, const Colours& colours, int side, ArmPose pose)
{
    painter.save();
    const double w = body.width;
    const double shoulderY = -footRise(body) - 0.36 * body.height;
    switch (pose) {
    case ArmPose::Down:
        painter.translate(side * 0.46 * w, shoulderY + 0.04 * body.height);
        painter.rotate(-side * 28);
        break;
    case ArmPose::Up:
        painter.translate(side * 0.5 * w, shoulderY - 0.2 * body.height);
        painter.rotate(side * 40);
        break;
    case ArmPose::Forward:
        painter.translate(side * 0.33 * w, shoulderY + 0.14 * body.height);
        painter.rotate(side * 60);
        break;
    }
    QLinearGradient shading(QPointF(-0.07 * w, 0), QPointF(0.07 * w, 0));
    // The colours swap with the side so that the shaded edge faces the body on both arms before
    // they are turned.
    shading.setColorAt(0, side < 0 ? colours.base : colours.shade);
    shading.setColorAt(1, side < 0 ? colours.shade : colours.base);
    painter.setPen(outlinePen(colours.outline));
    painter.setBrush(shading);
    painter.drawEllipse(QPointF(0, 0), 0.07 * w, 0.115 * w);
    painter.restore();
}

void drawEyes(QPainter& painter, const Body& body, const Colours& colours, EyeKind kind)
{
    const double rx = eyeWidth(body);
    const double ry = eyeHeight(body);
    for (int side : {-1, 1}) {
        const QPointF centre = eyeCentre(body, side);
        switch (kind) {
        case EyeKind::Round:
            drawOpenEye(painter, centre, rx, ry, colours);
            break;
        case EyeKind::Calm:
            drawOpenEye(painter, centre, rx * 0.85, ry * 0.8, colours);
            break;
        case EyeKind::Grumpy:
            drawGrumpyEye(painter, centre, rx, ry * 0.9, side, colours);
            break;
        // Happy, Content and Squeezed all end up here.
        default:
            drawClosedEye(painter, centre, rx, ry, side, kind, colours);
            break;
        }
    }
}

// Thick brows drawn down towards the nose: the look of someone nobody taught manners.
void drawBrows(QPainter& painter, const Body& body, const Colours& colours)
{
    const double rx = eyeWidth(body);
    const double ry = eyeHeight(body);
    // The brows' thickness grows with the body, unlike most outlines, so they stay heavy at every
    // size.
    painter.setPen(outlinePen(colours.outline, 0.035 * body.width));
    for (int side : {-1, 1}) {
        const QPointF centre = eyeCentre(body, side);
        // The inner end is just above the top of an open eye at 1.05 * ry, and the outer end is
        // higher at 1.6 * ry.
        painter.drawLine(centre + QPointF(-side * rx * 1.1, -ry * 1.05),
                         centre + QPointF(side * rx * 1.3, -ry * 1.6));
    }
}

void drawMouth(QPainter& painter, const Body& body, const Colours& colours, MouthKind kind)
{
    const QPointF c = mouthCentre(body);
    const double w = body.width;
    QPainterPath path;
    switch (kind) {
    case MouthKind::Cat: {
        const double a = 0.032 * w;
        // Two small dips meet at the mouth's centre. A width of 100 gives a = 3.2 and a mouth 12.8
        // across.
        path.moveTo(c + QPointF(-2 * a, -0.2 * a));
        path.quadTo(c + QPointF(-a, 1.5 * a), c);
        path.quadTo(c + QPointF(a, 1.5 * a), c + QPointF(2 * a, -0.2 * a));
        painter.setPen(outlinePen(colours.outline, 2.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    case MouthKind::Grin: {
        const double m = 0.075 * w;
        path.moveTo(c + QPointF(-m, -0.2 * m));
        path.quadTo(c + QPointF(0, 0.1 * m), c + QPointF(m, -0.2 * m));
        path.cubicTo(c + QPointF(m * 0.9, 1.3 * m), c + QPointF(-m * 0.9, 1.3 * m),
                     c + QPointF(-m, -0.2 * m));
        path.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(mouthInside);
        painter.drawPath(path);
        painter.save();
        // The mouth's lower edge is about 0.93 * m below the centre while the tongue reaches 1.4 *
        // m, so the clip trims it to the opening. The outline follows after the restore, so
        // neither fill covers it.
        painter.setClipPath(path);
        painter.setBrush(tongue);
        painter.drawEllipse(c + QPointF(0, 0.95 * m), 0.55 * m, 0.45 * m);
        painter.restore();
        painter.setPen(outlinePen(colours.outline, 2.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    case MouthKind::Frown: {
        const double m = 0.07 * w;
        QPainterPath fang;
        fang.moveTo(c + QPointF(0.12 * m, -0.22 * m));
        fang.lineTo(c + QPointF(0.32 * m, 0.42 * m));
        fang.lineTo(c + QPointF(0.52 * m, -0.16 * m));
        fang.closeSubpath();
        // The fang comes before the lip line, which then covers its upper edge and makes it seem
        // to grow from under the lip.
        painter.setPen(outlinePen(colours.outline, 2.2));
        painter.setBrush(Qt::white);
        painter.drawPath(fang);
        path.moveTo(c + QPointF(-m, 0.35 * m));
        path.quadTo(c + QPointF(-0.3 * m, -0.45 * m), c + QPointF(0.35 * m, -0.2 * m));
        path.quadTo(c + QPointF(0.8 * m, -0.05 * m), c + QPointF(m, 0.3 * m));
        painter.setPen(outlinePen(colours.outline, 3.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    case MouthKind::Polite: {
        const double m = 0.05 * w;
        path.moveTo(c + QPointF(-m, 0));
        // The curve dips only half as far as its control point, 0.4 * m, or 2 units on a body 100
        // wide: a faint smile.
        path.quadTo(c + QPointF(0, 0.8 * m), c + QPointF(m, 0));
        painter.setPen(outlinePen(colours.outline, 2.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    }
}

void drawCheeks(QPainter& painter, const Body& body, const Colours& colours, bool withHatching)
{
    const double w = body.width;
    for (int side : {-1, 1}) {
        // Measured from the eye, outwards and down, so the cheeks follow if the eyes are moved.
        const QPointF centre = eyeCentre(body, side) + QPointF(side * 0.13 * w, 0.11 * body.height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.cheek);
        painter.drawEllipse(centre, 0.075 * w, 0.042 * w);
        if (!withHatching) {
            continue;
        }
        painter.setPen(outlinePen(QColor(255, 255, 255, 190), 1.6));
        // Three short strokes, 0.03 * w apart and centred on the cheek. They slant the same way on
        // both sides and are not mirrored.
        for (int i = -1; i <= 1; ++i) {
            const QPointF at = centre + QPointF(i * 0.03 * w, 0);
            painter.drawLine(at + QPointF(0.01 * w, -0.018 * w), at + QPointF(-0.01 * w, 0.018 * w));
        }
    }
}

} // namespace ponipuramu::art
