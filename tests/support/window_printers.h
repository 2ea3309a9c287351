/*
 * Formats window values for GoogleTest's failure messages. GoogleTest finds each PrintTo by
 * argument-dependent lookup, hence their place in the types' own namespace. Structs print as
 * labelled fields, enumerations through printEnumerator.
 */
#pragma once

// How a failed assertion prints the window floors' values, as support/pet_printers.h does the
// pet's.
#include "support/pet_printers.h"
#include "window/commands/copy_guard.h"
#include "window/commands/start_up.h"
#include "window/commands/window_place.h"
#include "window/system/picture_cache.h"
#include "window/description/twips.h"

#include <ostream>

namespace ponipuramu {

inline void PrintTo(const WindowPlace& place, std::ostream* out)
{
    *out << "left " << place.left << ", top " << place.top;
}

inline void PrintTo(const PixelRect& rect, std::ostream* out)
{
    *out << "left " << rect.left << ", top " << rect.top << ", width " << rect.width << ", height "
         << rect.height;
}

inline void PrintTo(StartOnFolder start, std::ostream* out)
{
    printEnumerator(start, {"Play", "RunningCopyRaised", "RunningCopySilent"}, out);
}

// The status is printed first, although the struct is initialised message first:
// EndBeforeWindow{"", 0} starts with "status 0".
inline void PrintTo(const EndBeforeWindow& end, std::ostream* out)
{
    *out << "status " << end.status << ", message " << quotedText(end.message);
}

inline void PrintTo(Watching watching, std::ostream* out)
{
    printEnumerator(watching, {"On", "Off"}, out);
}

} // namespace ponipuramu
