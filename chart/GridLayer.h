#pragma once

#include <QString>

class QPainter;
struct SChartContext;

// The lines of one coordinate system on the chart: meridians and parallels,
// the great circle (celestial equator, horizon, ecliptic, galactic equator)
// with tick crosses at the meridians, and the coordinate labels. The four
// systems are one class with a system index (CoordSystem), drawn after the
// Milky Way through the projector's rules for each system's points.
class CCoordGrid {
public:
    explicit CCoordGrid(int system) : m_system(system) {}

    // Draws this system's grid and/or great circle, whichever is shown.
    void DrawCoordinateGrids(QPainter& painter, const SChartContext& chart) const;

    int m_system = 0;
};

// The grid step (radians) and line count for an angular span: the smallest
// step of 1", 2", 3", 5", 10" ... 20 deg that the span holds fewer than six
// whole times, else 30 deg; count = ceil(span / step) + 2.
void ChooseGridStep(double span, double& step, int& count);
// The same for right ascension, from steps of 1s, 2s ... 1h, else 2h.
void ChooseRaGridStep(double span, double& step, int& count);

// The labels of a grid line. A longitude label follows the system's longitude
// step, a latitude label its latitude step: whole hours or degrees, then
// minutes, then seconds as the step gets finer.
QString GridLongitudeLabel(int system, double lon, double lonStep);
QString GridLatitudeLabel(double lat, double latStep);
