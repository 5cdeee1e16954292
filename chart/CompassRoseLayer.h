#pragma once

#include <QPoint>
#include <QRect>

class QPainter;
struct SChartContext;

// The sizes of the compass rose, all following from the extent of the letter
// "E" in its label font.
struct SCompassRoseSizes {
    int cardinalLength = 0;    // half-length of the N-S and E-W arrows
    int cardinalHalfWidth = 0; // their half-width
    int ordinalOffset = 0;     // the diagonal arrows' tips lie this far along each axis
    int ordinalHalfWidth = 0;
    int radius = 0;            // of the circle
    int gapX = 0;              // between a cardinal tip and "E" or "W"
    int gapY = 0;              // between a cardinal tip and "N" or "S"
};
SCompassRoseSizes CompassRoseSizes(int letterWidth, int letterHeight);

// The rose's centre for a position (0 upper left, 1 upper right, 2 the chart
// centre (cx, cy), 3 lower left, 4 lower right; any other value (0, 0)) in
// the placement rectangle `area`.
QPoint CompassRoseCentre(int position, const QRect& area, int cx, int cy, int letterWidth, int letterHeight);

// Where a point (u, v) of the rose's own frame (-v north, -u east) lands
// relative to the rose's centre, with north turned to the angle whose sine
// and cosine are s and c, mirrored with the chart's flips.
QPoint CompassRoseOffset(double u, double v, double s, double c, bool flipX, bool flipY);

// The compass rose: arrows to north, east, south and west at the chart centre
// and between them, a circle and the letters, in a corner or at the centre of
// the chart.
void DrawCompassRose(QPainter& painter, const SChartContext& chart);
