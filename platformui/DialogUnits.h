#pragma once

#include <QRect>

class QFont;
class QWidget;

// Dialog units: the layout unit of the program's fixed panels and boxes, a
// quarter of the average character width across and an eighth of the
// character height down, so that a layout given in them grows with the font.

// The pixel rectangle of a rectangle in dialog units, for the widget's font.
QRect MapDialogRect(const QWidget* widget, const QRect& dialogUnits);
// The same for a given font.
QRect MapDialogRect(const QFont& font, const QRect& dialogUnits);
