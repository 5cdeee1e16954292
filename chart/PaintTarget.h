// PaintTarget.h: what a painter paints into, for the layers that draw faster
// where they know it.

#pragma once

#include <QRect>

class QImage;
class QPainter;

// Whether the painter paints pixels of its own device (an image, a window,
// a printer's page) rather than recording what it is given.
bool PaintsPixels(const QPainter& painter);

// The logical area whose pixels the painter can change: its device, within
// its clip when it has one; everywhere when it records.
QRect PaintableArea(const QPainter& painter);

// The 32-bit image a painter paints straight into, where that image can take
// painters of its own beside it: each, on the same pixels with the same
// bounds, gives exactly the first painter's pixels. Null otherwise (paper, a
// scaled or clipped painter, another mode of painting, a window painted in
// part).
QImage* SharedTarget(QPainter& painter);
