/*
 * Declares the painting calls for things worn, carried or shown around the pet. Those that take a
 * Body find their own place on it, while the others are given a centre and a size by the caller.
 */
#pragma once

#include "body_parts.h"

namespace ponipuramu::art {

// What each shape wears or carries, placed on a body like the body's own parts.
void drawTuft(QPainter& painter, const Body& body, const Colours& colours);
void drawFringe(QPainter& painter, const Body& body, const Colours& colours);
// Fewer than two leaves still draws one, and more than two draws two.
void drawSprout(QPainter& painter, const Body& body, const Colours& colours, int leaves, bool blossom);
void drawCurl(QPainter& painter, const Body& body, const Colours& colours);
void drawGlasses(QPainter& painter, const Body& body, bool glint);
void drawBowTie(QPainter& painter, const Body& body);
void drawBook(QPainter& painter, const Body& body, bool pageTurning);
void drawPlaster(QPainter& painter, const Body& body);
void drawSmudges(QPainter& painter, const Body& body);
void drawGrassStalk(QPainter& painter, const Body& body);
void drawAngerMark(QPainter& painter, QPointF centre, double size);
// side is -1 for left and 1 for right, as in eyeCentre.
void drawWaveLines(QPainter& painter, const Body& body, int side);
void drawHeart(QPainter& painter, QPointF centre, double size, const QColor& colour);
void drawSparkle(QPainter& painter, QPointF centre, double size, const QColor& colour);
void drawMortarboard(QPainter& painter, const Body& body);

} // namespace ponipuramu::art
