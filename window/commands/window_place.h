#pragma once

#include "base/held_folder.h"

#include <optional>
#include <span>

namespace ponipuramu {

// A window's frame or a screen's available area on the desktop, in the platform's pixels.
struct DesktopRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where a window is: the top-left corner of its frame.
struct WindowPlace {
    int left = 0;
    int top = 0;

    bool operator==(const WindowPlace&) const = default;
};

// The window's place is kept in a small file of its own beside the save file, whose format is
// fixed. The place the window had when it last closed; none when the file is missing or unreadable.
std::optional<WindowPlace> loadWindowPlace(const HeldFolder& saveFolder);

// Replaces the file in one piece, as the save file is, but as a file of its own: a link at its
// name is replaced, never written through. A failure costs only the place, so no one is told of it.
void saveWindowPlace(const HeldFolder& saveFolder, WindowPlace place);

// Where a window with the given frame opens: where the frame is when it lies wholly on one of
// the screens; otherwise moved the least way onto the screen it overlaps most (or, off every
// screen, the nearest one), at that screen's top or left edge where it is larger than the screen.
// With no screens known, where it is.
WindowPlace placeOnScreens(DesktopRect frame, std::span<const DesktopRect> screens);

} // namespace ponipuramu
