// The lean per-date chain of the minor-body catalogues against the engine's
// full apparent-place chain: the same orbit seen from the same place at the
// same instant must land on the same topocentric place.

#include "MinorBodyPlace.h"

#include "ApparentPlace.h"
#include "Constants.h"
#include "Earth.h"
#include "Location.h"
#include "Orbit.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Arcseconds between two places given in radians.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double x = std::cos(dec2) * std::sin(ra1 - ra2);
    const double y = std::cos(dec1) * std::sin(dec2) - std::sin(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::atan2(std::hypot(x, y), c) * kRadToArcsec;
}

struct SOrbitCase {
    const char* name;
    double epoch;        // of the mean anomaly, or of perihelion
    double inclination, node, perihelion;
    double axis;         // a, or q with usesPerihelionDistance (always q for e >= 1)
    double eccentricity;
    double meanAnomaly;
    int usesPerihelionDistance;
};

// Main belt, a near-Earth orbit, a sungrazer, Halley (high e, retrograde), a
// parabola and a hyperbola.
constexpr SOrbitCase kOrbits[] = {
    { "main belt", 2460564.5, 10.58788, 80.25394, 73.29802, 2.7667094, 0.0791534, 138.12714, 0 },
    { "near-Earth", 2462239.5, 3.3390, 203.957, 126.600, 0.92226, 0.19152, 310.0, 0 },
    { "near the Sun", 2460400.3, 144.5, 3.9, 82.1, 0.0055, 0.99995, 0.0, 1 },
    { "Halley", 2473400.4, 162.1857, 59.6069, 112.2568, 0.583521, 0.967418, 0.0, 1 },
    { "parabola", 2460300.7, 70.0, 200.0, 30.0, 0.8, 1.0, 0.0, 1 },
    { "hyperbola", 2460700.1, 40.0, 120.0, 250.0, 1.2, 1.05, 0.0, 1 },
};

constexpr double kDates[] = { 2433282.5, 2451545.0, 2460325.375, 2460401.0, 2462240.1, 2473380.9 };

SOrbit MakeOrbit(const SOrbitCase& c)
{
    SOrbit orbit{};
    orbit.epoch = c.epoch;
    orbit.inclination = c.inclination;
    orbit.node = c.node;
    orbit.perihelion = c.perihelion;
    orbit.axis = c.axis;
    orbit.eccentricity = c.eccentricity;
    orbit.meanAnomaly = c.meanAnomaly;
    orbit.equinox = kJ2000;
    orbit.usesPerihelionDistance = c.usesPerihelionDistance;
    return orbit;
}

void ExpectSamePlace(SOrbit orbit, const CLocation& place, double jde)
{
    SSun sun;
    SunApparentPosition(sun, jde - 69.0 / 86400.0, jde, place);
    const SObservation seen{ jde - 69.0 / 86400.0, jde, &place, sun.m_ra, sun.m_dec, sun.m_distance };

    SMinorBodyInstant instant;
    PrepareInstant(instant, seen);
    SMinorBodyPlace lean;
    ComputeMinorBodyPlace(lean, MakeKeplerOrbit(orbit), instant);

    SApparentPlace full;
    ComputeApparentPlace(full, orbit, seen);
    EXPECT_LT(SeparationArcsec(lean.m_ra, lean.m_dec, full.m_topocentricRa, full.m_topocentricDec), 0.001);
    EXPECT_NEAR(lean.m_distance, full.m_distance, 1e-11 * full.m_distance);
    EXPECT_NEAR(lean.m_radiusVector, full.m_radiusVector, 1e-11 * full.m_radiusVector);
    EXPECT_NEAR(lean.m_phaseAngle, full.m_phaseAngle, 1e-9);
    EXPECT_DOUBLE_EQ(instant.m_siderealTime, full.m_siderealTime);
}

} // namespace

TEST(MinorBodyPlace, AgreesWithTheFullChain)
{
    CLocation sydney;
    sydney.Set("south", 151.2 * kDegToRad, -33.9 * kDegToRad, 10.0, 500.0, 0);
    CLocation north;
    north.Set("north", -20.0 * kDegToRad, 68.0 * kDegToRad, -1.0, 0.0, 0);
    for (const SOrbitCase& c : kOrbits) {
        for (const double jde : kDates) {
            SCOPED_TRACE(testing::Message() << c.name << " at JDE " << jde);
            ExpectSamePlace(MakeOrbit(c), sydney, jde);
            ExpectSamePlace(MakeOrbit(c), north, jde);
        }
    }
}

// A body that passes a few Earth radii away, where the parallax is degrees:
// a circle just outside the Earth's, started where the Earth stands.
TEST(MinorBodyPlace, AgreesWithTheFullChainCloseToTheEarth)
{
    CLocation place;
    place.Set("mid", 10.0 * kDegToRad, 45.0 * kDegToRad, 1.0, 200.0, 0);
    for (const double jde : kDates) {
        for (const double gap : { 0.0003, 0.002, 0.01 }) {
            SCOPED_TRACE(testing::Message() << "JDE " << jde << ", gap " << gap);
            const SEarthAtDate& earth = EarthAtDate(jde);
            SOrbit orbit{};
            orbit.epoch = jde;
            orbit.inclination = 0.3;
            orbit.axis = earth.m_polar[2] + gap;
            orbit.meanAnomaly = earth.m_polar[0] * kRadToDeg;
            orbit.equinox = kJ2000;
            ExpectSamePlace(orbit, place, jde);
        }
    }
}
