#pragma once

#include <string>

// What the whole application shares: the Fusion style, so that the pink button faces show on
// every desktop theme, and the program's icon, which the window shows as well.
void prepareApplication();

// A message box of the program's own when there is no window yet.
void showMessageAlone(const std::string& message);
