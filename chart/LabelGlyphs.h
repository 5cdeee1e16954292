#pragma once

#include <QPoint>
#include <QString>

class QPainter;

// Labels the chart writes render after render (the grids', the
// constellations', the stars'), shaped once: the glyphs of a text in a font
// at the painter's resolution are kept, and a label is then written from
// them, in the very pixels QPainter::drawText gives. What the kept glyphs
// could draw otherwise (a painter that scales or prints, a font with lines
// through or under it) goes through drawText itself.

// Writes `text` in the painter's font and pen with the left end of its
// baseline at `baseline`, as QPainter::drawText(baseline, text).
void DrawLabel(QPainter& painter, QPoint baseline, const QString& text);

// The width of `text` in the painter's font, as
// QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text).
int LabelWidth(const QPainter& painter, const QString& text);
