#pragma once

class CChartProjector;
class COrbeluneDoc;
struct SChartGeometry;

// The angular extent and grid of the chart in each coordinate system, measured
// with the projector of the render after it was set up. ComputeChartSpan
// gives the chart's angular height and diagonal and its scale in pixels per
// radian; each system's span then holds its centre (the equatorial and
// horizontal centres are the chart's; the ecliptic and galactic ones follow
// from the equatorial through the projector), the longitude and latitude
// ranges, the grid steps, the grid lines next to the centre and their counts.
// A system whose pole lies on the chart spans every longitude.
void ComputeChartSpan(const CChartProjector& projector, SChartGeometry& geometry);
void ComputeEquatorialSpan(const CChartProjector& projector, SChartGeometry& geometry);
// Its altitude lines are apparent altitudes when the chart refracts.
void ComputeHorizontalSpan(const CChartProjector& projector, const COrbeluneDoc& doc, SChartGeometry& geometry);
void ComputeEclipticSpan(const CChartProjector& projector, SChartGeometry& geometry);
void ComputeGalacticSpan(const CChartProjector& projector, SChartGeometry& geometry);
