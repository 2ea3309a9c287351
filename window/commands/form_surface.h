#pragma once

#include "game_folders.h"
#include "pet/window_surface.h"
#include "window_place.h"

#include <optional>
#include <string>

namespace ponipuramu {

// The window surface plus what the commands need of the platform: message boxes (modal, no
// icon, titled "ぽにぷらむ"), ending the program at once, the folders it works in, the window's
// place and the call for the player's attention.
class FormSurface : public WindowSurface {
  public:
    // The name as the player typed it in the naming panel.
    virtual std::string typedName() const = 0;
    virtual void setCaption(const std::string& text) = 0;
    // A Yes/No question with Yes the default button; true when the user answered Yes.
    virtual bool askYesNo(const std::string& question) = 0;
    // A message with an OK button.
    virtual void showMessage(const std::string& message) = 0;
    // Ends the program at once: no unload handler runs and nothing is saved.
    virtual void endNow() = 0;
    // The folder that holds kelo/ and the one that holds the save file.
    virtual GameFolders folders() const = 0;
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
