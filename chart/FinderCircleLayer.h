#pragma once

class QPainter;
struct SChartContext;

// The radius in logical units of a finder circle of the given diameter
// (whole degrees and arcminutes) on a chart of pixelsPerRadian. It follows
// the chart's mean scale, not the projection of a point that far from the
// centre.
int FinderCircleRadius(int degrees, int minutes, double pixelsPerRadian);

// Up to three circles around the chart centre showing the field of a finder or
// an eyepiece; a circle whose radius reaches the chart's diagonal is left out.
void DrawFinderCircles(QPainter& painter, const SChartContext& chart);
