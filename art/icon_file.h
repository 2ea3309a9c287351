#pragma once

#include <QImage>
#include <QString>

namespace ponipuramu::art {

// The program's icon: the pet's face, 32 by 32, in an indexed image of 16 colours whose
// first colour is the transparent one.
QImage drawIcon();

// The same face at a launcher's size, drawn at that size in full colour.
QImage drawLargeIcon(int size);

// Writes the icon as a Windows icon file: one image of 4 bits per pixel with a 16-colour
// palette and an AND mask for the transparent pixels. False when the file cannot be written.
bool writeIconFile(const QImage& icon, const QString& path);

} // namespace ponipuramu::art
