#include "Planet.h"

#include "Angles.h"
#include "Constants.h"
#include "Orbit.h"
#include "Saturn.h"

#include <algorithm>
#include <cmath>

namespace {

// Saturn's heliocentric place corrected to the FK5 frame of the ring elements:
// l' = l - 0.01759 deg / r and b' = b - 0.000764 deg cos(l - N) / r, with
// N = 113.6655 + 0.8771 T deg.
constexpr double kRingLongitudeShift = 0.01759 * kDegToRad;
constexpr double kRingLatitudeShift = 0.000764 * kDegToRad;
constexpr double kRingShiftNode[2] = { 113.6655, 0.8771 };

// The phase law of a planet's magnitude, magnitudes, for the phase angle in
// degrees (Saturn's ring term is added apart).
double PhaseMagnitude(int number, double i)
{
    switch (number) {
    case kPlanetMercury:
        return i * (0.038 + i * (-0.000273 + i * 0.000002));
    case kPlanetVenus:
        return i * (0.0009 + i * (0.000239 + i * -0.00000065));
    case kPlanetMars:
        return 0.016 * i;
    case kPlanetJupiter:
        return 0.005 * i;
    default:
        return 0.0;
    }
}

} // namespace

double SaturnRingMagnitude(double jde, double longitude, double latitude, double l, double b, double r)
{
    const double t = (jde - kJ2000) / kDaysPerCentury;
    double inclination = 0.0;
    double node = 0.0;
    SaturnRingPlane(jde, inclination, node);
    const double sinI = std::sin(inclination);
    const double cosI = std::cos(inclination);
    const double sinB = std::clamp(SaturnRingTilt(jde, longitude, latitude), -1.0, 1.0);

    const double shiftNode = (kRingShiftNode[0] + kRingShiftNode[1] * t) * kDegToRad;
    const double l1 = l - kRingLongitudeShift / r;
    const double b1 = b - kRingLatitudeShift * std::cos(l - shiftNode) / r;
    const double uSun = std::atan2(sinI * std::sin(b1) + cosI * std::cos(b1) * std::sin(l1 - node),
                                   std::cos(b1) * std::cos(l1 - node));
    const double uEarth =
        std::atan2(sinI * std::sin(latitude) + cosI * std::cos(latitude) * std::sin(longitude - node),
                   std::cos(latitude) * std::cos(longitude - node));
    double du = std::fabs(uSun - uEarth);
    if (du > kPi)
        du = kTwoPi - du;

    return 0.044 * du * kRadToDeg - 2.6 * std::fabs(sinB) + 1.25 * sinB * sinB;
}

void ComputePlanet(SPlanet& planet, double jd, double jde, const CLocation& place, double sunRa,
                   double sunDec, double sunDistance)
{
    if (planet.m_number == kPlanetEarth)
        return;
    SOrbit* orbit = PlanetOrbit(planet.m_number);
    if (orbit == nullptr)
        return;
    planet.m_name = OrbitName(*orbit);
    ComputeApparentPlace(planet, *orbit, { jd, jde, &place, sunRa, sunDec, sunDistance });

    const double r = std::max(planet.m_radiusVector, kNearZero);
    planet.m_magnitude = orbit->magnitude + 5.0 * std::log10(r * planet.m_distance)
        + PhaseMagnitude(planet.m_number, planet.m_phaseAngle * kRadToDeg);
    if (planet.m_number == kPlanetSaturn)
        planet.m_magnitude += SaturnRingMagnitude(jde, planet.m_longitude, planet.m_latitude,
                                                  planet.m_heliocentricLongitude,
                                                  planet.m_heliocentricLatitude, r);
}
