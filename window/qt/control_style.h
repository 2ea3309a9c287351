#pragma once

#include "window/description/form1_controls.h"
#include "window/description/styles.h"
#include "window/description/twips.h"

#include <QFont>
#include <QRect>

class QWidget;

namespace ponipuramu {

// The table of controls in Qt's terms: rectangles in pixels, the fonts, the panels' colours and each
// control's style.

// A rectangle in the twips of the table, in device-independent pixels.
QRect pixels(TwipsRect rect);
// The gothic of the table's font in one of its sizes.
QFont gothic(FontKind kind);
// Fills the widget's background with the colour.
void fill(QWidget& widget, Rgb rgb);
// Gives a control of the table its name, its rectangle and its style.
void setUpControl(QWidget& control, const ControlRow& entry);

} // namespace ponipuramu
