#pragma once

#include "ChartTypes.h"

#include <QLine>
#include <QRect>
#include <QString>

#include <vector>

class COrbeluneDoc;
class CDsoCatalog;
class QPainter;
struct CDsoEntry;
struct SChartContext;

// The deep-sky layer: a pre-pass that lists the objects on the chart with
// their symbol radii, and a drawer that draws exactly those, each with the
// symbol of its class, its outline when it has one and its label.
void PrepareDeepSkyObjects(const SChartContext& chart, SHitList<SDsoHitEntry>& hits);
void DrawDeepSkyObjects(QPainter& painter, const SChartContext& chart, const SHitList<SDsoHitEntry>& hits);

// The pieces of the deep-sky layer that depend on nothing but their arguments.

// An axis of the catalogue (tenths of its unit: 'd' degrees, 'm' arcminutes,
// anything else arcseconds) in radians.
double DsoAxisRadians(int tenths, char unit);

// The two symbol radii in logical units of an object drawn at the given
// scale: galaxies keep their shape (at least `smallest` long and `smallest`/2
// wide), every other symbol is a circle of the larger semi-axis, at least
// `smallest`. An object without axes counts as one arcminute across.
void DsoSymbolRadii(const CDsoEntry& object, double pixelsPerRadian, int smallest, int& r1, int& r2);

// The dashes of an open cluster's circle: six dashes of 30 degrees for small
// circles, else about one dash per 8/3 units of radius on the screen (per
// 0.4 mm on paper, when pixelsPerMm is above 0).
std::vector<QLine> OpenClusterDashes(int x, int y, int r1, int r2, double pixelsPerMm);
// Of those, only the dashes that reach `reach` (logical units, edges
// included), in the same order.
std::vector<QLine> OpenClusterDashes(int x, int y, int r1, int r2, double pixelsPerMm, const QRect& reach);

// The points of a dashed circle of n points: cos and sin of k 2 pi / n. A
// circle of up to kMaxTablePoints points keeps them in a table, made again
// only when n changes, so that a layer's many clusters of one size share
// them; a larger one (deep zooms make circles of millions of points, of
// which a few reach the chart) works out each point it is asked for, by the
// very expression the table uses.
struct SDashCircle {
    static constexpr int kMaxTablePoints = 4096;

    void SetCount(int count);
    double Cos(int k) const;
    double Sin(int k) const;

    int n = 0;
    double step = 0.0;
    std::vector<double> cosK;
    std::vector<double> sinK;
};
// The dashes that reach `reach` into `dashes`, with the points of `circle`;
// both are kept by the caller from one cluster to the next. The dashes are
// found by halving each quarter of the circle, so that their cost follows
// the part of the circle near `reach`, not its size.
void OpenClusterDashes(int x, int y, int r1, int r2, double pixelsPerMm, const QRect& reach, SDashCircle& circle,
                       std::vector<QLine>& dashes);

// The label of an object as the document's label options ask: common name,
// catalogue number and magnitude, each present part after ", ".
QString DsoLabelText(const COrbeluneDoc& doc, const CDsoCatalog& catalog, const CDsoEntry& object);
