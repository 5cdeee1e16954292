#pragma once

#include "Color.h"

#include <QPolygon>
#include <QRect>

#include <vector>

class CDsoOutlines;
class CMilkyWayLevel;
class COrbeluneView;
class QPainter;
struct SOutlinePoint;

// The polylines of a chain of flagged points, as the outline rule draws them:
// a point starts a new line when its pen flag is 0 or when the point before
// it was not drawn. A point is not drawn when its sub-cell is not visible,
// when it lies below the horizon (and the chart does not look below it), on
// the back side, or more than ten chart sizes from the centre. Lines of a
// single point draw nothing and are left out.
std::vector<QPolygon> ComputeOutlinePolylines(COrbeluneView& view, const std::vector<SOutlinePoint>& points, int cx,
                                              int cy, const QRect& chart);

// Draws outline `outline` (1 to 127) of the deep-sky outlines in the given
// colour; nothing for an empty or unknown slot.
void DrawDsoOutline(const CDsoOutlines& outlines, QPainter& painter, COrbeluneView& view, int outline,
                    COLORREF color, int cx, int cy, const QRect& chart);

// Draws one Milky Way level in its own colour and printed line width.
void DrawMilkyWayLevel(const CMilkyWayLevel& level, QPainter& painter, COrbeluneView& view, int cx, int cy,
                       const QRect& chart);
