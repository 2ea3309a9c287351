#pragma once

#include "pet_figure.h"

#include <QImage>

// The finished pictures, each a square with its own background.
QImage drawFramePicture(const Figure& figure);
QImage drawDeadPicture();
QImage drawEndPicture();
