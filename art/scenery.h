#pragma once

#include <QPainter>

namespace ponipuramu::art {

// The backgrounds fill the whole square picture; the ground line is where the pet stands.
constexpr int pictureSize = 256;
constexpr double groundLine = 226;

void drawMeadow(QPainter& painter);
void drawNight(QPainter& painter);
void drawSunrise(QPainter& painter);
// Confetti scattered over the sky; the same seed gives the same scatter in every build.
void drawConfetti(QPainter& painter, quint32 seed, int pieces);

} // namespace ponipuramu::art
