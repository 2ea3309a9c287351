#pragma once

class QWidget;

namespace ponipuramu {

// On X11 another client may destroy the game's window. That is taken as a close: the pet is saved
// and the program ends, so that the next start plays instead of raising a window that is gone.
void closeWhenDestroyed(QWidget& window);

} // namespace ponipuramu
