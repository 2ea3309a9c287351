#pragma once

namespace ponipuramu {

class Form1Window;

// Qt ends the program itself when its connection to the display breaks: the X11 platform calls
// exit(1), the Wayland one _exit(1) right after its warning. On either path the window unloads
// first, once, so the pet is saved; the program still ends with Qt's failure status. While this
// object lives.
class SaveWhenDisplayLost {
  public:
    explicit SaveWhenDisplayLost(Form1Window& window);
    ~SaveWhenDisplayLost();
    SaveWhenDisplayLost(const SaveWhenDisplayLost&) = delete;
    SaveWhenDisplayLost& operator=(const SaveWhenDisplayLost&) = delete;
};

} // namespace ponipuramu
