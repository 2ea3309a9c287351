#pragma once

class QString;
class QWidget;

namespace ponipuramu {

// What Qt must know before the application is made: on X11, windows are painted without shared
// memory, whose every put the server answers, waking the program twice more a second than its
// clock does; the game's small window costs no more to send. A setting of the user's own stays.
void prepareEnvironment();

// What the whole application shares: the Fusion style, so that the pink button faces show on
// every desktop theme, and the program's icon, which the window shows as well.
void prepareApplication();

// A message of the program with an OK button: no icon, the product's name as its title, and its
// text shown as it is, never read as markup.
void showMessageBox(const QString& text, QWidget* parent = nullptr);
// A question in the same box with Yes, the default, and No; true only for Yes. Escape and the
// window's close button answer No.
bool askYesNoBox(const QString& question, QWidget* parent);

} // namespace ponipuramu
