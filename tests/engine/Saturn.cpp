#include "Saturn.h"

#include "Constants.h"
#include "Location.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CLocation Geocentre()
{
    CLocation place;
    place.Set("Geocentre", 0.0, 0.0, 0.0, 0.0, kElevationMetres);
    place.m_geocentricRadius = 0.0;
    return place;
}

// Meeus, Astronomical Algorithms, example 46.a (JDE 2451439.50074).
TEST(Saturn, MoonsMatchPublishedExample)
{
    const double expected[CSaturn::kMoonCount][2] = {
        { 3.102, -0.204 }, { 3.823, 0.318 },   { 4.027, -1.061 },  { -5.365, -1.148 },
        { -0.972, -3.136 }, { 14.568, 4.738 }, { -18.001, -5.328 }, { -48.760, 4.137 },
    };
    CSaturn saturn;
    saturn.ComputeSatellites(2451439.5, 2451439.50074, Geocentre());
    for (int j = 0; j < CSaturn::kMoonCount; ++j) {
        EXPECT_NEAR(saturn.m_moons[j].m_x, expected[j][0], 0.003) << saturn.m_moons[j].m_name;
        EXPECT_NEAR(saturn.m_moons[j].m_y, expected[j][1], 0.003) << saturn.m_moons[j].m_name;
    }
}

TEST(Saturn, ConstructedWithTheFixedEquatorAndEmptyMoons)
{
    const CSaturn saturn;
    EXPECT_NEAR(std::atan2(saturn.m_sinIncl, saturn.m_cosIncl) * kRadToDeg, 28.0817, 1e-12);
    EXPECT_NEAR(std::atan2(saturn.m_sinNode, saturn.m_cosNode) * kRadToDeg, 168.8112, 1e-12);
    for (const SSatellite& moon : saturn.m_moons) {
        EXPECT_TRUE(moon.m_name.empty());
        EXPECT_EQ(moon.m_x, 0.0);
    }
}

// Meeus, example 45.a (1992 December 16 at 0h TD): the Earth 16.442 deg
// north of the ring plane, the ring pole at position angle 6.741 deg.
TEST(Saturn, RingGeometryMatchesPublishedExample)
{
    const double jde = 2448972.50068;
    SSatelliteParent parent;
    ComputeSatelliteParent(parent, kPlanetSaturn, jde - 0.00068, jde, Geocentre());
    double poleDistance = 0.0;
    double positionAngle = 0.0;
    SaturnRingGeometry(poleDistance, positionAngle, jde, parent.m_ra, parent.m_dec);
    EXPECT_NEAR(poleDistance * kRadToDeg, 90.0 + 16.442, 0.003);
    EXPECT_NEAR(positionAngle * kRadToDeg, 6.741, 0.003);
}

TEST(Saturn, RingGeometryIsRepeatableAndDefinedEverywhere)
{
    const double jde = 2451545.0;
    double d1 = 0.0, p1 = 0.0, d2 = 0.0, p2 = 0.0, other = 0.0;
    SaturnRingGeometry(d1, p1, jde, 1.0, 0.3);
    SaturnRingGeometry(other, other, jde + 5000.0, 1.0, 0.3);
    SaturnRingGeometry(d2, p2, jde, 1.0, 0.3);
    EXPECT_EQ(d1, d2);
    EXPECT_EQ(p1, p2);

    // The ring pole of J2000 lies near 40.67 deg, +83.51 deg.
    const double ra = 40.67 * kDegToRad;
    const double dec = 83.51 * kDegToRad;
    SaturnRingGeometry(d1, p1, jde, ra, dec);
    EXPECT_LT(d1 * kRadToDeg, 0.01);
    // Exactly opposite it, whatever the rounding, the distance is pi.
    double poleRa = 0.0;
    double poleDec = 0.0;
    for (int pass = 0; pass < 3; ++pass) {
        // Walk onto the pole: the distance and position angle give the way.
        SaturnRingGeometry(d1, p1, jde, ra, dec);
        poleDec = std::asin(std::sin(dec) * std::cos(d1) + std::cos(dec) * std::sin(d1) * std::cos(p1));
        poleRa = ra + std::atan2(std::sin(p1) * std::sin(d1) * std::cos(dec),
                                 std::cos(d1) - std::sin(dec) * std::sin(poleDec));
    }
    SaturnRingGeometry(d2, p2, jde, poleRa + kPi, -poleDec);
    EXPECT_NEAR(d2, kPi, 1e-6);
    EXPECT_LE(d2, kPi);
    // Not reduced: a direction east of the pole's hour circle sees the pole
    // toward the west, a negative angle.
    SaturnRingGeometry(d2, p2, jde, poleRa + 1.0, 0.2);
    EXPECT_LT(p2, 0.0);
    EXPECT_GE(p2, -kPi);
}

TEST(Saturn, EclipticPrecessionToB1950)
{
    // At B1950.0 itself nothing moves.
    double lon = 1.234;
    double lat = 0.1;
    PrecessEclipticToB1950(lon, lat, kJdB1950);
    EXPECT_NEAR(lon, 1.234, 1e-14);
    EXPECT_NEAR(lat, 0.1, 1e-14);
    // From J2000, a point on the ecliptic goes back by the general precession
    // of half a century, 5029.0966" x 0.5 less a little, and barely leaves it.
    lon = 100.0 * kDegToRad;
    lat = 0.0;
    PrecessEclipticToB1950(lon, lat, kJ2000);
    EXPECT_NEAR((100.0 * kDegToRad - lon) * kRadToArcsec, 2514.6, 0.5);
    EXPECT_LT(std::fabs(lat) * kRadToArcsec, 25.0);
}

TEST(Saturn, DocumentAndSearchInstancesGiveIdenticalRecords)
{
    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0, kElevationMetres);
    CSaturn document;
    document.ComputeSatellites(2460310.5, 2460310.5008, place);
    CSaturn search;
    search.ComputeSatellites(2460000.5, 2460000.5008, place);
    search.ComputeSatellites(2460310.5, 2460310.5008, place);
    for (int j = 0; j < CSaturn::kMoonCount; ++j) {
        EXPECT_EQ(document.m_moons[j].m_ra, search.m_moons[j].m_ra);
        EXPECT_EQ(document.m_moons[j].m_dec, search.m_moons[j].m_dec);
        EXPECT_EQ(document.m_moons[j].m_z, search.m_moons[j].m_z);
    }
}

} // namespace
