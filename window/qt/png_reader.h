#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QImage>

namespace ponipuramu {

// Decodes a PNG file of any kind the format allows (every colour type and depth, tRNS, Adam7) to
// 8 bits a channel as the file holds them, without gamma correction, as the Windows Imaging
// Component shows them. Refuses more than maxPictureSide pixels a side before decoding any. Qt's
// own reader sets a 16-bit colour picture with tRNS into the wrong channels.
Expected<QImage> readPng(const QByteArray& bytes);

} // namespace ponipuramu
