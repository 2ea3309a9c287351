#pragma once

#include "pet_figure.h"

#include <QImage>
#include <QString>

#include <vector>

namespace ponipuramu::art {

struct SheetPicture {
    QString name;
    QImage image;
};

struct SheetFrame {
    Figure figure;
    SheetPicture picture;
};

// All pictures at a glance: one row per age, two columns (frames 0 and 1) per shape, and a
// last row with the dead and ending pictures; each labelled with its file name.
QImage drawContactSheet(const std::vector<SheetFrame>& frames, const SheetPicture& dead,
                        const SheetPicture& end);

} // namespace ponipuramu::art
