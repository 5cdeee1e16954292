#pragma once

#include "Color.h"
#include "DsoOutlines.h"

#include <QPolygon>

#include <vector>

class QPainter;
struct SChartContext;

// The polylines of a chain of flagged points, as the outline rule draws them:
// a point starts a new line when its pen flag is 0 or when the point before
// it was not drawn. A point is not drawn when its sub-cell is not visible,
// when it lies below the horizon (and the chart does not look below it), on
// the back side, or more than ten chart sizes from the centre. Lines of a
// single point draw nothing and are left out. `units`, when given, are the
// unit vectors of the places of date that the chain's update kept (three a
// point), which give the same points without trigonometry.
std::vector<QPolygon> ComputeOutlinePolylines(const SChartContext& chart, const std::vector<SOutlinePoint>& points,
                                              const OutlineUnits* units = nullptr);

// Draws those polylines in the painter's pen, each as it is found.
void DrawOutlinePolylines(QPainter& painter, const SChartContext& chart, const std::vector<SOutlinePoint>& points,
                          const OutlineUnits& units);

// Draws outline `outline` (1 to 127) of the document's deep-sky outlines in
// the given colour; nothing for an empty or unknown slot.
void DrawDsoOutline(QPainter& painter, const SChartContext& chart, int outline, COLORREF color);

// Draws Milky Way level `level` (0 to 4 for levels 1 to 5) of the document in
// its own colour and printed line width.
void DrawMilkyWayLevel(QPainter& painter, const SChartContext& chart, int level);
