#include "Triton.h"

#include "Angles.h"
#include "Constants.h"
#include "Kepler.h"
#include "Precession.h"
#include "Rotation.h"
#include "Satellite.h"

#include <cmath>
#include <string>

namespace {

constexpr double kEpoch = 2433282.5;
constexpr double kDaysPerYear = 365.25;
// Elements: km and degrees; rates per day (L) and per Julian year (P, N).
constexpr double kSemiMajorAxis = 354611.773;
constexpr double kEccentricity = 0.000410225941;
constexpr double kLongitude[2] = { 49.85334766, 61.25726751 };
constexpr double kPericentre[2] = { 236.7318362, 0.5295275852 };
constexpr double kNode[2] = { 151.7973992, 0.5430763965 };
constexpr double kInclination = 157.6852321;
// The Laplacian plane on the B1950.0 equator: inclination, and its node plus
// a full turn as the elements give it.
constexpr double kLaplaceInclination = 47.48928756;
constexpr double kLaplaceNode = 388.306594;

constexpr double kNeptuneRadius = 24764.0;
constexpr double kNeptuneFlattening = 0.9829;
constexpr double kMagnitude = -1.24;
constexpr double kRadius = 1353.4;

} // namespace

double TritonMeanAnomaly(double d)
{
    const double T = d / kDaysPerYear;
    const double L = kLongitude[0] + kLongitude[1] * d;
    const double P = kPericentre[0] + kPericentre[1] * T;
    return NormalizeAngle((L - P) * kDegToRad);
}

void ComputeTriton(SSatellite moons[1], const CLocation& place, double jd, double jde)
{
    SSatelliteParent parent;
    ComputeSatelliteParent(parent, kPlanetNeptune, jd, jde, place);
    const SPlanet& neptune = parent.m_retarded;
    double neptuneKm[3];
    for (int k = 0; k < 3; ++k)
        neptuneKm[k] = neptune.m_geocentric[k] * kKilometresPerAu;
    PrecessVector(neptuneKm, kToDate, jde);

    const double d = jde - kEpoch - parent.m_lightTime;
    const double T = d / kDaysPerYear;
    const double P = kPericentre[0] + kPericentre[1] * T;
    const double N = kNode[0] + kNode[1] * T;
    const double E = SolveKepler(TritonMeanAnomaly(d), kEccentricity);
    const double e = kEccentricity;
    double offset[3] = { kSemiMajorAxis * (std::cos(E) - e),
                         kSemiMajorAxis * std::sqrt(1.0 - e * e) * std::sin(E), 0.0 };
    RotateAboutZ(offset, -(P + N) * kDegToRad);
    RotateAboutX(offset, -kInclination * kDegToRad);
    RotateAboutZ(offset, -N * kDegToRad);
    RotateAboutX(offset, -kLaplaceInclination * kDegToRad);
    RotateAboutZ(offset, -kLaplaceNode * kDegToRad);
    PrecessVector(offset, kToJ2000, kJdB1950);
    PrecessVector(offset, kToDate, jde);

    SSatellite& moon = moons[0];
    PlaceBesidePlanet(moon, parent, neptuneKm, offset, kNeptuneRadius);
    SetSatelliteGeometry(moon, kNeptuneFlattening);
    moon.m_magnitude = SatelliteMagnitude(kMagnitude, neptune.m_radiusVector, neptune.m_distance);
    moon.m_angularRadius = SatelliteAngularRadius(kRadius, neptune.m_distance);
    moon.m_planet = kPlanetNeptune;
    moon.m_index = 0;
    // Copied from string objects: assigning the short literals straight away
    // trips a false -Wrestrict of g++ 12's string inlining.
    static const std::string kName = "Triton";
    static const std::string kNumeral = "I";
    moon.m_name = kName;
    moon.m_numeral = kNumeral;
}
