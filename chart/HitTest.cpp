// Hit tests, point conversions and object positions. They read only what the
// last render left in the view (hit lists, chart rectangle and centre, inverse
// projections), so they always answer for the chart on the screen.

#include "OrbeluneView.h"

#include "Angles.h"
#include "ChartRefraction.h"
#include "Constants.h"
#include "CoordConversions.h"
#include "Asterisms.h"
#include "Constellations.h"
#include "Corrections.h"
#include "DsoCatalog.h"
#include "OrbeluneDoc.h"
#include "MarkerLayers.h"
#include "MinorBodyLayer.h"
#include "Precession.h"
#include "Projection.h"
#include "StarCatalog.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Hits reach this many logical units beyond an object's drawn radius.
constexpr int kHitSlack = 2;
// No drawn object lies farther from the pointer than this.
constexpr double kNoHit = 1e9;

double Distance(int x, int y, int ex, int ey)
{
    // Differences of logical points far off the chart can exceed int.
    const double dx = std::abs(static_cast<double>(x) - ex);
    const double dy = std::abs(static_cast<double>(y) - ey);
    return std::sqrt(dx * dx + dy * dy);
}

// The entry nearest to (x, y) within its tolerance; of two at the same
// distance the later one. -1 when none is within reach.
template <typename Entry, typename Tolerance>
int NearestEntry(const std::vector<Entry>& list, int count, int x, int y, Tolerance tolerance)
{
    double best = kNoHit;
    int found = -1;
    const int n = std::min(count, static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) {
        const double d = Distance(x, y, list[i].x, list[i].y);
        const double t = tolerance(list[i]);
        if (t >= d && best >= d) {
            best = d;
            found = i;
        }
    }
    return found;
}

int RadiusTolerance(const SHitEntry& e) { return e.radius + kHitSlack; }
int DsoTolerance(const SDsoHitEntry& e) { return std::min(e.radius1, e.radius2) + kHitSlack; }
int DrawTolerance(const SDrawEntry& e) { return e.radius + kHitSlack; }
int MarkerTolerance(const SMarkerHitEntry& e) { return e.radius + kHitSlack; }

} // namespace

bool COrbeluneView::HitTestStars(int& type, int& index, int x, int y) const
{
    const QPoint p = ClientToLogical(x, y);
    const int found = NearestEntry(m_starHits, m_starHitCount, p.x(), p.y(), RadiusTolerance);
    if (found < 0)
        return false;
    type = ObjectStar;
    index = m_starHits[found].index;
    return true;
}

bool COrbeluneView::HitTestPaths(int& type, int& index, double& jd, int x, int y) const
{
    // Path points have no drawn size: one fixed reach for all of them.
    constexpr double kPathReach = 6.0;
    type = ObjectNone;
    index = -1;
    jd = 0.0;
    const QPoint p = ClientToLogical(x, y);
    double best = kNoHit;
    for (const SPathHitEntry& e : m_pathHits) {
        const double d = Distance(p.x(), p.y(), e.x, e.y);
        if (kPathReach >= d && best >= d) {
            best = d;
            type = e.type;
            index = e.index;
            jd = e.jd;
        }
    }
    return type != ObjectNone;
}

bool COrbeluneView::HitTestDeepSky(int& type, int& index, int x, int y) const
{
    const QPoint p = ClientToLogical(x, y);
    const int found = NearestEntry(m_dsoHits, m_dsoHitCount, p.x(), p.y(), DsoTolerance);
    if (found < 0)
        return false;
    type = ObjectDeepSky;
    index = m_dsoHits[found].index;
    return true;
}

bool COrbeluneView::HitTestSolarSystem(int& type, int& index, int x, int y) const
{
    const QPoint p = ClientToLogical(x, y);
    const int found = NearestEntry(m_solarHits, m_solarHitCount, p.x(), p.y(), DrawTolerance);
    if (found < 0)
        return false;
    type = m_solarHits[found].kind;
    index = m_solarHits[found].index;
    return true;
}

bool COrbeluneView::HitTestMeteorShowers(int& type, int& index, int x, int y) const
{
    const QPoint p = ClientToLogical(x, y);
    const int found = NearestEntry(m_showerHits, m_showerHitCount, p.x(), p.y(), RadiusTolerance);
    if (found < 0)
        return false;
    type = ObjectMeteorShower;
    index = m_showerHits[found].index;
    return true;
}

bool COrbeluneView::HitTestAntisolarPoint(int& type, int& index, int x, int y) const
{
    const QPoint p = ClientToLogical(x, y);
    if (NearestEntry(m_antisolarHit, m_antisolarHitCount, p.x(), p.y(), MarkerTolerance) < 0)
        return false;
    type = ObjectAntisolarPoint;
    index = 0;
    return true;
}

bool COrbeluneView::HitTestEarthShadow(int& type, int& index, int x, int y) const
{
    const QPoint p = ClientToLogical(x, y);
    if (NearestEntry(m_earthShadowHit, m_earthShadowHitCount, p.x(), p.y(), MarkerTolerance) < 0)
        return false;
    type = ObjectEarthShadow;
    index = 0;
    return true;
}

// --- Points of the chart -----------------------------------------------------------

bool COrbeluneView::ClientToPlane(int x, int y, double& planeX, double& planeY) const
{
    const QPoint p = ClientToLogical(x, y);
    const int height = m_chartRect.height();
    const int hx = m_doc->m_viewFlipX ? -height : height;
    const int hy = m_doc->m_viewFlipY ? -height : height;
    // A chart less than two units high has no plane; nothing lies on it.
    if (hx / 2 == 0 || hy / 2 == 0)
        return false;
    planeX = static_cast<double>(p.x() - m_chartCenterX) / (hx / 2);
    planeY = static_cast<double>(p.y() - m_chartCenterY) / (hy / 2);
    return true;
}

bool COrbeluneView::IsPointOnSky(int x, int y) const
{
    double planeX = 0.0, planeY = 0.0, lon = 0.0, lat = 0.0;
    if (m_doc == nullptr || !ClientToPlane(x, y, planeX, planeY))
        return false;
    if (m_doc->m_viewOrientation == 0)
        return InverseStereographic(m_invProjEqu, planeX, planeY, lon, lat);
    return InverseStereographicHorizontal(m_invProjHor, planeX, planeY, lon, lat);
}

bool COrbeluneView::PointToEquatorial(double& ra, double& dec, int x, int y)
{
    ra = 0.0;
    dec = 0.0;
    double planeX = 0.0, planeY = 0.0;
    if (m_doc == nullptr || !ClientToPlane(x, y, planeX, planeY))
        return false;
    if (m_doc->m_viewOrientation == 0)
        return InverseStereographic(m_invProjEqu, planeX, planeY, ra, dec);
    double azimuth = 0.0, altitude = 0.0;
    if (!InverseStereographicHorizontal(m_invProjHor, planeX, planeY, azimuth, altitude))
        return false;
    RotateHorizontalDirection(m_horToEqu, ra, dec, azimuth, altitude);
    return true;
}

bool COrbeluneView::PointToGalactic(double& l, double& b, int x, int y)
{
    double ra = 0.0, dec = 0.0;
    const bool onSky = PointToEquatorial(ra, dec, x, y);
    l = 0.0;
    b = 0.0;
    if (!onSky)
        return false;
    EquatorialOfDateToGalactic(m_coordGrids[CoordGalactic].J2000ToDate(m_doc->m_jde), ra, dec, l, b);
    return true;
}

bool COrbeluneView::PointToHorizontal(double& azimuth, double& altitude, int x, int y)
{
    azimuth = 0.0;
    altitude = 0.0;
    if (m_doc == nullptr)
        return false;
    double planeX = 0.0, planeY = 0.0;
    bool onSky = ClientToPlane(x, y, planeX, planeY);
    if (onSky) {
        if (m_doc->m_viewOrientation != 0) {
            onSky = InverseStereographicHorizontal(m_invProjHor, planeX, planeY, azimuth, altitude);
        } else {
            double ra = 0.0, dec = 0.0;
            onSky = InverseStereographic(m_invProjEqu, planeX, planeY, ra, dec);
            if (onSky)
                RotateDirection(m_equToHor, azimuth, altitude, ra, dec);
        }
    }
    // The refraction applies also off the sky, so that the ground fill, which
    // reads only the sign, sees such a point as not below the horizon.
    if (m_doc->m_viewAtmRef)
        Refraction(altitude, WeatherCelsius(), WeatherMillibars());
    return onSky;
}

// --- Positions of object references -------------------------------------------------

bool COrbeluneView::GetObjectPosition(int type, int index, double& ra, double& dec)
{
    ra = 0.0;
    dec = 0.0;
    if (m_doc == nullptr)
        return false;
    switch (type) {
    case ObjectConstellation:
        if (m_catalogs.constellations == nullptr || index < 0 || index >= kConstellationCount)
            return false;
        ra = m_catalogs.constellations->m_labelRaOfDate[static_cast<std::size_t>(index)];
        dec = m_catalogs.constellations->m_labelDecOfDate[static_cast<std::size_t>(index)];
        return true;
    case ObjectAsterism:
        if (m_catalogs.asterisms == nullptr || index < 0 || index >= kAsterismCount)
            return false;
        ra = m_catalogs.asterisms->m_labelRaOfDate[static_cast<std::size_t>(index)];
        dec = m_catalogs.asterisms->m_labelDecOfDate[static_cast<std::size_t>(index)];
        return true;
    case ObjectStar:
        if (m_catalogs.stars == nullptr || index < 0 || index >= m_catalogs.stars->Count())
            return false;
        ra = m_catalogs.stars->m_stars[static_cast<std::size_t>(index)].raOfDate;
        dec = m_catalogs.stars->m_stars[static_cast<std::size_t>(index)].decOfDate;
        return true;
    case ObjectDeepSky:
        if (m_catalogs.dsos == nullptr || index < 0 || index >= m_catalogs.dsos->Count())
            return false;
        ra = m_catalogs.dsos->m_dsos[static_cast<std::size_t>(index)].m_raOfDate;
        dec = m_catalogs.dsos->m_dsos[static_cast<std::size_t>(index)].m_decOfDate;
        return true;
    case ObjectFixedEquatorial:
        ra = m_fixedEqu[0];
        dec = m_fixedEqu[1];
        return true;
    case ObjectFixedHorizontal: {
        // The stored altitude is apparent; with refraction on it is first
        // turned into the true altitude.
        double h = m_fixedHor[1];
        if (m_doc->m_viewAtmRef)
            h -= RefractionAtApparentAltitude(h, WeatherCelsius(), WeatherMillibars());
        double v[3];
        DirectionToVector(kPi - m_fixedHor[0], h, v);
        double e[3];
        MultiplyMatrixVector(m_horToEqu.m_matrix, v, e);
        ra = NormalizeAngle(std::atan2(e[1], e[0]));
        dec = std::atan2(e[2], std::sqrt(e[0] * e[0] + e[1] * e[1]));
        return true;
    }
    case ObjectFixedEcliptic:
        EclipticToEquatorial(m_fixedEcl[0], m_fixedEcl[1], m_doc->m_obliquity, ra, dec);
        return true;
    case ObjectFixedGalactic:
        GalacticToEquatorialOfDate(m_coordGrids[CoordGalactic].J2000ToDate(m_doc->m_jde), m_fixedGal[0],
                                   m_fixedGal[1], ra, dec);
        return true;
    case ObjectSolarSystem:
    case ObjectPlanetMoon:
    case ObjectMoonShadow:
        return GetSolarSystemPosition(type, index, ra, dec);
    case ObjectPointer:
        PointToEquatorial(ra, dec, m_clickPoint.x(), m_clickPoint.y());
        return true;
    case ObjectAntisolarPoint:
        // Not reduced to [0, 2 pi): every user of the place takes it as an angle.
        ra = m_doc->m_sun.m_topocentricRa + kPi;
        dec = -m_doc->m_sun.m_topocentricDec;
        return true;
    case ObjectEarthShadow:
        EarthShadowCenter(m_doc->m_sun.m_ra, m_doc->m_sun.m_dec, m_doc->m_moon.m_ra, m_doc->m_moon.m_dec,
                          m_doc->m_moon.m_topocentricRa, m_doc->m_moon.m_topocentricDec, ra, dec);
        return true;
    case ObjectAsteroid:
    case ObjectComet: {
        SMinorBodyState body;
        if (!GetMinorBodyState(*m_doc, type, index, body))
            return false;
        ra = body.ra;
        dec = body.dec;
        return true;
    }
    case ObjectMeteorShower:
        if (index < 0 || index >= m_doc->m_meteorShowerCount
            || index >= static_cast<int>(m_doc->m_meteorShowers.size()))
            return false;
        ra = m_doc->m_meteorShowers[static_cast<std::size_t>(index)].m_raOfDate;
        dec = m_doc->m_meteorShowers[static_cast<std::size_t>(index)].m_decOfDate;
        return true;
    default:
        // Type 0, type 7 (shadows on Jupiter have no place of their own) and
        // unknown types have none.
        return false;
    }
}
