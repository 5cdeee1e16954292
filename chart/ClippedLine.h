#pragma once

#include <QRect>

class QPainter;

// Draws the segment (x1, y1)-(x2, y2) in the painter's pen after clipping it to
// the chart rectangle widened by half its size on every side, around the chart
// centre (cx, cy): segments that run far off the chart (a projected point near
// the antipode lands millions of pixels away) are cut before they reach the
// painter. The segment keeps its clipped ends; nothing is drawn when it lies
// wholly beyond one side of the window.
void DrawClippedLine(QPainter& painter, int segment[4], int cx, int cy, const QRect& chart);
