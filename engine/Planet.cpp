#include "Planet.h"

#include "Angles.h"
#include "Constants.h"
#include "Corrections.h"
#include "Location.h"
#include "Nutation.h"
#include "Obliquity.h"
#include "CoordinateConversions.h"
#include "Rotation.h"
#include "Orbit.h"
#include "Precession.h"
#include "Sun.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinutesPerDay = 1440.0;
// 2 G M / c^2 of the Sun in AU: the scale of the gravitational light deflection.
constexpr double kSunDeflection = 1.974e-8;

// Saturn's ring plane on the ecliptic of date (Meeus): inclination and node in
// degrees, polynomials in Julian centuries from J2000.0.
constexpr double kRingInclination[3] = { 28.075216, -0.012998, 0.000004 };
constexpr double kRingNode[3] = { 169.50847, 1.394681, 0.000412 };
// Saturn's heliocentric place corrected to the FK5 frame of the ring elements:
// l' = l - 0.01759 deg / r and b' = b - 0.000764 deg cos(l - N) / r, with
// N = 113.6655 + 0.8771 T deg.
constexpr double kRingLongitudeShift = 0.00030700341542580256;
constexpr double kRingLatitudeShift = 1.3334315485236678e-05;
constexpr double kRingShiftNode[2] = { 113.6655, 0.8771 };

SEarthCache g_earth;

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
    const double inclination =
        (kRingInclination[0] + t * (kRingInclination[1] + t * kRingInclination[2])) * kDegToRad;
    const double node = (kRingNode[0] + t * (kRingNode[1] + t * kRingNode[2])) * kDegToRad;
    const double sinI = std::sin(inclination);
    const double cosI = std::cos(inclination);

    const double tilt = ClampedAsin(sinI * std::cos(latitude) * std::sin(longitude - node)
                                    - cosI * std::sin(latitude));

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

    const double sinB = std::sin(tilt);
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

    g_earth.Update(jde);
    const double* earth = g_earth.m_position;
    planet.m_name = OrbitName(*orbit);

    double body[3];
    double polar[3];
    OrbitPosition(*orbit, body, jde, polar);
    double heliocentric[3];
    EquatorialToEclipticVector(body, heliocentric, 1, jde);
    planet.m_heliocentricLongitude = heliocentric[0];
    planet.m_heliocentricLatitude = heliocentric[1];
    planet.m_radiusVector = heliocentric[2];
    const double geometric[3] = { body[0] - earth[0], body[1] - earth[1], body[2] - earth[2] };
    planet.m_geometricDistance = VectorLength(geometric);

    const HeliocentricPosition bodyAt = [orbit](double t, double position[3]) {
        double unused[3];
        OrbitPosition(*orbit, position, t, unused);
    };
    CorrectLightTime(bodyAt, EarthPosition, earth, body, planet.m_lightTime, planet.m_lightTimeRa,
                     planet.m_lightTimeDec, planet.m_dailyMotionRa, planet.m_dailyMotionDec, jde);

    for (int k = 0; k < 3; ++k)
        planet.m_geocentric[k] = body[k] - earth[k];
    const double distance = VectorLength(planet.m_geocentric);
    const double bodyLength = VectorLength(body);
    const double earthLength = VectorLength(earth);
    double p[3];
    double q[3];
    double e[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = planet.m_geocentric[k] / distance;
        q[k] = body[k] / bodyLength;
        e[k] = earth[k] / earthLength;
    }
    const double pq = Dot(p, q);
    const double qe = Dot(q, e);
    const double ep = Dot(e, p);

    VectorToRaDec(p, planet.m_astrometricRa, planet.m_astrometricDec);
    double old[3] = { p[0], p[1], p[2] };
    PrecessVector(old, kToDate, kJdB1950);
    VectorToRaDec(old, planet.m_astrometricRa1950, planet.m_astrometricDec1950);

    // Deflection of the light by the Sun's gravity; it vanishes as the planet
    // passes straight behind the Sun, where 1 + q.e does too.
    const double deflection = kSunDeflection / (earthLength * GuardNearZero(1.0 + qe));
    double apparent[3];
    for (int k = 0; k < 3; ++k)
        apparent[k] = p[k] + deflection * (pq * e[k] - ep * q[k]);
    LonLatDifference(p, apparent, planet.m_deflectionRa, planet.m_deflectionDec);

    ApplyAberration(EarthPosition, earth, apparent, planet.m_aberrationRa, planet.m_aberrationDec, jde);
    PrecessVector(apparent, kToDate, jde);
    ApplyNutation(apparent, planet.m_nutationLongitude, planet.m_nutationObliquity, planet.m_nutationRa,
                  planet.m_nutationDec, jde);
    VectorToRaDec(apparent, planet.m_ra, planet.m_dec);

    // The apparent vector lies on the true equator, so it reaches the ecliptic
    // through the true obliquity; the mean one would tilt the latitude by up to
    // the nutation in obliquity (9").
    const double eps = MeanObliquity(jde) + planet.m_nutationObliquity;
    const double length = VectorLength(apparent);
    planet.m_longitude = NormalizeAngle(
        std::atan2(apparent[1] * std::cos(eps) + apparent[2] * std::sin(eps), apparent[0]));
    planet.m_latitude = ClampedAsin((apparent[2] * std::cos(eps) - apparent[1] * std::sin(eps)) / length);
    planet.m_distance = distance;

    const STopocentricPlace topo = TopocentricCorrection(place.m_longitude, place.m_geocentricLatitude,
                                                         place.m_geocentricRadius, planet.m_ra, planet.m_dec,
                                                         distance, jd, jde);
    planet.m_siderealTime = topo.m_siderealTime;
    planet.m_diurnalRa = topo.m_dRaDiurnal;
    planet.m_diurnalDec = topo.m_dDecDiurnal;
    planet.m_parallaxRa = topo.m_dRaParallaxSeconds;
    planet.m_parallaxDec = topo.m_dDecParallaxArcsec;
    planet.m_topocentricRa = topo.m_ra;
    planet.m_topocentricDec = topo.m_dec;

    planet.m_elongation = ClampedAcos(-ep);
    const double r = planet.m_radiusVector;
    planet.m_phaseAngle =
        ClampedAcos((r * r + distance * distance - sunDistance * sunDistance) / (2.0 * r * distance));
    planet.m_illumination = 50.0 * std::cos(planet.m_phaseAngle) + 50.0;
    planet.m_diameter = 2.0 * orbit->semiDiameter * kArcsecToRad / distance;

    planet.m_magnitude = orbit->magnitude + 5.0 * std::log10(r * distance)
        + PhaseMagnitude(planet.m_number, planet.m_phaseAngle * kRadToDeg);
    if (planet.m_number == kPlanetSaturn)
        planet.m_magnitude += SaturnRingMagnitude(jde, planet.m_longitude, planet.m_latitude,
                                                  planet.m_heliocentricLongitude,
                                                  planet.m_heliocentricLatitude, r);

    planet.m_brightLimb = BrightLimbAngle(sunRa, sunDec, planet.m_ra, planet.m_dec);
}
