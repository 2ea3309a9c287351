#pragma once

class QString;
class QWidget;

namespace ponipuramu {

// What the whole application shares: the Fusion style, so that the pink button faces show on
// every desktop theme, and the program's icon, which the window shows as well.
void prepareApplication();

// A message of the program with an OK button: no icon, the product's name as its title, and its
// text shown as it is, never read as markup.
void showMessageBox(const QString& text, QWidget* parent = nullptr);

} // namespace ponipuramu
