#pragma once

#include "pet_figure.h"

#include <QImage>

namespace ponipuramu::art {

// The finished pictures, each a square with its own background.
QImage drawFramePicture(const Figure& figure);
QImage drawDeadPicture();
QImage drawEndPicture();

} // namespace ponipuramu::art
