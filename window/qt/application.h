#pragma once

// What the whole application shares: the Fusion style, so that the pink button faces show on
// every desktop theme, and the program's icon, which the window shows as well.
void prepareApplication();
