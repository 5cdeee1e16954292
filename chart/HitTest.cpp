// Hit tests, point conversions and object positions. They read only what the
// last render left in the view (hit lists, the chart mapping and the
// projector), so they always answer for the chart on the screen.

#include "HitTest.h"

#include "OrbeluneView.h"

#include "Angles.h"
#include "Constants.h"
#include "MarkerLayers.h"
#include "MinorBodyLayer.h"
#include "OrbeluneDoc.h"
#include "Refraction.h"
#include "SolarSystemLayer.h"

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
int NearestEntry(const SHitList<Entry>& list, int x, int y, Tolerance tolerance)
{
    double best = kNoHit;
    int found = -1;
    const int n = std::min(list.count, static_cast<int>(list.entries.size()));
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

bool FindStar(const SChartHits& hits, QPoint p, int& type, int& index)
{
    const int found = NearestEntry(hits.m_starHits, p.x(), p.y(), RadiusTolerance);
    if (found < 0)
        return false;
    type = ObjectStar;
    index = hits.m_starHits[found].index;
    return true;
}

bool FindDeepSkyObject(const SChartHits& hits, QPoint p, int& type, int& index)
{
    const int found = NearestEntry(hits.m_dsoHits, p.x(), p.y(), DsoTolerance);
    if (found < 0)
        return false;
    type = ObjectDeepSky;
    index = hits.m_dsoHits[found].index;
    return true;
}

bool FindSolarSystemBody(const SChartHits& hits, QPoint p, int& type, int& index)
{
    const int found = NearestEntry(hits.m_solarHits, p.x(), p.y(), DrawTolerance);
    if (found < 0)
        return false;
    type = hits.m_solarHits[found].kind;
    index = hits.m_solarHits[found].index;
    return true;
}

bool FindMeteorShower(const SChartHits& hits, QPoint p, int& type, int& index)
{
    const int found = NearestEntry(hits.m_showerHits, p.x(), p.y(), RadiusTolerance);
    if (found < 0)
        return false;
    type = ObjectMeteorShower;
    index = hits.m_showerHits[found].index;
    return true;
}

bool FindAntisolarPoint(const SChartHits& hits, QPoint p, int& type, int& index)
{
    if (NearestEntry(hits.m_antisolarHit, p.x(), p.y(), MarkerTolerance) < 0)
        return false;
    type = ObjectAntisolarPoint;
    index = 0;
    return true;
}

bool FindEarthShadow(const SChartHits& hits, QPoint p, int& type, int& index)
{
    if (NearestEntry(hits.m_earthShadowHit, p.x(), p.y(), MarkerTolerance) < 0)
        return false;
    type = ObjectEarthShadow;
    index = 0;
    return true;
}

bool FindPathPosition(const SChartHits& hits, QPoint p, int& type, int& index, double& jd)
{
    constexpr double kPathReach = 6.0;
    bool found = false;
    double best = kNoHit;
    for (const SPathHitEntry& e : hits.m_pathHits) {
        const double d = Distance(p.x(), p.y(), e.x, e.y);
        if (kPathReach >= d && best >= d) {
            best = d;
            type = e.type;
            index = e.index;
            jd = e.jd;
            found = true;
        }
    }
    return found;
}

SObjectRef COrbeluneView::HitTestStars(int x, int y) const
{
    SObjectRef hit;
    return FindStar(m_hits, ClientToLogical(x, y), hit.type, hit.index) ? hit : SObjectRef{};
}

SObjectRef COrbeluneView::HitTestDeepSky(int x, int y) const
{
    SObjectRef hit;
    return FindDeepSkyObject(m_hits, ClientToLogical(x, y), hit.type, hit.index) ? hit : SObjectRef{};
}

SObjectRef COrbeluneView::HitTestSolarSystem(int x, int y) const
{
    SObjectRef hit;
    return FindSolarSystemBody(m_hits, ClientToLogical(x, y), hit.type, hit.index) ? hit : SObjectRef{};
}

SObjectRef COrbeluneView::HitTestMeteorShowers(int x, int y) const
{
    SObjectRef hit;
    return FindMeteorShower(m_hits, ClientToLogical(x, y), hit.type, hit.index) ? hit : SObjectRef{};
}

SObjectRef COrbeluneView::HitTestAntisolarPoint(int x, int y) const
{
    SObjectRef hit;
    return FindAntisolarPoint(m_hits, ClientToLogical(x, y), hit.type, hit.index) ? hit : SObjectRef{};
}

SObjectRef COrbeluneView::HitTestEarthShadow(int x, int y) const
{
    SObjectRef hit;
    return FindEarthShadow(m_hits, ClientToLogical(x, y), hit.type, hit.index) ? hit : SObjectRef{};
}

COrbeluneView::SPathPositionHit COrbeluneView::HitTestPaths(int x, int y) const
{
    SPathPositionHit hit;
    if (!FindPathPosition(m_hits, ClientToLogical(x, y), hit.object.type, hit.object.index, hit.jd))
        return {};
    return hit;
}

// --- Points of the chart -----------------------------------------------------------

bool COrbeluneView::IsPointOnSky(int x, int y) const
{
    return m_doc != nullptr && m_projector.IsOnSky(ClientToLogical(x, y));
}

bool COrbeluneView::PointToEquatorial(double& ra, double& dec, int x, int y) const
{
    ra = 0.0;
    dec = 0.0;
    return m_doc != nullptr && m_projector.ChartToEquatorial(ClientToLogical(x, y), ra, dec);
}

bool COrbeluneView::PointToGalactic(double& l, double& b, int x, int y) const
{
    double ra = 0.0, dec = 0.0;
    const bool onSky = PointToEquatorial(ra, dec, x, y);
    l = 0.0;
    b = 0.0;
    if (!onSky)
        return false;
    m_projector.EquatorialToGalactic(ra, dec, l, b);
    return true;
}

bool COrbeluneView::PointToHorizontal(double& azimuth, double& altitude, int x, int y) const
{
    azimuth = 0.0;
    altitude = 0.0;
    if (m_doc == nullptr)
        return false;
    const bool onSky = m_projector.ChartToHorizontal(ClientToLogical(x, y), azimuth, altitude);
    // The refraction applies also off the sky, so that the ground fill, which
    // reads only the sign, sees such a point as not below the horizon.
    if (m_doc->m_viewAtmRef)
        Refraction(altitude, m_doc->WeatherCelsius(), m_doc->WeatherMillibars());
    return onSky;
}

// --- Positions of object references -------------------------------------------------

bool COrbeluneView::GetObjectPosition(int type, int index, double& ra, double& dec) const
{
    ra = 0.0;
    dec = 0.0;
    if (m_doc == nullptr)
        return false;
    const COrbeluneDoc& doc = *m_doc;
    switch (type) {
    case ObjectConstellation:
    case ObjectAsterism: {
        const CFigureSet& set = type == ObjectConstellation ? static_cast<const CFigureSet&>(doc.m_constellations)
                                                            : static_cast<const CFigureSet&>(doc.m_asterisms);
        if (index < 0 || index >= set.EntryCount())
            return false;
        ra = set.m_labelRaOfDate[static_cast<std::size_t>(index)];
        dec = set.m_labelDecOfDate[static_cast<std::size_t>(index)];
        return true;
    }
    case ObjectStar:
        if (index < 0 || index >= doc.m_starCatalog.Count())
            return false;
        ra = doc.m_starCatalog.m_stars[static_cast<std::size_t>(index)].raOfDate;
        dec = doc.m_starCatalog.m_stars[static_cast<std::size_t>(index)].decOfDate;
        return true;
    case ObjectDeepSky:
        if (index < 0 || index >= doc.m_dsoCatalog.Count())
            return false;
        ra = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)].m_raOfDate;
        dec = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)].m_decOfDate;
        return true;
    case ObjectFixedEquatorial:
        ra = m_target.m_fixedEqu[0];
        dec = m_target.m_fixedEqu[1];
        return true;
    case ObjectFixedHorizontal: {
        // The stored altitude is apparent; with refraction on it is first
        // turned into the true altitude.
        double h = m_target.m_fixedHor[1];
        if (doc.m_viewAtmRef)
            h -= RefractionAtApparentAltitude(h, doc.WeatherCelsius(), doc.WeatherMillibars());
        m_projector.HorizontalToEquatorial(m_target.m_fixedHor[0], h, ra, dec);
        return true;
    }
    case ObjectFixedEcliptic:
        m_projector.EclipticToEquatorial(m_target.m_fixedEcl[0], m_target.m_fixedEcl[1], ra, dec);
        return true;
    case ObjectFixedGalactic:
        m_projector.GalacticToEquatorial(m_target.m_fixedGal[0], m_target.m_fixedGal[1], ra, dec);
        return true;
    case ObjectSolarSystem:
    case ObjectPlanetMoon:
    case ObjectMoonShadow:
        return GetSolarSystemPosition(doc, type, index, ra, dec);
    case ObjectPointer:
        PointToEquatorial(ra, dec, m_target.m_clickPoint.x(), m_target.m_clickPoint.y());
        return true;
    case ObjectAntisolarPoint:
        // Not reduced to [0, 2 pi): every user of the place takes it as an angle.
        ra = doc.m_sun.m_topocentricRa + kPi;
        dec = -doc.m_sun.m_topocentricDec;
        return true;
    case ObjectEarthShadow:
        EarthShadowCenter(doc.m_sun.m_ra, doc.m_sun.m_dec, doc.m_moon.m_ra, doc.m_moon.m_dec,
                          doc.m_moon.m_topocentricRa, doc.m_moon.m_topocentricDec, ra, dec);
        return true;
    case ObjectAsteroid:
    case ObjectComet: {
        SMinorBodyState body;
        if (!GetMinorBodyState(doc, type, index, body))
            return false;
        ra = body.ra;
        dec = body.dec;
        return true;
    }
    case ObjectMeteorShower:
        if (index < 0 || index >= doc.m_meteorShowerCount || index >= static_cast<int>(doc.m_meteorShowers.size()))
            return false;
        ra = doc.m_meteorShowers[static_cast<std::size_t>(index)].m_raOfDate;
        dec = doc.m_meteorShowers[static_cast<std::size_t>(index)].m_decOfDate;
        return true;
    default:
        // Type 0, type 7 (shadows on Jupiter have no place of their own) and
        // unknown types have none.
        return false;
    }
}
