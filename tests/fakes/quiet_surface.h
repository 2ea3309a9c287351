#pragma once

#include "pet/window_surface.h"

namespace ponipuramu {

// A window that keeps only the clock's state, for runs of many ticks: the recording fake would
// hold millions of strings.
class QuietSurface : public WindowSurface {
  public:
    void showPicture(const PetPicture&) override {}
    void setLabel(Label, const std::string&) override {}
    void setPanelVisible(Panel, bool) override {}
    void setTimerEnabled(bool enabled) override { timer = enabled; }

    bool timer = true;
};

} // namespace ponipuramu
