#include "Planet.h"

#include "Constants.h"
#include "Location.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CLocation Greenwich()
{
    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0, kElevationMetres);
    return place;
}

SPlanet Compute(int number, double jde)
{
    const CLocation place = Greenwich();
    SSun sun;
    SunApparentPosition(sun, jde, jde, place);
    SPlanet planet;
    planet.m_number = number;
    ComputePlanet(planet, jde, jde, place, sun.m_ra, sun.m_dec, sun.m_distance);
    return planet;
}

// Meeus, Astronomical Algorithms, examples 33.a and 41.a: Venus on 1992
// December 20.0 TD.
TEST(Planet, VenusMatchesPublishedExample)
{
    const SPlanet venus = Compute(kPlanetVenus, 2448976.5);
    EXPECT_EQ(venus.m_name, "Venus");
    EXPECT_NEAR(venus.m_ra / kArcsecToRad, (21.0 + 4.0 / 60 + 41.454 / 3600) * 15 * 3600, 1.0);
    EXPECT_NEAR(venus.m_dec / kArcsecToRad, -(18.0 * 3600 + 53.0 * 60 + 16.84), 1.0);
    EXPECT_NEAR(venus.m_distance, 0.910947, 2e-6);
    EXPECT_NEAR(venus.m_illumination, 64.7, 0.1);
    // -4.40 + 5 log10(r D) + the phase law at i = 72.96 deg.
    EXPECT_NEAR(venus.m_magnitude, -4.22, 0.01);
    // 499.005 s per AU of the light-time distance.
    EXPECT_NEAR(venus.m_lightTime, venus.m_distance * 499.004784 / 60.0, 1e-5);
}

TEST(Planet, DistancesAndDerivedQuantitiesAreConsistent)
{
    for (PlanetNumber number : { kPlanetMercury, kPlanetMars, kPlanetJupiter, kPlanetSaturn, kPlanetPluto }) {
        const SPlanet p = Compute(number, 2460310.5);
        // The light-time distance is the length of the geocentric vector; the
        // geometric one differs by the planet's motion during the light time.
        EXPECT_DOUBLE_EQ(p.m_distance, std::sqrt(p.m_geocentric[0] * p.m_geocentric[0]
                                                 + p.m_geocentric[1] * p.m_geocentric[1]
                                                 + p.m_geocentric[2] * p.m_geocentric[2]));
        EXPECT_NE(p.m_distance, p.m_geometricDistance);
        EXPECT_NEAR(p.m_distance, p.m_geometricDistance, 3e-4 * p.m_distance);
        EXPECT_NEAR(p.m_illumination, 50.0 * std::cos(p.m_phaseAngle) + 50.0, 1e-12);
        EXPECT_GE(p.m_elongation, 0.0);
        EXPECT_LE(p.m_elongation, kPi);
        EXPECT_GE(p.m_brightLimb, 0.0);
        EXPECT_LT(p.m_brightLimb, kTwoPi);
        // Light deflection stays below 0.02" away from the Sun's limb.
        EXPECT_LT(std::fabs(p.m_deflectionDec / kArcsecToRad), 0.02) << number;
    }
}

TEST(Planet, NumbersWithoutARecordLeaveItUntouched)
{
    for (int number : { 0, static_cast<int>(kPlanetEarth), 10, -1 }) {
        SPlanet planet;
        planet.m_number = number;
        planet.m_ra = 1.5;
        ComputePlanet(planet, 2451545.0, 2451545.0, Greenwich(), 0.0, 0.0, 1.0);
        EXPECT_TRUE(planet.m_name.empty()) << number;
        EXPECT_EQ(planet.m_ra, 1.5) << number;
    }
}

// The ring term with the Earth and the Sun in the same direction from Saturn
// (so dU is about 0): edge-on rings add nothing, rings open by 26.7 deg make
// Saturn brighter by 2.6 sin B - 1.25 sin^2 B.
TEST(Planet, SaturnRingTermFollowsTheTilt)
{
    const double jde = kJ2000;
    const double node = 169.50847 * kDegToRad;
    const double inclination = 28.075216 * kDegToRad;
    const double r = 9.5;
    struct Case {
        double longitude, latitude, expected;
    } cases[] = {
        { node, 0.0, 0.0 },
        { node + kHalfPi, inclination - 26.7 * kDegToRad,
          -2.6 * std::sin(26.7 * kDegToRad) + 1.25 * std::pow(std::sin(26.7 * kDegToRad), 2) },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SaturnRingMagnitude(jde, c.longitude, c.latitude, c.longitude, c.latitude, r),
                    c.expected, 0.002);
    EXPECT_NEAR(cases[1].expected, -0.92, 0.005);
}

} // namespace
