#pragma once

class QWidget;

namespace ponipuramu {

// On X11 another client may destroy any window of the game (XDestroyWindow). That is taken as a
// close, as by the window's close button, so that nothing waits on a window that is gone: the main
// window saves the pet and the program ends, so that the next start plays instead of raising a
// window that is gone; a box is answered as its close button answers it. Any destroyed flag given
// is set when that happens.
void closeWhenDestroyed(QWidget& window, bool* destroyed = nullptr);

} // namespace ponipuramu
