#pragma once

#include "Color.h"

#include <QColor>

// A stored colour as Qt paints it, and back.
QColor ToQColor(COLORREF color);
COLORREF FromQColor(const QColor& color);
