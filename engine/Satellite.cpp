#include "Satellite.h"

#include "Angles.h"
#include "Constants.h"
#include "Location.h"
#include "Rotation.h"
#include "Sun.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinutesPerDay = 1440.0;
// SolarSystemIndex of each planet's first moon, with the planet; the last
// row is Jupiter's set seen from the Sun (the shadows).
struct SMoonGroup {
    int m_first;
    int m_count;
    int m_planet;
    int m_set;
};
constexpr SMoonGroup kMoonGroups[] = {
    { kSolarSystemPhobos, 2, kPlanetMars, 0 },
    { kSolarSystemIo, 4, kPlanetJupiter, 0 },
    { kSolarSystemMimas, 8, kPlanetSaturn, 0 },
    { kSolarSystemAriel, 5, kPlanetUranus, 0 },
    { kSolarSystemTriton, 1, kPlanetNeptune, 0 },
    { kSolarSystemIoShadow, 4, kPlanetJupiter, 1 },
};

void ComputePlanetAt(SPlanet& planet, int number, double jd, double jde, const CLocation& place)
{
    SSun sun;
    SunApparentPosition(sun, jd, jde, place);
    planet.m_number = number;
    ComputePlanet(planet, jd, jde, place, sun.m_ra, sun.m_dec, sun.m_distance);
}

} // namespace

bool SatelliteFromSolarSystemIndex(int solarSystemIndex, SSatelliteRef& ref)
{
    for (const SMoonGroup& group : kMoonGroups) {
        if (solarSystemIndex >= group.m_first && solarSystemIndex < group.m_first + group.m_count) {
            ref.m_planet = group.m_planet;
            ref.m_index = solarSystemIndex - group.m_first;
            ref.m_set = group.m_set;
            return true;
        }
    }
    return false;
}

void ComputeSatelliteParent(SSatelliteParent& parent, int planetNumber, double jd, double jde,
                            const CLocation& place)
{
    SPlanet now;
    ComputePlanetAt(now, planetNumber, jd, jde, place);
    parent.m_ra = now.m_topocentricRa;
    parent.m_dec = now.m_topocentricDec;
    parent.m_lightTime = now.m_lightTime / kMinutesPerDay;
    ComputePlanetAt(parent.m_retarded, planetNumber, jd - parent.m_lightTime,
                    jde - parent.m_lightTime, place);
}

void SetSatelliteGeometry(SSatellite& moon, double flattening)
{
    const double x2 = moon.m_x * moon.m_x;
    const double y2 = moon.m_y * moon.m_y;
    moon.m_projectedDistance = std::sqrt(x2 + y2);
    moon.m_distance = std::sqrt(x2 + y2 + moon.m_z * moon.m_z);
    const double yScaled = moon.m_y / flattening;
    moon.m_inDisk = x2 + yScaled * yScaled < 1.0 ? 1 : 0;
    moon.m_inFront = moon.m_z <= 0.0 ? 1 : 0;
    moon.m_behind = 1 - moon.m_inFront;
}

double SatelliteMagnitude(double h, double r, double delta)
{
    return h + 5.0 * std::log10(r * delta);
}

double SatelliteAngularRadius(double radiusKm, double delta)
{
    return std::asin(radiusKm / (delta * kKilometresPerAu));
}

double RaWithEastOffset(double ra0, double dec0, double east)
{
    return NormalizeAngle(ra0 + east / GuardNearZero(std::cos(dec0)));
}

void PlaceBesidePlanet(SSatellite& moon, const SSatelliteParent& parent, const double planetKm[3],
                       double offsetKm[3], double radiusKm)
{
    double east = 0.0;
    double north = 0.0;
    ProjectOntoSkyPlane(planetKm, offsetKm, east, north);
    const double delta = parent.m_retarded.m_distance;
    const double auInRadii = kKilometresPerAu / radiusKm;
    const double z = offsetKm[0] / radiusKm;
    const double perspective = delta / (delta + z / auInRadii);
    moon.m_x = -(offsetKm[1] / radiusKm) * perspective;
    moon.m_y = (offsetKm[2] / radiusKm) * perspective;
    moon.m_z = z;
    moon.m_ra = RaWithEastOffset(parent.m_ra, parent.m_dec, east);
    moon.m_dec = parent.m_dec + north;
}

double SatelliteLightTimeShift(double x, double r, double z, double divisor)
{
    const double ratio = x / r;
    return std::fabs(z) / divisor * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
}

void PlaceByPoleAngle(SSatellite& moon, double ra0, double dec0, double poleAngle, double rho)
{
    const double c = std::cos(poleAngle);
    const double s = std::sin(poleAngle);
    const double west = (moon.m_x * c - moon.m_y * s) * rho;
    moon.m_ra = RaWithEastOffset(ra0, dec0, -west);
    moon.m_dec = dec0 + (moon.m_y * c + moon.m_x * s) * rho;
}
