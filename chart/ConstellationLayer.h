#pragma once

#include <QRect>
#include <QString>

#include <array>

class CAsterisms;
class CConstellations;
class COrbeluneDoc;
class COrbeluneView;
class QPainter;
struct SBoundarySegment;

// The constellation and asterism layers: boundaries, figures and labels, each
// drawn by the chart's projection and clipped with DrawClippedLine.

// Boundaries are stored at B1875.0 and drawn in this many steps a segment, so
// that they bend as the sky does.
inline constexpr int kBoundarySteps = 11;

// The corners of a boundary segment's steps, at B1875.0: (ra, dec) of step 0
// (the first end) to kBoundarySteps. A segment whose ends share a meridian is
// stepped in declination; any other runs along the parallel of its first end,
// the short way round in right ascension.
std::array<std::array<double, 2>, kBoundarySteps + 1> BoundaryStepPoints(const SBoundarySegment& segment);

// The label of a constellation as the document's options ask: Latin name,
// abbreviation and English name, each present part after ", ", in capitals
// when so chosen.
QString ConstellationLabelText(const COrbeluneDoc& doc, const CConstellations& constellations, int index);

void DrawBoundaries(const CConstellations& constellations, QPainter& painter, COrbeluneView& view, int cx, int cy,
                    const QRect& chart);
void DrawFigures(const CConstellations& constellations, QPainter& painter, COrbeluneView& view, int cx, int cy,
                 const QRect& chart);
void DrawLabels(const CConstellations& constellations, QPainter& painter, COrbeluneView& view, int cx, int cy,
                const QRect& chart);

void DrawFigures(const CAsterisms& asterisms, QPainter& painter, COrbeluneView& view, int cx, int cy,
                 const QRect& chart);
void DrawLabels(const CAsterisms& asterisms, QPainter& painter, COrbeluneView& view, int cx, int cy,
                const QRect& chart);
