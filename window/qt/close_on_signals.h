#pragma once

class QWidget;

namespace ponipuramu {

// SIGTERM, SIGINT and SIGHUP close the window as the user would, so its unload saves the pet
// on a logout, a shutdown or Ctrl+C in a terminal.
void closeOnSignals(QWidget& window);

} // namespace ponipuramu
