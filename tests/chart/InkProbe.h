#pragma once

#include <QImage>

// Whether a pixel of a chart drawn on black carries ink of a pure red, green
// or blue: lines, circles and text are antialiased, so their pixels are only
// partly covered. False outside the image.
bool HasInk(const QImage& image, int x, int y, QColor pure);
