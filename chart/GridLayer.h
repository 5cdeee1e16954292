#pragma once

#include "Rotation.h"

#include <QRect>
#include <QString>

class COrbeluneView;
class QPainter;

// The lines of one coordinate system on the chart: meridians and parallels,
// the great circle (celestial equator, horizon, ecliptic, galactic equator)
// with tick crosses at the meridians, and the coordinate labels. The view
// keeps one per system (index CoordSystem) and draws them after the Milky Way.
class CCoordGrid {
public:
    explicit CCoordGrid(int system) : m_system(system) {}

    // Draws this system's grid and/or great circle, whichever is shown; (cx, cy)
    // is the chart centre and `chart` the chart rectangle, in logical units.
    void DrawCoordinateGrids(QPainter& painter, COrbeluneView& view, int cx, int cy, const QRect& chart);

    // The precession from J2000.0 to the date, rebuilt when the date changed:
    // galactic points are referred to the equator of J2000.0. The galactic
    // grid's matrix also serves the chart's galactic centre, the fixed galactic
    // points and the pointer's galactic read-out, so that all of them agree.
    const SRotation& J2000ToDate(double jde);

    int m_system = 0;
    double m_cachedJde = 1000000000.0; // no date yet: the first use builds the matrix
    SRotation m_j2000ToDate;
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
