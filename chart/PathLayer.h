#pragma once

#include "ChartTypes.h"

#include <QString>

#include <vector>

class COrbeluneDoc;
class QPainter;
struct SChartContext;
struct SPath;

// The document's object paths, in list order: a line through the positions,
// a small cross at every n-th position and labels at some of the crosses.
// Drawing stores the chart point of every position it projects in the path
// record, and lists the positions it draws for the path hit test.
void DrawPaths(QPainter& painter, const SChartContext& chart, std::vector<SPathHitEntry>& hits);

// The label of position i of a path: its local date and time, magnitude and
// distance, each present when the path asks for it. The Moon's distance is
// given in kilometres (miles with U.S. measures), any other body's in AU.
QString PathLabelText(const COrbeluneDoc& doc, const SPath& path, int i);
