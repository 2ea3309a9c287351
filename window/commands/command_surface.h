#pragma once

#include <string>

namespace ponipuramu {

// What the commands ask of the platform: the name typed in the naming panel, the caption, message
// boxes (modal, no icon, titled "ぽにぷらむ") and ending the program at once.
class CommandSurface {
  public:
    virtual ~CommandSurface() = default;

    // The name as the player typed it in the naming panel.
    virtual std::string typedName() const = 0;
    virtual void setCaption(const std::string& text) = 0;
    // A Yes/No question with Yes the default button; true when the user answered Yes.
    virtual bool askYesNo(const std::string& question) = 0;
    // A message with an OK button.
    virtual void showMessage(const std::string& message) = 0;
    // Ends the program at once: no unload handler runs and nothing is saved.
    virtual void endNow() = 0;
};

} // namespace ponipuramu
