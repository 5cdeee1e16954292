#pragma once

#include "Constellations.h"

#include <QString>

class COrbeluneDoc;
class QPainter;
struct SChartContext;

// The constellation and asterism layers: boundaries, figures and labels, each
// drawn by the chart's projector and clipped with DrawClippedLine. The
// boundaries are drawn in the steps of BoundaryStepPoints.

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
