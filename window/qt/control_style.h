#pragma once

#include "window/description/form1_controls.h"
#include "window/description/styles.h"
#include "window/description/twips.h"

#include <QFont>
#include <QRect>

class QWidget;

namespace ponipuramu {

// The table of controls in Qt's terms: places in pixels, the fonts, the panels' colours and each
// control's style.

// A place in the twips of the table, in device-independent pixels.
QRect pixels(Twips place);
// The gothic of the table's font in one of its sizes.
QFont gothic(FontKind kind);
// Fills the widget's background with the colour.
void fill(QWidget& widget, Rgb rgb);
// Puts a control of the table where the table says, in its style.
void place(QWidget& control, const ControlSpec& entry);

} // namespace ponipuramu
