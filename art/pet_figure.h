#pragma once

#include <QPainter>

namespace ponipuramu::art {

// One frame of the pet as the game asks for it.
struct Figure {
    int age = 0;
    int shape = 0;
    int frame = 0;
};

// Draws the pet standing with its feet at the painter's origin.
void drawPet(QPainter& painter, const Figure& figure);

} // namespace ponipuramu::art
