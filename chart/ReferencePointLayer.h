#pragma once

#include <QPoint>

#include <span>

class QPainter;
struct SChartContext;

// A fixed point of a coordinate system (equinox, solstice, pole, zenith ...),
// in degrees in its own system: of date for the equatorial and ecliptic
// systems, in the IAU galactic system for the galactic one.
struct SReferencePoint {
    const char* name;
    double lonDeg;
    double latDeg;
};

// The reference points of one system (CoordSystem), in drawing order.
std::span<const SReferencePoint> ReferencePointsOf(int system);

// Marks the reference points of a system (CoordSystem) with a cross, and names
// them when the line labels are on. Drawn whenever any line of the system is,
// right after its grid; the points follow the grid's projection and horizon
// rule.
void DrawReferencePoints(QPainter& painter, const SChartContext& chart, int system);

// Writes the eight compass directions just below the horizon, whether or not
// the line labels are on.
void DrawCompassPoints(QPainter& painter, const SChartContext& chart);

// The centre of a compass letter relative to its horizon point: below the
// horizon by two thirds of the label and compass font heights plus the cross
// half-length, in the direction `down` (where altitude decreases, measured
// from +y towards +x, radians), mirrored with the chart's flips.
QPoint CompassLetterOffset(double down, int labelHeight, int compassHeight, int tick, bool flipX, bool flipY);
