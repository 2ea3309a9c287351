#pragma once

#include <QColor>

namespace ponipuramu::art {

// The colours of one shape of the pet. The body is shaded from light (where the light falls,
// upper left) through base to shade (the far edge and the feet).
struct Colours {
    QColor light;
    QColor base;
    QColor shade;
    QColor belly;
    QColor outline;
    QColor cheek;
    QColor hair; // tuft, sprout or curl on top of the head
};

// The baby of ages 0 to 2, before culture has decided its shape.
inline const Colours babyColours{QColor(0xfd, 0xdc, 0xea), QColor(0xf6, 0xb8, 0xd4),
                                 QColor(0xd8, 0x8c, 0xb4), QColor(0xff, 0xf1, 0xf6),
                                 QColor(0x5a, 0x2c, 0x4a), QColor(0xff, 0x8a, 0xa8, 150),
                                 QColor(0x8c, 0xcf, 0x6e)};
// Grown up without culture: dusty and dull.
inline const Colours wildColours{QColor(0xbf, 0xb3, 0xb0), QColor(0x9c, 0x8c, 0x8e),
                                 QColor(0x6e, 0x60, 0x64), QColor(0xcd, 0xbf, 0xa8),
                                 QColor(0x33, 0x28, 0x2c), QColor(0x8a, 0x6a, 0x5a, 90),
                                 QColor(0x4e, 0x3e, 0x40)};
// The ordinary pet: a bright plum.
inline const Colours ordinaryColours{QColor(0xfb, 0xc8, 0xe6), QColor(0xe5, 0x8c, 0xc6),
                                     QColor(0xb2, 0x58, 0x98), QColor(0xff, 0xe6, 0xf2),
                                     QColor(0x4c, 0x1f, 0x42), QColor(0xff, 0x6f, 0x9a, 140),
                                     QColor(0x6c, 0xbf, 0x5a)};
// Grown up with culture: a calm, refined lavender.
inline const Colours culturedColours{QColor(0xdc, 0xda, 0xfb), QColor(0xa3, 0x9e, 0xe6),
                                     QColor(0x6c, 0x66, 0xbb), QColor(0xf1, 0xf0, 0xff),
                                     QColor(0x2b, 0x27, 0x5c), QColor(0xf2, 0x8c, 0xb8, 120),
                                     QColor(0x4a, 0x44, 0x8e)};

} // namespace ponipuramu::art
