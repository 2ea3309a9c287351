#pragma once

#include "colours.h"

#include <QPainter>
#include <QPainterPath>

namespace ponipuramu::art {

// The pet is one round body that is its head as well. Every part is placed relative to the
// body's size, with the origin on the ground between its feet and y growing downwards.
struct Body {
    double width;
    double height;
    double eyeScale = 1.0; // babies have larger eyes for their size
};

enum class EyeKind { Round, Grumpy, Calm, Happy, Content, Squeezed };
enum class MouthKind { Cat, Grin, Frown, Polite };
enum class ArmPose { Down, Up, Forward };

QPen outlinePen(const QColor& colour, double width = 3.2);

// How far the bottom of the body sits above the ground, so that the feet show below it.
double footRise(const Body& body);
double bodyTop(const Body& body);
QPointF eyeCentre(const Body& body, int side); // side -1 left, 1 right
QPointF mouthCentre(const Body& body);

QPainterPath bodyPath(const Body& body);
void drawShadow(QPainter& painter, double width, double lift);
void drawFeet(QPainter& painter, const Body& body, const Colours& colours);
void drawBody(QPainter& painter, const Body& body, const Colours& colours);
void drawArm(QPainter& painter, const Body& body, const Colours& colours, int side, ArmPose pose);
void drawEyes(QPainter& painter, const Body& body, const Colours& colours, EyeKind kind);
void drawBrows(QPainter& painter, const Body& body, const Colours& colours);
void drawMouth(QPainter& painter, const Body& body, const Colours& colours, MouthKind kind);
void drawCheeks(QPainter& painter, const Body& body, const Colours& colours, bool withHatching);

} // namespace ponipuramu::art
