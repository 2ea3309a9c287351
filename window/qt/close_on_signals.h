#pragma once

namespace ponipuramu {

class Form1Window;

// SIGTERM, SIGINT and SIGHUP close the window as the user would, so its unload saves the pet
// on a logout, a shutdown or Ctrl+C in a terminal; another one while that close waits on a box
// ends the program at once, as a session's shutdown must.
void closeOnSignals(Form1Window& window);

} // namespace ponipuramu
