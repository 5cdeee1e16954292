#pragma once

#include "Color.h"
#include "LogFont.h"

#include <QPen>
#include <QRect>
#include <QString>

class COrbeluneView;
class QPainter;

// What the constellation and asterism drawers share.

// A solid pen in the scheme's entry of a colour item (black when printing in
// black and white): one pixel wide on the screen, `paperMm` on paper.
QPen LinePen(const QPainter& painter, const COrbeluneView& view, const COLORREF color[3], double paperMm);

// Draws the segment between two places of date when both ends are shown.
void DrawSegmentOfDate(QPainter& painter, COrbeluneView& view, double ra1, double dec1, double ra2, double dec2,
                       int cx, int cy, const QRect& chart);

// Selects the label font of the painter's scheme, the colour of a colour item
// and a transparent background.
void SelectLabelStyle(QPainter& painter, const COrbeluneView& view, const COLORREF color[3], const SLogFont font[2]);

// Writes a text centred on the point with its baseline on it.
void DrawCentredLabel(QPainter& painter, QPoint point, const QString& text);
