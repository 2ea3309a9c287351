/*
 * Turns a rectangle in twips into device pixels by rounding its edges and subtracting: at 96 DPI,
 * left 7 and width 16 give 0 and 2.
 */
#include "twips.h"

#include <cmath>

namespace ponipuramu {

namespace {
int pixelEdge(int twips, int dpi)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / twipsPerInch));
}
} // namespace

PixelRect pixelRect(Twips place, int dpi)
{
    const int left = pixelEdge(place.left, dpi);
    const int top = pixelEdge(place.top, dpi);
    return {left, top, pixelEdge(place.left + place.width, dpi) - left,
            pixelEdge(place.top + place.height, dpi) - top};
}

} // namespace ponipuramu
