#pragma once

#include "pictures.h"

#include <cstddef>
#include <string>

namespace ponipuramu {

// The labels whose text the game sets: the main panel's age, name and message line, and the
// status panel's values.
enum class Label { Age, Name, Message, StatusName, StatusAge, StatusHunger, StatusStress, StatusCulture };
constexpr std::size_t labelCount = static_cast<std::size_t>(Label::StatusCulture) + 1;

enum class Panel { Main, Status, Naming };
constexpr std::size_t panelCount = static_cast<std::size_t>(Panel::Naming) + 1;

// The named controls through which the game acts on its window. Each backend implements it
// with its own toolkit; tests implement it with a recording fake.
class WindowSurface {
  public:
    virtual ~WindowSurface() = default;

    // The picture box shows the picture's file as it is now, stretched to the box, and tells a
    // screen reader what it shows (a backend may keep it decoded while the file is unchanged).
    virtual void showPicture(const PetPicture& picture) = 0;
    virtual void setLabel(Label label, const std::string& text) = 0;
    virtual void setPanelVisible(Panel panel, bool visible) = 0;
    // Enabling the clock while it is enabled changes nothing.
    virtual void setTimerEnabled(bool enabled) = 0;
};

} // namespace ponipuramu
