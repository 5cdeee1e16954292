#include "Orbit.h"

#include "Angles.h"
#include "Constants.h"
#include "Obliquity.h"
#include "Kepler.h"
#include "Precession.h"
#include "Series.h"
#include "SeriesTable.h"
#include "TextFormat.h"

#include <cmath>

namespace {

// The smallest perihelion distance or semi-major axis used (AU, about 150 m):
// smaller values, zero and NaN would only turn the place into infinities.
constexpr double kMinimumOrbitSize = 1e-9;
// The nine planet records in storage order. Epoch and equinox are those of the
// osculating elements (1986 December 19; Pluto's 1986 July 12); the elements
// serve the orrery's scale and the names, while positions always come from the
// series. The daily motion is in radians per day like every record's.
SOrbit g_planets[9] = {
    { u"Earth", 2446800.5, 0.0, 0.0, 102.884, 0.999999, 0.985611 * kDegToRad, 0.016713, 1.1791,
      2446800.5, -3.86, 0.0, 0, &kEarthMoonBarycentreSeries, 0.0, 0.0 },
    { u"Pluto", 2446640.5, 17.1346, 110.204, 114.21, 39.4633, 0.0039757 * kDegToRad, 0.248662,
      355.0554, 2446640.5, -1.0, 2.07, 0, &kPlutoSeries, 0.0, 0.0 },
    { u"Neptune", 2446800.5, 1.7697, 131.677, 250.623, 30.1631, 0.00594978 * kDegToRad, 0.009019,
      254.2568, 2446800.5, -6.87, 33.5, 0, &kNeptuneSeries, 0.0, 0.0 },
    { u"Uranus", 2446800.5, 0.7738, 73.994, 98.746, 19.2233, 0.0116943 * kDegToRad, 0.045682,
      84.8516, 2446800.5, -7.19, 35.02, 0, &kUranusSeries, 0.0, 0.0 },
    { u"Saturn", 2446800.5, 2.4858, 113.555, 337.969, 9.5405, 0.033451 * kDegToRad, 0.052786,
      159.6327, 2446800.5, -8.88, 82.73, 0, &kSaturnSeries, 0.0, 0.0 },
    { u"Jupiter", 2446800.5, 1.3051, 100.358, 275.129, 5.20265, 0.0830948 * kDegToRad, 0.0481,
      344.5086, 2446800.5, -9.4, 98.44, 0, &kJupiterSeries, 0.0, 0.0 },
    { u"Mars", 2446800.5, 1.8498, 49.457, 286.343, 1.52371, 0.524023 * kDegToRad, 0.093472,
      53.1893, 2446800.5, -1.52, 4.68, 0, &kMarsSeries, 0.0, 0.0 },
    { u"Venus", 2446800.5, 3.3946, 76.561, 54.889, 0.723329, 1.60214 * kDegToRad, 0.006757,
      9.0369, 2446800.5, -4.4, 8.34, 0, &kVenusSeries, 0.0, 0.0 },
    { u"Mercury", 2446800.5, 7.0048, 48.177, 29.074, 0.387098, 4.09236 * kDegToRad, 0.205628,
      198.7199, 2446800.5, -0.42, 3.36, 0, &kMercurySeries, 0.0, 0.0 },
};

// The records by PlanetNumber; entry 0 is unused.
SOrbit* const g_planetsByNumber[10] = {
    nullptr, &g_planets[8], &g_planets[7], &g_planets[0], &g_planets[6],
    &g_planets[5], &g_planets[4], &g_planets[3], &g_planets[2], &g_planets[1],
};

SOrbit& g_earth = g_planets[0];

// The Moon's geocentric vector (mean equator and equinox J2000.0, AU) of the
// last date the Earth was asked for (single user-interface thread).
struct SMoonOffsetCache {
    double date;
    double vector[3];
};
SMoonOffsetCache g_moonOffset = { kEmptyCacheKey, { 0.0, 0.0, 0.0 } };

double OrbitSize(double value)
{
    return value > kMinimumOrbitSize ? value : kMinimumOrbitSize;
}

// True anomaly and radius vector of a Keplerian record at jde.
void KeplerAnomaly(const SOrbit& orbit, double jde, double& trueAnomaly, double& radius)
{
    // A negative eccentricity (or none at all) has no orbit; it is read as a circle.
    const double e = orbit.eccentricity >= 0.0 ? orbit.eccentricity : 0.0;
    const double meanAnomaly = orbit.meanAnomaly * kDegToRad;
    // a, or q for parabolic, hyperbolic and flagged elliptic orbits.
    const double size = OrbitSize(orbit.axis);
    if (e < 1.0) {
        const double a = orbit.usesPerihelionDistance != 0 ? OrbitSize(size / (1.0 - e)) : size;
        const double n = orbit.dailyMotion != 0.0 ? orbit.dailyMotion
                                                  : kGaussianGravitation / (a * std::sqrt(a));
        const double anomaly = SolveKepler(n * (jde - orbit.epoch) + meanAnomaly, e);
        trueAnomaly = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(0.5 * anomaly));
        // a (1 - e cos E), written so that it does not cancel near perihelion.
        const double half = std::sin(0.5 * anomaly);
        radius = a * (1.0 - e) + 2.0 * a * e * half * half;
    } else if (e == 1.0) {
        const double q = size;
        const double w = 3.0 * kGaussianGravitation * (jde - orbit.epoch) / std::sqrt(2.0)
            / (q * std::sqrt(q));
        const double s = SolveBarker(w);
        trueAnomaly = 2.0 * std::atan(s);
        radius = q * (1.0 + s * s);
    } else {
        const double a = OrbitSize(size / (e - 1.0));
        const double n = orbit.dailyMotion != 0.0 ? orbit.dailyMotion
                                                  : kGaussianGravitation / (a * std::sqrt(a));
        const double anomaly = SolveKepler(n * (jde - orbit.epoch) + meanAnomaly, e);
        trueAnomaly = 2.0 * std::atan(std::sqrt((e + 1.0) / (e - 1.0)) * std::tanh(0.5 * anomaly));
        // a (e cosh H - 1), likewise.
        const double half = std::sinh(0.5 * anomaly);
        radius = a * (e - 1.0) + 2.0 * a * e * half * half;
    }
}

// The Moon's geocentric J2000 vector at jde, from the cache when it holds jde.
const double* MoonOffset(double jde)
{
    if (jde != g_moonOffset.date) {
        g_moonOffset.date = jde;
        double polar[3];
        MoonSeriesPosition(g_moonOffset.vector, polar, jde);
        PrecessVector(g_moonOffset.vector, kToJ2000, jde);
    }
    return g_moonOffset.vector;
}

} // namespace

std::string OrbitName(const SOrbit& orbit)
{
    return Utf16ToUtf8(orbit.name, kOrbitNameLength);
}

void SetOrbitName(SOrbit& orbit, std::string_view utf8)
{
    const int length = Utf8ToUtf16(utf8, orbit.name, kOrbitNameLength - 1);
    for (int i = length; i < kOrbitNameLength; ++i)
        orbit.name[i] = 0;
}

SOrbit* PlanetOrbit(int planetNumber)
{
    if (planetNumber < 1 || planetNumber > 9)
        return nullptr;
    return g_planetsByNumber[planetNumber];
}

void OrbitPosition(SOrbit& orbit, double equatorial[3], double jde, double polar[3])
{
    double longitude = 0.0;
    double latitude = 0.0;
    double radius = 0.0;
    if (orbit.series != nullptr) {
        double place[3];
        if (&orbit == &g_earth)
            EarthSeries(*orbit.series, place, jde);
        else
            PlanetSeries(*orbit.series, place, jde);
        longitude = place[0];
        latitude = place[1];
        radius = place[2];
        orbit.seriesLongitude = longitude;
        orbit.seriesRadius = radius;
        orbit.epoch = jde;
        orbit.equinox = kJ2000;
    } else {
        double trueAnomaly = 0.0;
        KeplerAnomaly(orbit, jde, trueAnomaly, radius);
        const double inclination = orbit.inclination * kDegToRad;
        const double u = trueAnomaly + orbit.perihelion * kDegToRad;
        longitude = NormalizeAngle(std::atan2(std::cos(inclination) * std::sin(u), std::cos(u)))
            + orbit.node * kDegToRad;
        latitude = ClampedAsin(std::sin(inclination) * std::sin(u));
    }

    // Ecliptic of the record's equinox, to its equator, to J2000.0.
    const double x = radius * std::cos(latitude) * std::cos(longitude);
    const double y = radius * std::cos(latitude) * std::sin(longitude);
    const double z = radius * std::sin(latitude);
    const double eps = MeanObliquity(orbit.equinox);
    equatorial[0] = x;
    equatorial[1] = y * std::cos(eps) - z * std::sin(eps);
    equatorial[2] = y * std::sin(eps) + z * std::cos(eps);
    PrecessVector(equatorial, kToJ2000, orbit.equinox);

    if (&orbit == &g_earth) {
        const double* moon = MoonOffset(jde);
        for (int i = 0; i < 3; ++i)
            equatorial[i] -= kMoonMassShare * moon[i];
        radius = std::sqrt(equatorial[0] * equatorial[0] + equatorial[1] * equatorial[1]
                           + equatorial[2] * equatorial[2]);
    }

    polar[0] = NormalizeAngle(std::atan2(equatorial[1] * std::cos(kObliquityJ2000)
                                         + equatorial[2] * std::sin(kObliquityJ2000),
                                     equatorial[0]));
    polar[1] = ClampedAsin((equatorial[2] * std::cos(kObliquityJ2000)
                         - equatorial[1] * std::sin(kObliquityJ2000)) / radius);
    polar[2] = radius;
}
