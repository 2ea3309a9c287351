#pragma once

#include "game_folders.h"
#include "pet/window_surface.h"

#include <filesystem>
#include <string>

// The window surface plus what the commands need of the platform: message boxes (modal, no
// icon, titled "ぽにぷらむ"), ending the program at once and the folders it works in.
class FormSurface : public WindowSurface {
  public:
    // A Yes/No question with Yes the default button; true when the user answered Yes.
    virtual bool askYesNo(const std::string& question) = 0;
    // A message with an OK button.
    virtual void showMessage(const std::string& message) = 0;
    // Ends the program at once: no unload handler runs and nothing is saved.
    virtual void endNow() = 0;
    // The folder that holds kelo/ and the one that holds the save file.
    virtual GameFolders folders() const = 0;
};
