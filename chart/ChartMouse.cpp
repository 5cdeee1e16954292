#include "ChartMouse.h"

#include "Angles.h"
#include "Constants.h"
#include "GalileanMoons.h"
#include "OrbeluneDoc.h"

#include <algorithm>
#include <cmath>

namespace {

// Corrections per drag step: the first is the whole step on a chart whose
// centre is near the grabbed point; the rest take up what the curvature of
// the projection leaves far from the centre.
constexpr int kDragCorrections = 4;
// A correction below this (radians, about 0.02") ends the step.
constexpr double kDragSettled = 1e-7;

double WrapLongitude(double lon)
{
    while (lon < 0.0)
        lon += kTwoPi;
    while (lon > kTwoPi)
        lon -= kTwoPi;
    return lon;
}

double ClampLatitude(double lat)
{
    return std::clamp(lat, -kHalfPi, kHalfPi);
}

// Appends a command, or a separator where one may stand: never first and
// never after another separator.
void Append(std::vector<int>& items, int id)
{
    if (id == 0 && (items.empty() || items.back() == 0))
        return;
    items.push_back(id);
}

bool IsMoonsPlanet(const SObjectRef& hit)
{
    return hit.type == ObjectSolarSystem && hit.index >= 4 && hit.index <= 8;
}

} // namespace

double ProjectionScale(double fov)
{
    const double usable = fov > 0.0 ? fov : kNearZero;
    const double s = std::sin(kHalfPi - usable / 2.0);
    const double c = std::sqrt(std::max(0.0, 1.0 - s * s));
    return 0.5 / std::max(c / (s + 1.0), kNearZero);
}

SChartCenter ProjectorCenter(const CChartProjector& projector)
{
    const SProjectorSetup& setup = projector.Setup();
    if (setup.horizontal)
        return {setup.centerAzimuth, setup.centerAltitude};
    return {setup.centerRa, setup.centerDec};
}

CChartProjector MovedProjector(const CChartProjector& base, const SChartCenter& center, double scale)
{
    CChartProjector moved = base;
    SProjectorSetup setup = base.Setup();
    setup.scale = scale;
    if (setup.horizontal) {
        setup.centerAzimuth = center.lon;
        setup.centerAltitude = center.lat;
        base.HorizontalToEquatorial(center.lon, center.lat, setup.centerRa, setup.centerDec);
    } else {
        setup.centerRa = center.lon;
        setup.centerDec = center.lat;
        base.EquatorialToHorizontal(center.lon, center.lat, setup.centerAzimuth, setup.centerAltitude);
    }
    moved.SetUp(setup);
    return moved;
}

bool SkyUnderPoint(const CChartProjector& projector, QPoint point, double& lon, double& lat)
{
    if (projector.Setup().horizontal)
        return projector.ChartToHorizontal(point, lon, lat);
    return projector.ChartToEquatorial(point, lon, lat);
}

bool DragCenter(const CChartProjector& base, SChartCenter& center, double anchorLon, double anchorLat,
                QPoint point)
{
    const double scale = base.Setup().scale;
    bool moved = false;
    for (int i = 0; i < kDragCorrections; ++i) {
        double lon = 0.0;
        double lat = 0.0;
        if (!SkyUnderPoint(MovedProjector(base, center, scale), point, lon, lat))
            break;
        const double dLon = AngleDifference(NormalizeAngle(anchorLon), NormalizeAngle(lon));
        const double dLat = lat - anchorLat;
        if (std::abs(dLon) < kDragSettled && std::abs(dLat) < kDragSettled)
            break;
        const SChartCenter next{WrapLongitude(center.lon - dLon), ClampLatitude(center.lat - dLat)};
        if (next.lon == center.lon && next.lat == center.lat)
            break;
        center = next;
        moved = true;
    }
    return moved;
}

bool ZoomCenter(const CChartProjector& base, SChartCenter& center, QPoint point, double newScale)
{
    double lon = 0.0;
    double lat = 0.0;
    if (!SkyUnderPoint(MovedProjector(base, center, base.Setup().scale), point, lon, lat))
        return false;
    return DragCenter(MovedProjector(base, center, newScale), center, lon, lat, point);
}

bool StepFieldOfView(double& fov, double minimum, double maximum, double factor, bool zoomIn)
{
    if (zoomIn) {
        if (!(fov > minimum))
            return false;
        fov = std::max(fov / factor, minimum);
    } else {
        if (!(maximum > fov))
            return false;
        fov = std::min(fov * factor, maximum);
    }
    return true;
}

int WheelZoomDirection(int wheelMode, int delta)
{
    if (delta == 0 || (wheelMode != 0 && wheelMode != 1))
        return 0;
    const int away = delta > 0 ? 1 : -1;
    return wheelMode == 0 ? away : -away;
}

SChartCenter ScrolledCenter(SChartCenter center, bool horizontalChart, int direction, double fraction,
                            double lonStep, double latStep)
{
    // Left shows what lies east on an equatorial chart (higher right
    // ascension) and what lies to the left of a horizontal one (lower azimuth).
    const double leftSign = horizontalChart ? -1.0 : 1.0;
    switch (direction) {
    case ScrollLeft:
        center.lon = WrapLongitude(center.lon + leftSign * fraction * lonStep);
        break;
    case ScrollRight:
        center.lon = WrapLongitude(center.lon - leftSign * fraction * lonStep);
        break;
    case ScrollUp:
        center.lat = std::min(center.lat + fraction * latStep, kHalfPi);
        break;
    case ScrollDown:
        center.lat = std::max(center.lat - fraction * latStep, -kHalfPi);
        break;
    default:
        break;
    }
    return center;
}

std::vector<int> ContextMenuItems(const SObjectRef& hit, bool pathPosition, bool hasPath, bool measureAllowed)
{
    std::vector<int> items;
    if (pathPosition) {
        if (hasPath)
            items = {kContextEditPath, kContextDeletePath, kContextPathPositionTime};
        return items;
    }
    switch (hit.type) {
    case ObjectSolarSystem:
    case ObjectPlanetMoon:
    case ObjectAsteroid:
    case ObjectComet:
        Append(items, kContextCenter);
        Append(items, kContextLock);
        Append(items, 0);
        if (IsMoonsPlanet(hit)) {
            Append(items, kContextZoomToMoons);
            Append(items, 0);
        }
        if (measureAllowed)
            Append(items, kContextMeasure);
        if (hit.type != ObjectPlanetMoon) {
            Append(items, 0);
            if (hasPath) {
                Append(items, kContextEditPath);
                Append(items, kContextDeletePath);
            } else {
                Append(items, kContextAddPath);
            }
        }
        Append(items, 0);
        Append(items, kContextProperties);
        break;
    case ObjectStar:
    case ObjectMeteorShower:
    case ObjectDeepSky:
        Append(items, kContextCenter);
        Append(items, kContextLock);
        Append(items, 0);
        if (measureAllowed) {
            Append(items, kContextMeasure);
            Append(items, 0);
        }
        Append(items, kContextProperties);
        break;
    case ObjectAntisolarPoint:
    case ObjectEarthShadow:
        Append(items, kContextCenter);
        Append(items, kContextLock);
        if (measureAllowed) {
            Append(items, 0);
            Append(items, kContextMeasure);
        }
        break;
    case ObjectPointer:
        Append(items, kContextCenter);
        if (measureAllowed) {
            Append(items, 0);
            Append(items, kContextMeasure);
        }
        break;
    default:
        // Nothing, and the shadows of Jupiter's moons, offer nothing.
        break;
    }
    return items;
}

double MoonsFieldOfView(const COrbeluneDoc& doc, int planet)
{
    const SSatellite* moons = nullptr;
    int count = 0;
    switch (planet) {
    case 4:
        moons = doc.m_marsMoons;
        count = 2;
        break;
    case 5:
        moons = doc.m_jupiterMoons[kGalileanSetObserver];
        count = 4;
        break;
    case 6:
        moons = doc.m_saturn.m_moons;
        count = CSaturn::kMoonCount;
        break;
    case 7:
        moons = doc.m_uranusMoons;
        count = 5;
        break;
    case 8:
        moons = doc.m_neptuneMoons;
        count = 1;
        break;
    default:
        return 0.0;
    }
    const SPlanet* record = doc.GetPlanet(planet);
    const double diameter = record != nullptr ? record->m_diameter : 0.0;
    double farthest = 0.0;
    for (int i = 0; i < count; ++i)
        farthest = std::max(farthest, moons[i].m_projectedDistance);
    // The farthest moon at 0.8 of the half field: r * D / 2 = 0.8 * fov / 2.
    constexpr double kFieldPerMoonDistance = 1.25;
    return std::max(2.0 * diameter, kFieldPerMoonDistance * farthest * diameter);
}
