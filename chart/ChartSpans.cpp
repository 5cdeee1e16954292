/*
 * Measures how much sky the set-up projector puts on the chart and lays each coordinate system's
 * grid over it. ComputeChartSpan runs first: it maps the plane points one half height above and
 * below the centre back to the sky, and every system reads the diagonal span it leaves. The
 * ecliptic and galactic functions also read the equatorial span's centre, which must be filled
 * before them. Each system's span goes through FillSpan, which widens longitude to a full turn
 * when the system's pole shows on the chart.
 */
#include "ChartSpans.h"

#include "Angles.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "Constants.h"
#include "GridLayer.h"
#include "OrbeluneDoc.h"
#include "Refraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Whether a pole, given as a unit vector of the equatorial frame of date (or
// the horizontal one), lands on the chart.
bool IsPoleOnChart(const CChartProjector& projector, const SChartGeometry& geometry, const double pole[3],
                   bool horizontalVector)
{
    QPoint p;
    if (!projector.VectorToChart(pole, horizontalVector, p))
        return false;
    const QRect& chart = geometry.m_chartRect;
    // The point must fall inside the chart's width and height counted from 0; a pole that projects
    // beyond the edges leaves the longitude span at d / cos.
    return p.x() >= 0 && p.x() < chart.width() && p.y() >= 0 && p.y() < chart.height();
}

void FinishSpan(SCoordSpan& span, bool raSteps)
{
    ChooseGridStep(span.latSpan, span.latStep, span.latCount);
    if (raSteps)
        ChooseRaGridStep(span.lonSpan, span.lonStep, span.lonCount);
    else
        ChooseGridStep(span.lonSpan, span.lonStep, span.lonCount);
    // Rounds toward zero to a grid line: centerLon 1.0 with a 15-degree step (0.2618) leaves fmod
    // 0.2146, so firstLon is 0.7854; a negative centre keeps its sign, so -0.3 with step 0.1745
    // gives -0.1745.
    span.firstLon = span.centerLon - std::fmod(span.centerLon, span.lonStep);
    span.firstLat = span.centerLat - std::fmod(span.centerLat, span.latStep);
}

void FillSpan(const CChartProjector& projector, const SChartGeometry& geometry, SCoordSpan& span,
              const double northPole[3], const double southPole[3], bool horizontalVectors, bool raSteps)
{
    const double d = geometry.m_diagonalSpan;
    const double c = std::cos(span.centerLat);
    // A latitude circle's length is 2 pi cos(lat), so the diagonal covers d / cos of longitude: at
    // 60 degrees a 0.5 rad diagonal spans 1 rad. Once d exceeds the circle, or cos nears 0 at a
    // pole, the whole turn.
    span.lonSpan = d > kTwoPi * c ? kTwoPi : d / c;
    // A centre on the equator tests the north pole.
    const double* pole = span.centerLat >= 0.0 ? northPole : southPole;
    // With the pole on the chart the grid wraps around it, so every longitude is visible.
    if (IsPoleOnChart(projector, geometry, pole, horizontalVectors))
        span.lonSpan = kTwoPi;
    span.lonSpan = std::min(span.lonSpan, kTwoPi);
    // The latitude range is the whole diagonal, whatever the centre.
    span.latSpan = d;
    FinishSpan(span, raSteps);
}

// The unit vectors of the poles of a system given by its conversion to the
// equator of date.
template <typename ToEquatorial>
void Poles(ToEquatorial toEquatorial, double north[3], double south[3])
{
    double ra = 0.0;
    double dec = 0.0;
    // At latitude +pi/2 every longitude gives the pole, so 0 serves.
    toEquatorial(0.0, kHalfPi, ra, dec);
    DirectionToVector(ra, dec, north);
    toEquatorial(0.0, -kHalfPi, ra, dec);
    DirectionToVector(ra, dec, south);
}

} // namespace

void ComputeChartSpan(const CChartProjector& projector, SChartGeometry& geometry)
{
    double lon1 = 0.0, lat1 = 0.0, lon2 = 0.0, lat2 = 0.0;
    projector.PlaneToEquatorial(0.0, -1.0, lon1, lat1);
    projector.PlaneToEquatorial(0.0, 1.0, lon2, lat2);
    geometry.m_verticalSpan = AngularDistance(lon1, lat1, lon2, lat2);
    // 64-bit sides keep w * w + h * h from overflowing an int.
    const std::int64_t w = geometry.m_chartRect.width();
    const std::int64_t h = geometry.m_chartRect.height();
    // A 1600 by 900 chart gives sqrt(3370000) / 900, about 2.04 heights along the diagonal.
    const double ratio = h > 0 ? std::sqrt(static_cast<double>(w * w + h * h)) / h : 1.0;
    // No two directions lie farther apart than pi.
    geometry.m_diagonalSpan = std::min(ratio * geometry.m_verticalSpan, kPi);
    // kNearZero keeps a zero vertical span from dividing by zero.
    geometry.m_pixelsPerRadian = h / std::max(geometry.m_verticalSpan, kNearZero);
}

void ComputeEquatorialSpan(const CChartProjector& projector, SChartGeometry& geometry)
{
    const double north[3] = {0.0, 0.0, 1.0};
    const double south[3] = {0.0, 0.0, -1.0};
    // The equatorial poles are the frame's own z axis; the longitude steps are those of right
    // ascension.
    FillSpan(projector, geometry, geometry.m_equSpan, north, south, false, true);
}

void ComputeHorizontalSpan(const CChartProjector& projector, const COrbeluneDoc& doc, SChartGeometry& geometry)
{
    const double zenith[3] = {0.0, 0.0, 1.0};
    const double nadir[3] = {0.0, 0.0, -1.0};
    SCoordSpan& span = geometry.m_horSpan;
    // The zenith and nadir are given as horizontal vectors, so VectorToChart projects them through
    // the horizontal records.
    FillSpan(projector, geometry, span, zenith, nadir, true, false);
    if (doc.m_viewAtmRef) {
        // The altitude lines are apparent altitudes: the first one follows
        // the apparent altitude of the centre.
        double apparent = span.centerLat;
        Refraction(apparent, doc.WeatherCelsius(), doc.WeatherMillibars());
        // Only the first line moves; the step and count stay those chosen for the true centre.
        span.firstLat = apparent - std::fmod(apparent, span.latStep);
    }
}

void ComputeEclipticSpan(const CChartProjector& projector, SChartGeometry& geometry)
{
    SCoordSpan& span = geometry.m_eclSpan;
    // The ecliptic centre follows from the equatorial one, so m_equSpan's centre must already hold
    // this render's value.
    projector.EquatorialToEcliptic(geometry.m_equSpan.centerLon, geometry.m_equSpan.centerLat, span.centerLon,
                                   span.centerLat);
    double north[3], south[3];
    // The ecliptic poles go through the projector's obliquity of date, so they agree with the
    // drawn ecliptic grid.
    Poles([&projector](double lon, double lat, double& ra, double& dec) { projector.EclipticToEquatorial(lon, lat, ra, dec); },
          north, south);
    FillSpan(projector, geometry, span, north, south, false, false);
}

void ComputeGalacticSpan(const CChartProjector& projector, SChartGeometry& geometry)
{
    SCoordSpan& span = geometry.m_galSpan;
    projector.EquatorialToGalactic(geometry.m_equSpan.centerLon, geometry.m_equSpan.centerLat, span.centerLon,
                                   span.centerLat);
    double north[3], south[3];
    // The galactic poles go through the date's precession from J2000.0, as the galactic grid does.
    Poles([&projector](double l, double b, double& ra, double& dec) { projector.GalacticToEquatorial(l, b, ra, dec); },
          north, south);
    FillSpan(projector, geometry, span, north, south, false, false);
}
