/*
 * Converts between sky directions and logical chart points for a chart drawn in either the
 * equatorial or the horizontal frame, and between the frames themselves. SetTime fills the frame
 * rotations, the J2000-to-date precession and the obliquity; SetUp stores the view and builds the
 * forward and inverse projection records from its centre and scale. Forward conversions turn a
 * unit vector into the chart's frame, project it to the plane and place it on the chart with the
 * flips. Inverse conversions undo those steps. Grid directions are kept per coordinate system and
 * rebuilt only when the settings behind them change.
 */
#include "ChartProjector.h"

#include "Angles.h"
#include "ChartTypes.h"
#include "CoordinateConversions.h"
#include "Precession.h"
#include "Projection.h"
#include "Refraction.h"

#include <algorithm>
#include <cmath>

namespace {

// Half a step, radians, between the points by which north is found on the chart.
constexpr double kNorthStep = 0.1 * kDegToRad;
// The step from the top point adds kNorthStep, so clamping at 89.9 degrees keeps that point at or
// below the pole (89.9 + 0.1 = 90).
constexpr double kNorthMaxLatitude = 89.9 * kDegToRad;

// The unit vector of a horizontal direction: through the longitude pi - A.
void HorizontalVector(double azimuth, double altitude, double v[3])
{
    // Azimuth 0 gives longitude pi and azimuth pi/2 gives pi/2; EquatorialToHorizontal reverses
    // this with pi - lon.
    DirectionToVector(kPi - azimuth, altitude, v);
}

// M becomes X(a) M, X(a) the frame rotation about the x axis.
void RotateAboutXMatrix(SProjection& projection, double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    double* m = projection.m_rotation.m_matrix;
    for (int column = 0; column < 3; ++column) {
        // The old middle and bottom entries are saved first because each new row needs both old
        // values. Row 0 is not touched.
        const double middle = m[3 + column];
        const double bottom = m[6 + column];
        m[3 + column] = c * middle + s * bottom;
        m[6 + column] = -s * middle + c * bottom;
    }
}

} // namespace

void CChartProjector::SetTime(double latitude, double siderealTime, double jde, double obliquity)
{
    // SetUp never reads these matrices, so a new time and a new view can be applied separately.
    // Frame conversions and the horizon test do depend on them.
    EquToHorMatrix(m_equToHor, latitude, siderealTime);
    HorToEquMatrix(m_horToEqu, latitude, siderealTime);
    m_j2000ToDate.SetDate(jde);
    m_obliquity = obliquity;
}

void CChartProjector::SetUp(const SProjectorSetup& setup)
{
    // This is stored before the matrices because PlaneToChart and the inverse paths read the
    // centre, height and flips from m_setup.
    m_setup = setup;
    const double k = setup.scale;
    BuildEquatorialChartMatrix(m_projEqu, k, setup.centerRa, setup.centerDec);
    BuildHorizontalChartMatrix(m_projHor, k, setup.centerAzimuth, setup.centerAltitude);
    // The inverse records are the transposed forward matrices, built as the
    // two turns that undo them.
    m_invProjEqu = SProjection();
    // The record is reset first so that the two turns start from a fresh record instead of
    // stacking on the previous setup's rotation.
    m_invProjEqu.m_scale = k;
    RotateAboutXMatrix(m_invProjEqu, kHalfPi - setup.centerDec);
    RotateChartMatrixZ(m_invProjEqu, kHalfPi - setup.centerRa);
    m_invProjHor = SProjection();
    m_invProjHor.m_scale = k;
    RotateAboutXMatrix(m_invProjHor, kHalfPi - setup.centerAltitude);
    RotateChartMatrixZ(m_invProjHor, setup.centerAzimuth + 3.0 * kHalfPi);
    // For a unit vector the altitude is below the horizon's exactly when its
    // z is below the sine of the horizon's altitude: no arc tangent per point.
    m_sinHorizon = std::sin(setup.horizonAltitude);
}

// --- To the chart ---------------------------------------------------------------

bool CChartProjector::PlaneToChart(const SProjection& projection, const double v[3], QPoint& point) const
{
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ProjectToPlane(projection, v, planeX, planeY))
        return false;
    // Flips and the chart centre are applied only here, after projection, so the matrices never
    // depend on them.
    point = ::PlaneToChart(planeX, planeY, m_setup.centerX, m_setup.centerY, m_setup.height, m_setup.flipX,
                           m_setup.flipY);
    return true;
}

bool CChartProjector::ToChart(double ra, double dec, QPoint& point) const
{
    double v[3];
    DirectionToVector(ra, dec, v);
    return ToChart(v, point);
}

bool CChartProjector::ToChart(const double v[3], QPoint& point) const
{
    double h[3];
    MultiplyMatrixVector(m_equToHor.m_matrix, v, h);
    // The horizon test runs on the horizontal vector even for an equatorial chart, so any
    // direction below the horizon is rejected unless belowHorizon is set.
    if (h[2] < m_sinHorizon && !m_setup.belowHorizon)
        return false;
    // The horizontal vector is that of (pi - A, h): the rotated one itself.
    return m_setup.horizontal ? PlaneToChart(m_projHor, h, point) : PlaneToChart(m_projEqu, v, point);
}

bool CChartProjector::EquatorialToChart(double ra, double dec, QPoint& point) const
{
    double v[3];
    DirectionToVector(ra, dec, v);
    return VectorToChart(v, false, point);
}

bool CChartProjector::HorizontalToChart(double azimuth, double altitude, QPoint& point) const
{
    double h[3];
    HorizontalVector(azimuth, altitude, h);
    return VectorToChart(h, true, point);
}

bool CChartProjector::VectorToChart(const double v[3], bool horizontalVector, QPoint& point) const
{
    // Unlike ToChart, this path makes no horizon test. When the vector is already in the chart's
    // frame, it is projected without a turn.
    if (horizontalVector == m_setup.horizontal)
        return PlaneToChart(Forward(), v, point);
    double turned[3];
    MultiplyMatrixVector(horizontalVector ? m_horToEqu.m_matrix : m_equToHor.m_matrix, v, turned);
    return PlaneToChart(Forward(), turned, point);
}

bool CChartProjector::SystemToChart(int system, double lon, double lat, QPoint& point) const
{
    SSystemDirection direction;
    SystemDirection(system, lon, lat, direction);
    return SystemDirectionToChart(direction, point);
}

void CChartProjector::SystemDirection(int system, double lon, double lat, SSystemDirection& direction) const
{
    double ra = lon;
    double dec = lat;
    switch (system) {
    case CoordHorizontal:
        // Horizontal grid coordinates count as apparent altitudes. Removing refraction gives the
        // true altitude that SystemDirectionToChart tests against the horizon.
        if (m_setup.refraction)
            lat -= RefractionAtApparentAltitude(lat, m_setup.celsius, m_setup.millibars);
        direction.horizontal = true;
        direction.trueAltitude = lat;
        HorizontalVector(lon, lat, direction.v);
        return;
    case CoordEcliptic:
        EclipticToEquatorial(lon, lat, ra, dec);
        break;
    case CoordGalactic:
        GalacticToEquatorial(lon, lat, ra, dec);
        break;
    default:
        // Any other system is taken as equatorial, with lon and lat used directly as right
        // ascension and declination.
        break;
    }
    direction.horizontal = false;
    DirectionToVector(ra, dec, direction.v);
}

bool CChartProjector::SystemDirectionToChart(const SSystemDirection& direction, QPoint& point) const
{
    if (!direction.horizontal)
        return ToChart(direction.v, point);
    if (direction.trueAltitude < m_setup.horizonAltitude && !m_setup.belowHorizon)
        return false;
    return VectorToChart(direction.v, true, point);
}

CChartProjector::SSystemDirectionKey CChartProjector::SystemDirectionKey() const
{
    // The stored directions stay in their own frame until they are drawn, so a change of sidereal
    // time or latitude does not make them stale. Only the date, the obliquity and the refraction
    // settings do.
    return {m_j2000ToDate.m_cachedJde, m_obliquity, m_setup.refraction, m_setup.celsius, m_setup.millibars};
}

bool CChartProjector::GridPointToChart(int system, std::size_t index, double lon, double lat, QPoint& point) const
{
    // Systems outside the cache's range are recomputed on every call.
    if (system < 0 || system >= static_cast<int>(m_gridDirections.systems.size()))
        return SystemToChart(system, lon, lat, point);
    SGridDirections& kept = m_gridDirections.systems[static_cast<std::size_t>(system)];
    const SSystemDirectionKey key = SystemDirectionKey();
    if (!(key == kept.key)) {
        // A changed key drops every stored point of this system, so each one is recomputed on
        // first use.
        kept.key = key;
        kept.points.clear();
    }
    if (index >= kept.points.size())
        kept.points.resize(index + 1);
    SGridDirections::SPoint& p = kept.points[index];
    // The comparison is exact, so the direction is recomputed only when the point's coordinates
    // differ.
    if (p.lon != lon || p.lat != lat) {
        p.lon = lon;
        p.lat = lat;
        SystemDirection(system, lon, lat, p.direction);
    }
    return SystemDirectionToChart(p.direction, point);
}

// --- From the chart -------------------------------------------------------------

bool CChartProjector::ChartToPlane(QPoint point, double& planeX, double& planeY) const
{
    const int height = m_setup.height;
    // A flip negates the half height, which reverses the axis in the division below.
    const int hx = m_setup.flipX ? -height : height;
    const int hy = m_setup.flipY ? -height : height;
    // A chart less than two units high has no plane; nothing lies on it.
    if (hx / 2 == 0 || hy / 2 == 0)
        return false;
    // The halving is integer division: with height 601 the divisor is 300, and a point 150 units
    // right of centre gives planeX 0.5.
    planeX = static_cast<double>(point.x() - m_setup.centerX) / (hx / 2);
    planeY = static_cast<double>(point.y() - m_setup.centerY) / (hy / 2);
    return true;
}

bool CChartProjector::PlaneToEquatorial(double planeX, double planeY, double& ra, double& dec) const
{
    return InverseStereographic(m_invProjEqu, planeX, planeY, ra, dec);
}

bool CChartProjector::ChartToEquatorial(QPoint point, double& ra, double& dec) const
{
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ChartToPlane(point, planeX, planeY))
        return false;
    if (!m_setup.horizontal)
        return InverseStereographic(m_invProjEqu, planeX, planeY, ra, dec);
    double azimuth = 0.0;
    double altitude = 0.0;
    if (!InverseStereographicHorizontal(m_invProjHor, planeX, planeY, azimuth, altitude))
        return false;
    // On a horizontal chart the inverse yields azimuth and altitude, which are then turned to the
    // equatorial frame through m_horToEqu.
    HorizontalToEquatorial(azimuth, altitude, ra, dec);
    return true;
}

bool CChartProjector::ChartToHorizontal(QPoint point, double& azimuth, double& altitude) const
{
    double planeX = 0.0;
    double planeY = 0.0;
    if (!ChartToPlane(point, planeX, planeY))
        return false;
    if (m_setup.horizontal)
        return InverseStereographicHorizontal(m_invProjHor, planeX, planeY, azimuth, altitude);
    double ra = 0.0;
    double dec = 0.0;
    if (!InverseStereographic(m_invProjEqu, planeX, planeY, ra, dec))
        return false;
    EquatorialToHorizontal(ra, dec, azimuth, altitude);
    return true;
}

// This runs the same inverse as the ChartTo methods but discards the coordinates; it is true only
// where the inverse succeeds.
bool CChartProjector::IsOnSky(QPoint point) const
{
    double planeX = 0.0;
    double planeY = 0.0;
    double lon = 0.0;
    double lat = 0.0;
    if (!ChartToPlane(point, planeX, planeY))
        return false;
    if (m_setup.horizontal)
        return InverseStereographicHorizontal(m_invProjHor, planeX, planeY, lon, lat);
    return InverseStereographic(m_invProjEqu, planeX, planeY, lon, lat);
}

// --- North on the chart ---------------------------------------------------------

double CChartProjector::NorthFromTriple(const double vectors[3][3], const SProjection& projection) const
{
    // Three points of one meridian from north to south: A, B, C. North is the
    // direction of the southward step from A to B (or from B to C when A is
    // hidden); 0 when B is hidden or both neighbours are.
    bool visible[3];
    double u[3] = {};
    double w[3] = {};
    for (int i = 0; i < 3; ++i)
        visible[i] = ProjectToPlane(projection, vectors[i], u[i], w[i]);
    if (!visible[1])
        return 0.0;
    if (visible[0])
        return std::atan2(u[1] - u[0], w[1] - w[0]);
    if (visible[2])
        return std::atan2(u[2] - u[1], w[2] - w[1]);
    return 0.0;
}

double CChartProjector::NorthAngle(double ra, double dec) const
{
    // The three points share the right ascension and are spaced kNorthStep apart in declination,
    // from north to south.
    const double d = std::clamp(dec, -kNorthMaxLatitude, kNorthMaxLatitude);
    const double decs[3] = {d + kNorthStep, d, d - kNorthStep};
    double vectors[3][3];
    for (int i = 0; i < 3; ++i) {
        DirectionToVector(ra, decs[i], vectors[i]);
        // On a horizontal chart the points are turned into the horizontal frame, because Forward()
        // projects vectors given in the chart's frame.
        if (m_setup.horizontal) {
            double h[3];
            MultiplyMatrixVector(m_equToHor.m_matrix, vectors[i], h);
            for (int k = 0; k < 3; ++k)
                vectors[i][k] = h[k];
        }
    }
    return NorthFromTriple(vectors, Forward());
}

double CChartProjector::NorthAngleHorizontal(double azimuth, double altitude) const
{
    const double h = std::clamp(altitude, -kNorthMaxLatitude, kNorthMaxLatitude);
    const double alts[3] = {h + kNorthStep, h, h - kNorthStep};
    double vectors[3][3];
    for (int i = 0; i < 3; ++i)
        HorizontalVector(azimuth, alts[i], vectors[i]);
    // This always uses the horizontal projection, even on an equatorial chart.
    return NorthFromTriple(vectors, m_projHor);
}

// --- Between the frames -----------------------------------------------------------

void CChartProjector::EquatorialToHorizontal(double ra, double dec, double& azimuth, double& altitude) const
{
    double v[3];
    DirectionToVector(ra, dec, v);
    double h[3];
    MultiplyMatrixVector(m_equToHor.m_matrix, v, h);
    double lon = 0.0;
    VectorToRaDec(h, lon, altitude);
    // NormalizeAngle(pi - lon) turns the vector's longitude back into an azimuth, reversing
    // HorizontalVector.
    azimuth = NormalizeAngle(kPi - lon);
}

void CChartProjector::HorizontalToEquatorial(double azimuth, double altitude, double& ra, double& dec) const
{
    double h[3];
    HorizontalVector(azimuth, altitude, h);
    double v[3];
    MultiplyMatrixVector(m_horToEqu.m_matrix, h, v);
    VectorToRaDec(v, ra, dec);
}

void CChartProjector::EclipticToEquatorial(double lon, double lat, double& ra, double& dec) const
{
    ::EclipticToEquatorial(ra, dec, m_obliquity, lon, lat);
}

void CChartProjector::EquatorialToEcliptic(double ra, double dec, double& lon, double& lat) const
{
    ::EquatorialToEcliptic(lon, lat, m_obliquity, ra, dec);
}

void CChartProjector::GalacticToEquatorial(double l, double b, double& ra, double& dec) const
{
    // This uses the precession set by SetTime, so galactic positions follow the chart's date.
    GalacticToEquatorialOfDate(ra, dec, m_j2000ToDate.m_rotation, l, b);
}

void CChartProjector::EquatorialToGalactic(double ra, double dec, double& l, double& b) const
{
    EquatorialOfDateToGalactic(l, b, m_j2000ToDate.m_rotation, ra, dec);
}

void CChartProjector::ZenithInChartFrame(double n[3]) const
{
    const double zenith[3] = {0.0, 0.0, 1.0};
    if (m_setup.horizontal) {
        // On a horizontal chart the zenith is already in the chart's frame and needs only the
        // projection rotation. On an equatorial chart it is first turned into the equatorial
        // frame.
        MultiplyMatrixVector(m_projHor.m_rotation.m_matrix, zenith, n);
        return;
    }
    double e[3];
    MultiplyMatrixVector(m_horToEqu.m_matrix, zenith, e);
    MultiplyMatrixVector(m_projEqu.m_rotation.m_matrix, e, n);
}
