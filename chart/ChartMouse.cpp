#include "ChartMouse.h"

#include "Angles.h"
#include "Constants.h"
#include "GalileanMoons.h"
#include "OrbeluneDoc.h"

#include <algorithm>
#include <cmath>

namespace {

// A drag step solves for the centre that puts the grabbed point under the
// pointer by Newton's method: at most this many iterations, each tried with
// up to this many halvings of its step; the small step of the centre for the
// derivatives (radians); a miss below kDragSettled (radians, about 0.02")
// ends it; a Jacobian below kSingular means the pointer sits at the centre.
constexpr int kDragIterations = 8;
constexpr int kDragHalvings = 6;
constexpr double kDragDelta = 1e-6;
constexpr double kDragSettled = 1e-7;
constexpr double kSingular = 1e-12;
// A drag move longer than this many pixels is followed in pieces, at most
// kMaxDragPieces of them.
constexpr double kDragPiecePixels = 40.0;
constexpr int kMaxDragPieces = 64;
// A grabbed point that ends farther than this many pixels from the pointer
// could not follow it.
constexpr double kSlipPixels = 1.5;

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

// The east and north unit vectors at a direction, to measure how far another
// direction lies from it on the sky.
struct STangent {
    STangent(double lon, double lat)
    {
        const double cl = std::cos(lon), sl = std::sin(lon), cb = std::cos(lat), sb = std::sin(lat);
        at[0] = cb * cl;
        at[1] = cb * sl;
        at[2] = sb;
        east[0] = -sl;
        east[1] = cl;
        east[2] = 0.0;
        north[0] = -sb * cl;
        north[1] = -sb * sl;
        north[2] = cb;
    }
    double at[3];
    double east[3];
    double north[3];
};

// Where the sky under the pointer lies from the anchor (east and north
// components, radians for small values) on a chart centred at `center`;
// false when the pointer is off the sky there.
bool Residual(const CChartProjector& base, const SChartCenter& center, double scale, QPoint point,
              const STangent& anchor, double r[2])
{
    double lon = 0.0;
    double lat = 0.0;
    if (!SkyUnderPoint(MovedProjector(base, center, scale), point, lon, lat))
        return false;
    const double v[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
    double d[3];
    for (int k = 0; k < 3; ++k)
        d[k] = v[k] - anchor.at[k];
    r[0] = d[0] * anchor.east[0] + d[1] * anchor.east[1] + d[2] * anchor.east[2];
    r[1] = d[0] * anchor.north[0] + d[1] * anchor.north[1] + d[2] * anchor.north[2];
    return true;
}

double Norm(const double r[2])
{
    return std::sqrt(r[0] * r[0] + r[1] * r[1]);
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

// Newton's method for the centre that puts the anchor under the point.
bool SolveCenter(const CChartProjector& base, SChartCenter& center, const STangent& anchor, QPoint point)
{
    const double scale = base.Setup().scale;
    double r[2] = {};
    if (!Residual(base, center, scale, point, anchor, r))
        return false;
    bool moved = false;
    for (int i = 0; i < kDragIterations && Norm(r) > kDragSettled; ++i) {
        // Newton's step on the centre, with the Jacobian from small steps of
        // its longitude and latitude.
        const double hLat = center.lat + kDragDelta > kHalfPi ? -kDragDelta : kDragDelta;
        double rLon[2] = {};
        double rLat[2] = {};
        if (!Residual(base, {center.lon + kDragDelta, center.lat}, scale, point, anchor, rLon)
            || !Residual(base, {center.lon, center.lat + hLat}, scale, point, anchor, rLat))
            break;
        const double j00 = (rLon[0] - r[0]) / kDragDelta;
        const double j10 = (rLon[1] - r[1]) / kDragDelta;
        const double j01 = (rLat[0] - r[0]) / hLat;
        const double j11 = (rLat[1] - r[1]) / hLat;
        const double det = j00 * j11 - j01 * j10;
        double dLon = 0.0;
        double dLat = 0.0;
        if (std::abs(det) > kSingular) {
            dLon = (-r[0] * j11 + r[1] * j01) / det;
            dLat = (-r[1] * j00 + r[0] * j10) / det;
        } else {
            // The pointer at the very centre: move the centre by the offset.
            dLon = -r[0];
            dLat = -r[1];
        }
        // Shorter steps until the anchor comes nearer the pointer; a step
        // that would leave the sky is not taken.
        bool improved = false;
        for (int halving = 0; halving < kDragHalvings && !improved; ++halving) {
            const SChartCenter next{WrapLongitude(center.lon + dLon), ClampLatitude(center.lat + dLat)};
            double rNext[2] = {};
            if (Residual(base, next, scale, point, anchor, rNext) && Norm(rNext) < Norm(r)) {
                center = next;
                r[0] = rNext[0];
                r[1] = rNext[1];
                improved = moved = true;
            }
            dLon /= 2.0;
            dLat /= 2.0;
        }
        if (!improved)
            break;
    }
    return moved;
}

bool DragCenter(const CChartProjector& base, SChartCenter& center, double anchorLon, double anchorLat,
                QPoint point)
{
    const STangent anchor(anchorLon, anchorLat);
    // A long move is followed in short pieces from where the anchor stands
    // now, so that each solution starts near the next.
    const CChartProjector now = MovedProjector(base, center, base.Setup().scale);
    QPoint from;
    const bool shown = now.Setup().horizontal ? now.HorizontalToChart(anchorLon, anchorLat, from)
                                              : now.EquatorialToChart(anchorLon, anchorLat, from);
    int pieces = 1;
    if (shown) {
        const QPoint move = point - from;
        pieces = std::clamp(static_cast<int>(std::hypot(move.x(), move.y()) / kDragPiecePixels) + 1, 1,
                            kMaxDragPieces);
    }
    bool moved = false;
    for (int k = 1; k <= pieces; ++k) {
        const QPoint target = k == pieces ? point : from + (point - from) * k / pieces;
        if (!SolveCenter(base, center, anchor, target))
            break;
        moved = true;
    }
    return moved;
}

namespace {

// Where an anchor stands on a chart of `base`'s kind centred at `center`;
// false when it is not on the projected sky.
bool AnchorOnChart(const CChartProjector& base, const SChartCenter& center, double lon, double lat, QPoint& point)
{
    const CChartProjector chart = MovedProjector(base, center, base.Setup().scale);
    return chart.Setup().horizontal ? chart.HorizontalToChart(lon, lat, point)
                                    : chart.EquatorialToChart(lon, lat, point);
}

// Drags the sky under `grab` (on the chart centred at `before`) to `to`;
// true, with the centre, the anchor and the pointer's `to`, when it comes
// there within kSlipPixels.
bool FollowingDrag(const CChartProjector& base, const SChartCenter& before, QPoint grab, QPoint to,
                   SChartCenter& center, double& anchorLon, double& anchorLat)
{
    double lon = 0.0;
    double lat = 0.0;
    if (!SkyUnderPoint(MovedProjector(base, before, base.Setup().scale), grab, lon, lat))
        return false;
    SChartCenter moved = before;
    DragCenter(base, moved, lon, lat, to);
    QPoint reached;
    if (!AnchorOnChart(base, moved, lon, lat, reached)
        || std::hypot(reached.x() - to.x(), reached.y() - to.y()) > kSlipPixels)
        return false;
    center = moved;
    anchorLon = lon;
    anchorLat = lat;
    return true;
}

} // namespace

bool DragStep(const CChartProjector& base, SChartCenter& center, double& anchorLon, double& anchorLat, QPoint from,
              QPoint to)
{
    const SChartCenter before = center;
    const bool moved = DragCenter(base, center, anchorLon, anchorLat, to);
    QPoint reached;
    if (AnchorOnChart(base, center, anchorLon, anchorLat, reached)
        && std::hypot(reached.x() - to.x(), reached.y() - to.y()) <= kSlipPixels)
        return moved;
    // A pointer where the chart shows no sky takes nothing new.
    double ignoredLon = 0.0;
    double ignoredLat = 0.0;
    if (!SkyUnderPoint(MovedProjector(base, before, base.Setup().scale), to, ignoredLon, ignoredLat))
        return moved;
    // The grabbed point cannot come under the pointer: it has reached the
    // zenith or a pole (which always stand straight above or below the
    // centre), or the centre would have to pass one. The drag takes hold of
    // the sky under the pointer's last place and turns the chart by this
    // move from there.
    if (FollowingDrag(base, before, from, to, center, anchorLon, anchorLat))
        return true;
    // Nor can that: the chart turns along the horizon (the equator) instead,
    // the sky a quarter height below the centre following the move sideways,
    // and the drag holds on to the sky under the pointer from there.
    const SProjectorSetup& setup = base.Setup();
    const QPoint below(setup.centerX, setup.centerY + setup.height / 4);
    SChartCenter turned = before;
    double lon = 0.0;
    double lat = 0.0;
    if (!SkyUnderPoint(MovedProjector(base, before, setup.scale), below, lon, lat)
        || !DragCenter(base, turned, lon, lat, below + QPoint(to.x() - from.x(), 0)))
        return moved;
    center = turned;
    if (SkyUnderPoint(MovedProjector(base, center, setup.scale), to, lon, lat)) {
        anchorLon = lon;
        anchorLat = lat;
    }
    return true;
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
