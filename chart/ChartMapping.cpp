// The geometry of the chart: the mapping of a painter, the rotation and
// projection records, the forward projection and the angular extent and grid
// of each coordinate system.

#include "OrbeluneView.h"

#include "Angles.h"
#include "ChartRefraction.h"
#include "Constants.h"
#include "CoordConversions.h"
#include "Corrections.h"
#include "OrbeluneDoc.h"
#include "Precession.h"
#include "Projection.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Inches of mercury to millibars.
constexpr double kMillibarsPerInchHg = 33.8653;

// M becomes X(a) M, X(a) the frame rotation about the x axis.
void RotateAboutXMatrix(SProjection& projection, double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    double* m = projection.m_rotation.m_matrix;
    for (int column = 0; column < 3; ++column) {
        const double middle = m[3 + column];
        const double bottom = m[6 + column];
        m[3 + column] = c * middle + s * bottom;
        m[6 + column] = -s * middle + c * bottom;
    }
}

} // namespace

double COrbeluneView::WeatherCelsius() const
{
    const double t = m_doc->m_weatherTemp;
    return m_doc->m_weatherTempUnits == 1 ? (t - 32.0) * 5.0 / 9.0 : t;
}

double COrbeluneView::WeatherMillibars() const
{
    const double p = m_doc->m_weatherPressure;
    return m_doc->m_weatherPressureUnits == 1 ? p * kMillibarsPerInchHg : p;
}

double COrbeluneView::ComputeHorizonAltitude() const
{
    if (!m_doc->m_viewAtmRef)
        return 0.0;
    return -RefractionAtApparentAltitude(0.0, WeatherCelsius(), WeatherMillibars());
}

// --- Mapping ---------------------------------------------------------------------

QTransform COrbeluneView::ChartMapping(int originX, int originY, const QRect& viewport) const
{
    // Isotropic: one scale for both axes, the smaller of the two ratios.
    double scale = 1.0;
    if (m_chartRect.width() > 0 && m_chartRect.height() > 0 && viewport.width() > 0 && viewport.height() > 0)
        scale = std::min(static_cast<double>(viewport.width()) / m_chartRect.width(),
                         static_cast<double>(viewport.height()) / m_chartRect.height());
    return QTransform(scale, 0.0, 0.0, scale, originX, originY);
}

void COrbeluneView::SetChartMapping(QPainter& painter, int originX, int originY, const QRect& viewport) const
{
    painter.setTransform(ChartMapping(originX, originY, viewport));
}

QPoint COrbeluneView::ClientToLogical(int x, int y) const
{
    return ChartMapping(0, 0, m_chartRect).inverted().map(QPoint(x, y));
}

// --- Rotations and projections -------------------------------------------------------

void COrbeluneView::SetupProjection()
{
    const double latitude = m_doc->m_location.m_latitude;
    const double theta = m_doc->m_siderealTime;
    const double k = m_projScale;
    const double ra0 = m_equSpan.centerLon;
    const double dec0 = m_equSpan.centerLat;
    const double az0 = m_horSpan.centerLon;
    const double alt0 = m_horSpan.centerLat;

    EquToHorMatrix(m_equToHor, latitude, theta);
    BuildEquatorialChartMatrix(m_projEqu, k, ra0, dec0);
    HorToEquMatrix(m_horToEqu, latitude, theta);
    BuildHorizontalChartMatrix(m_projHor, k, az0, alt0);

    // The inverse records are the transposed forward matrices, built as the
    // two turns that undo them.
    m_invProjEqu = SProjection();
    m_invProjEqu.m_scale = k;
    RotateAboutXMatrix(m_invProjEqu, kHalfPi - dec0);
    RotateChartMatrixZ(m_invProjEqu, kHalfPi - ra0);
    m_invProjHor = SProjection();
    m_invProjHor.m_scale = k;
    RotateAboutXMatrix(m_invProjHor, kHalfPi - alt0);
    RotateChartMatrixZ(m_invProjHor, az0 + 3.0 * kHalfPi);
}

bool COrbeluneView::ProjectToChart(double ra, double dec, int cx, int cy, int height, QPoint& point)
{
    double v[3];
    DirectionToVector(ra, dec, v);
    double h[3];
    MultiplyMatrixVector(m_equToHor.m_matrix, v, h);
    // For a unit vector the altitude is below the horizon's exactly when its
    // z is below the sine of the horizon's altitude: no arc tangent per point.
    if (m_horizonAltitude != m_sinHorizonFor) {
        m_sinHorizonFor = m_horizonAltitude;
        m_sinHorizon = std::sin(m_horizonAltitude);
    }
    if (h[2] < m_sinHorizon && !m_doc->m_viewBelowHorizon)
        return false;
    // The horizontal vector is that of (pi - A, h): the rotated one itself.
    const bool equatorial = m_doc->m_viewOrientation == 0;
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ProjectToPlane(equatorial ? m_projEqu : m_projHor, equatorial ? v : h, planeX, planeY))
        return false;
    point = PlaneToChart(planeX, planeY, cx, cy, height, m_doc->m_viewFlipX, m_doc->m_viewFlipY);
    return true;
}

bool COrbeluneView::ProjectEquatorial(double ra, double dec, int cx, int cy, int height, QPoint& point)
{
    double v[3];
    DirectionToVector(ra, dec, v);
    const bool equatorial = m_doc->m_viewOrientation == 0;
    double h[3];
    if (!equatorial)
        MultiplyMatrixVector(m_equToHor.m_matrix, v, h);
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ProjectToPlane(equatorial ? m_projEqu : m_projHor, equatorial ? v : h, planeX, planeY))
        return false;
    point = PlaneToChart(planeX, planeY, cx, cy, height, m_doc->m_viewFlipX, m_doc->m_viewFlipY);
    return true;
}

bool COrbeluneView::ProjectHorizontal(double azimuth, double altitude, int cx, int cy, int height, QPoint& point)
{
    double h[3];
    DirectionToVector(kPi - azimuth, altitude, h);
    const bool equatorial = m_doc->m_viewOrientation == 0;
    double v[3];
    if (equatorial)
        MultiplyMatrixVector(m_horToEqu.m_matrix, h, v);
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ProjectToPlane(equatorial ? m_projEqu : m_projHor, equatorial ? v : h, planeX, planeY))
        return false;
    point = PlaneToChart(planeX, planeY, cx, cy, height, m_doc->m_viewFlipX, m_doc->m_viewFlipY);
    return true;
}

// --- Angular extent ------------------------------------------------------------------

void COrbeluneView::ComputeChartSpan()
{
    double lon1 = 0.0, lat1 = 0.0, lon2 = 0.0, lat2 = 0.0;
    InverseStereographic(m_invProjEqu, 0.0, -1.0, lon1, lat1);
    InverseStereographic(m_invProjEqu, 0.0, 1.0, lon2, lat2);
    const double c = std::clamp(std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2)
                                    + std::sin(lat1) * std::sin(lat2),
                                -1.0, 1.0);
    m_verticalSpan = std::acos(c);
    const std::int64_t w = m_chartRect.width();
    const std::int64_t h = m_chartRect.height();
    const double ratio = h > 0 ? std::sqrt(static_cast<double>(w * w + h * h)) / h : 1.0;
    m_diagonalSpan = std::min(ratio * m_verticalSpan, kPi);
    m_pixelsPerRadian = h / std::max(m_verticalSpan, kNearZero);
}

bool COrbeluneView::IsPoleOnChart(const double poleVector[3], bool horizontalVector)
{
    const bool equatorialChart = m_doc->m_viewOrientation == 0;
    double v[3] = {poleVector[0], poleVector[1], poleVector[2]};
    if (equatorialChart && horizontalVector)
        MultiplyMatrixVector(m_horToEqu.m_matrix, poleVector, v);
    else if (!equatorialChart && !horizontalVector)
        MultiplyMatrixVector(m_equToHor.m_matrix, poleVector, v);
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ProjectToPlane(equatorialChart ? m_projEqu : m_projHor, v, planeX, planeY))
        return false;
    const QPoint p = PlaneToChart(planeX, planeY, m_chartCenterX, m_chartCenterY, m_chartRect.height(),
                                  m_doc->m_viewFlipX, m_doc->m_viewFlipY);
    return p.x() >= 0 && p.x() < m_chartRect.width() && p.y() >= 0 && p.y() < m_chartRect.height();
}

void COrbeluneView::FillSpan(SCoordSpan& span, const double northPole[3], const double southPole[3],
                             bool horizontalVectors, bool raSteps)
{
    const double d = m_diagonalSpan;
    const double c = std::cos(span.centerLat);
    span.lonSpan = d > kTwoPi * c ? kTwoPi : d / c;
    // A centre on the equator tests the north pole.
    const double* pole = span.centerLat >= 0.0 ? northPole : southPole;
    if (IsPoleOnChart(pole, horizontalVectors))
        span.lonSpan = kTwoPi;
    span.lonSpan = std::min(span.lonSpan, kTwoPi);
    span.latSpan = d;
    FinishSpan(span, raSteps);
}

void COrbeluneView::FinishSpan(SCoordSpan& span, bool raSteps)
{
    ChooseGridStep(span.latSpan, span.latStep, span.latCount);
    if (raSteps)
        ChooseRaGridStep(span.lonSpan, span.lonStep, span.lonCount);
    else
        ChooseGridStep(span.lonSpan, span.lonStep, span.lonCount);
    span.firstLon = span.centerLon - std::fmod(span.centerLon, span.lonStep);
    span.firstLat = span.centerLat - std::fmod(span.centerLat, span.latStep);
}

void COrbeluneView::ComputeEquatorialSpan()
{
    const double north[3] = {0.0, 0.0, 1.0};
    const double south[3] = {0.0, 0.0, -1.0};
    FillSpan(m_equSpan, north, south, false, true);
}

void COrbeluneView::ComputeHorizontalSpan()
{
    const double zenith[3] = {0.0, 0.0, 1.0};
    const double nadir[3] = {0.0, 0.0, -1.0};
    FillSpan(m_horSpan, zenith, nadir, true, false);
    if (m_doc->m_viewAtmRef) {
        // The altitude lines are apparent altitudes: the first one follows
        // the apparent altitude of the centre.
        double apparent = m_horSpan.centerLat;
        Refraction(apparent, WeatherCelsius(), WeatherMillibars());
        m_horSpan.firstLat = apparent - std::fmod(apparent, m_horSpan.latStep);
    }
}

void COrbeluneView::ComputeEclipticSpan()
{
    double north[3], south[3];
    double ra = 0.0, dec = 0.0;
    EclipticToEquatorial(0.0, kHalfPi, m_doc->m_obliquity, ra, dec);
    DirectionToVector(ra, dec, north);
    EclipticToEquatorial(0.0, -kHalfPi, m_doc->m_obliquity, ra, dec);
    DirectionToVector(ra, dec, south);
    FillSpan(m_eclSpan, north, south, false, false);
}

void COrbeluneView::ComputeGalacticSpan()
{
    const SRotation& j2000ToDate = m_coordGrids[CoordGalactic].J2000ToDate(m_doc->m_jde);
    double north[3], south[3];
    double ra = 0.0, dec = 0.0;
    GalacticToEquatorialOfDate(j2000ToDate, 0.0, kHalfPi, ra, dec);
    DirectionToVector(ra, dec, north);
    GalacticToEquatorialOfDate(j2000ToDate, 0.0, -kHalfPi, ra, dec);
    DirectionToVector(ra, dec, south);
    FillSpan(m_galSpan, north, south, false, false);
}
