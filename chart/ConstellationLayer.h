#pragma once

#include <QString>

#include <array>

class CConstellations;
class COrbeluneDoc;
class QPainter;
struct SBoundarySegment;
struct SChartContext;

// The constellation and asterism layers: boundaries, figures and labels, each
// drawn by the chart's projector and clipped with DrawClippedLine.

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

// The layers, each reading the document's constellations or asterisms as the
// document's bring-to-date step left them.
void DrawBoundaries(QPainter& painter, const SChartContext& chart);
void DrawConstellationFigures(QPainter& painter, const SChartContext& chart);
void DrawConstellationLabels(QPainter& painter, const SChartContext& chart);
void DrawAsterismFigures(QPainter& painter, const SChartContext& chart);
void DrawAsterismLabels(QPainter& painter, const SChartContext& chart);
