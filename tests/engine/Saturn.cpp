#include "Saturn.h"

#include "Constants.h"
#include "DeltaT.h"
#include "Location.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

// The moons' offsets from Saturn, arcseconds east and north, against the JPL
// satellite ephemerides (the Swiss Ephemeris moon files) at 61 instants from
// 1950 to 2047. Each moon's offsets must have the reference's scale: the
// theory's distances are in its own radius unit, and a wrong unit shows as
// every moon standing the same fraction too close or too far. The largest
// differences are the theory's own: Hyperion's chaotic orbit and Iapetus's
// long-period terms.
TEST(Saturn, MoonsAgreeWithTheJplSatelliteEphemerides)
{
    const std::array<std::string, CSaturn::kMoonCount> names = {
        "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus" };
    const double largest[CSaturn::kMoonCount] = { 0.3, 0.3, 0.3, 0.3, 0.3, 0.5, 4.0, 1.2 };
    constexpr double kScaleTolerance = 0.0015;

    std::map<double, std::map<std::string, std::pair<double, double>>> reference;
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/saturn_moons.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        double jde = 0.0, ra = 0.0, dec = 0.0;
        std::string body;
        if (fields >> jde >> body >> ra >> dec)
            reference[jde][body] = { ra * kDegToRad, dec * kDegToRad };
    }
    ASSERT_EQ(reference.size(), 61u);

    // Per moon: the sums of (ours . reference) and |reference|^2, whose ratio
    // is the scale of our offsets, and the largest difference.
    double dot[CSaturn::kMoonCount] = {};
    double norm[CSaturn::kMoonCount] = {};
    double worst[CSaturn::kMoonCount] = {};
    const CLocation place = Geocentre();
    for (const auto& [jde, bodies] : reference) {
        const double jd = jde - DeltaT(jde);
        CSaturn saturn;
        saturn.ComputeSatellites(jd, jde, place);
        SSatelliteParent parent;
        ComputeSatelliteParent(parent, kPlanetSaturn, jd, jde, place);
        const auto& [saturnRa, saturnDec] = bodies.at("Saturn");
        for (int j = 0; j < CSaturn::kMoonCount; ++j) {
            const auto& [ra, dec] = bodies.at(names[j]);
            const SSatellite& moon = saturn.m_moons[j];
            const double refEast = std::remainder(ra - saturnRa, kTwoPi) * std::cos(saturnDec) * kRadToArcsec;
            const double refNorth = (dec - saturnDec) * kRadToArcsec;
            const double east = std::remainder(moon.m_ra - parent.m_ra, kTwoPi) * std::cos(parent.m_dec) * kRadToArcsec;
            const double north = (moon.m_dec - parent.m_dec) * kRadToArcsec;
            dot[j] += east * refEast + north * refNorth;
            norm[j] += refEast * refEast + refNorth * refNorth;
            worst[j] = std::max(worst[j], std::hypot(east - refEast, north - refNorth));
        }
    }
    for (int j = 0; j < CSaturn::kMoonCount; ++j) {
        EXPECT_NEAR(dot[j] / norm[j], 1.0, kScaleTolerance) << names[j];
        EXPECT_LT(worst[j], largest[j]) << names[j];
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
