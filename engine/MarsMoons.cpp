#include "MarsMoons.h"

#include "Angles.h"
#include "Constants.h"
#include "Kepler.h"
#include "Precession.h"
#include "Rotation.h"
#include "Satellite.h"

#include <cmath>

namespace {

// Epoch of the elements, 1971 November 11.0.
constexpr double kEpoch = 2441266.5;
constexpr double kDaysPerYear = 365.25;
// Mars's equatorial radius, km; its disk is drawn as a circle.
constexpr double kMarsRadius = 3396.2;
constexpr double kMarsFlattening = 1.0;

constexpr const char* kNames[2] = { "Phobos", "Deimos" };
constexpr const char* kNumerals[2] = { "I", "II" };

// The elements of one moon at an instant: degrees and kilometres.
struct SElements {
    double a;
    double e;
    double i;  // of the orbit to the Laplacian plane
    double L;  // mean longitude
    double P;  // longitude of the pericentre
    double N;  // node of the orbit on the Laplacian plane
    double Na; // node of the Laplacian plane on the B1950.0 equator
    double J;  // inclination of the Laplacian plane
};

// Absolute magnitude and radius (km).
constexpr double kMagnitude[2] = { 11.8, 12.89 };
constexpr double kRadius[2] = { 11.1, 6.2 };

// d: days from the epoch; T = d / 365.25.
SElements Elements(int index, double d)
{
    const double T = d / kDaysPerYear;
    if (index == 0) {
        return { 9379.4, 0.014979, 1.1029,
                 232.412 + 1128.8445566 * d + 0.001237 * T * T,
                 278.96 + 0.435258 * d,
                 327.9 - 0.43533 * d,
                 47.386 - 0.0014 * T,
                 37.271 + 0.0008 * T };
    }
    const double N = 240.38 - 0.018008 * d;
    return { 23461.13, 0.000391, 1.7901,
             28.963 + 285.1618875 * d - 0.274 * SinDeg(N - 43.83),
             111.7 + 0.017985 * d,
             N,
             46.367 - 0.00138 * T,
             36.623 + 0.00079 * T };
}

} // namespace

double MarsMoonMeanAnomaly(int index, double d)
{
    const SElements el = Elements(index, d);
    return NormalizeAngle((el.L - el.P) * kDegToRad);
}

void ComputeMarsMoons(SSatellite moons[2], const CLocation& place, double jd, double jde)
{
    SSatelliteParent parent;
    ComputeSatelliteParent(parent, kPlanetMars, jd, jde, place);
    const SPlanet& mars = parent.m_retarded;
    double marsKm[3];
    for (int k = 0; k < 3; ++k)
        marsKm[k] = mars.m_geocentric[k] * kKilometresPerAu;
    PrecessVector(marsKm, kToDate, jde);

    const double d = jde - kEpoch - parent.m_lightTime;
    const double phase = mars.m_phaseAngle * kRadToDeg;
    for (int index = 0; index < 2; ++index) {
        SSatellite& moon = moons[index];
        const SElements el = Elements(index, d);
        const double M = MarsMoonMeanAnomaly(index, d);
        const double E = SolveKepler(M, el.e);
        double offset[3] = { el.a * (std::cos(E) - el.e),
                             el.a * std::sqrt(1.0 - el.e * el.e) * std::sin(E), 0.0 };
        // L and P run from the B1950.0 equinox along the equator to Na, along
        // the Laplacian plane to N, then along the orbit: unwind them in turn.
        RotateAboutZ(offset, -(el.P - el.N - el.Na) * kDegToRad);
        RotateAboutX(offset, -el.i * kDegToRad);
        RotateAboutZ(offset, -el.N * kDegToRad);
        RotateAboutX(offset, -el.J * kDegToRad);
        RotateAboutZ(offset, -el.Na * kDegToRad);
        PrecessVector(offset, kToJ2000, kJdB1950);
        PrecessVector(offset, kToDate, jde);

        PlaceBesidePlanet(moon, parent, marsKm, offset, kMarsRadius);
        SetSatelliteGeometry(moon, kMarsFlattening);
        moon.m_magnitude = SatelliteMagnitude(kMagnitude[index], mars.m_radiusVector, mars.m_distance)
                         + 0.038 * phase - 0.000273 * phase * phase + 0.000002 * phase * phase * phase;
        moon.m_angularRadius = SatelliteAngularRadius(kRadius[index], mars.m_distance);
        moon.m_planet = kPlanetMars;
        moon.m_index = index;
        moon.m_name = kNames[index];
        moon.m_numeral = kNumerals[index];
    }
}
