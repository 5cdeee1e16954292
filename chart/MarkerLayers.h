#pragma once

#include "ChartTypes.h"

class QPainter;
struct SChartContext;

// The single markers of the chart: the antisolar point and the Earth's shadow
// at the Moon's distance, each with a one-entry hit list that its preparation
// fills at every render (empty while the layer is hidden), and the mark on
// the centred or locked object, which has none.
void PrepareAntisolarPoint(const SChartContext& chart, SHitList<SMarkerHitEntry>& hit);
void DrawAntisolarPoint(QPainter& painter, const SChartContext& chart, const SHitList<SMarkerHitEntry>& hit);
// The shadow's entry reaches the whole penumbra.
void PrepareEarthShadow(const SChartContext& chart, SHitList<SMarkerHitEntry>& hit);
void DrawEarthShadow(QPainter& painter, const SChartContext& chart, const SHitList<SMarkerHitEntry>& hit);
// A cross-hair at a place of date, inverting what lies under it; on the
// screen only, and wherever the place is, below the horizon too.
void DrawMark(QPainter& painter, const SChartContext& chart, double ra, double dec);

// The radii in pixels of the Earth's penumbra and umbra at the Moon's
// distance on a chart of pixelsPerRadian, for the instant jde (TT) and the
// Moon's apparent angular diameter (radians).
struct SShadowRadii {
    int penumbra = 0;
    int umbra = 0;
};
SShadowRadii EarthShadowRadii(double jde, double moonDiameter, double pixelsPerRadian);

// The centre of the Earth's shadow: the geocentric antisolar point moved by
// the Moon's parallax, so that it lies where the topocentric Moon would stand
// in mid-eclipse. Not reduced to [0, 2 pi).
void EarthShadowCenter(double sunRa, double sunDec, double moonRa, double moonDec, double moonTopoRa,
                       double moonTopoDec, double& ra, double& dec);
