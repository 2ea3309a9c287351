#pragma once

#include "window_place.h"

#include <optional>

namespace ponipuramu {

// What the desktop offers the game: the call for the player's attention and the window's place.
class DesktopSurface {
  public:
    virtual ~DesktopSurface() = default;

    // Asks for the player's attention the platform's way (the task-bar entry blinks), unless a
    // window of the game is the active one; a message box of the game's counts as one, since the
    // player is there.
    virtual void callForAttention() = 0;
    // None where the platform does not let a program place its window.
    virtual std::optional<WindowPlace> windowPlace() const = 0;
    // Moves the window there, or as near as keeps it wholly on a screen that exists now.
    virtual void moveWindow(WindowPlace place) = 0;
};

} // namespace ponipuramu
