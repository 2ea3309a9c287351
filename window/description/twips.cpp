#include "twips.h"

#include <cmath>

namespace ponipuramu {

namespace {
int pixelEdge(int twips, int dpi)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / twipsPerInch));
}
} // namespace

PixelRect pixelRect(TwipsRect rect, int dpi)
{
    const int left = pixelEdge(rect.left, dpi);
    const int top = pixelEdge(rect.top, dpi);
    return {left, top, pixelEdge(rect.left + rect.width, dpi) - left,
            pixelEdge(rect.top + rect.height, dpi) - top};
}

} // namespace ponipuramu
