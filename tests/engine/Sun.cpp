#include "Sun.h"

#include "Constants.h"
#include "Location.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CLocation Place(double longitudeDeg, double latitudeDeg)
{
    CLocation place;
    place.Set("test", longitudeDeg * kDegToRad, latitudeDeg * kDegToRad, 0.0, 0.0, kElevationMetres);
    return place;
}

double Arcsec(double radians)
{
    return radians / kArcsecToRad;
}

// Meeus, Astronomical Algorithms, example 25.b: 1992 October 13.0 TD, the
// apparent place from the full VSOP87 theory (autumn: x and y both negative).
TEST(Sun, ApparentPlaceMatchesPublishedExample)
{
    SSun sun;
    SunApparentPosition(sun, 2448908.5, 2448908.5, Place(0.0, 0.0));
    EXPECT_NEAR(Arcsec(sun.m_ra), (13.0 + 13.0 / 60 + 30.749 / 3600) * 15 * 3600, 0.2);
    EXPECT_NEAR(Arcsec(sun.m_dec), -(7.0 * 3600 + 47.0 * 60 + 1.74), 0.2);
    EXPECT_NEAR(sun.m_geometricDistance, 0.99760775, 1e-6);
    EXPECT_GE(sun.m_ra, kPi);
    EXPECT_LT(sun.m_ra, kTwoPi);
    EXPECT_EQ(sun.m_name, "Sun");
}

TEST(Sun, DerivedQuantitiesFollowTheDistance)
{
    SSun sun;
    SunApparentPosition(sun, 2451545.0, 2451545.0, Place(0.0, 0.0));
    const double r = sun.m_distance;
    // At 1 AU: magnitude -26.74, diameter 31' 59.3"; both scale with the distance.
    EXPECT_NEAR(sun.m_magnitude - 5.0 * std::log10(r), -26.74, 0.005);
    EXPECT_DOUBLE_EQ(sun.m_diameter * r, 0.009304835152);
    // Light time in minutes: 499.005 s per AU.
    EXPECT_NEAR(sun.m_lightTime, r * 499.004784 / 60.0, 1e-5);
    // Aberration of about 20.5" over the light time gives the apparent motion
    // of about one degree a day in right ascension.
    EXPECT_NEAR(std::hypot(sun.m_aberrationRa * 15.0 * std::cos(sun.m_dec), sun.m_aberrationDec), 20.5, 0.5);
    EXPECT_NEAR(sun.m_dailyMotionRa * kRadToDeg, 1.1, 0.05);
    // The apparent longitude lags the geometric one by the aberration and
    // differs by the nutation in longitude.
    EXPECT_NEAR(Arcsec(sun.m_apparentLongitude - sun.m_longitude - sun.m_nutationLongitude), -20.5, 0.5);
}

TEST(Sun, PlaceChangesOnlyTheTopocentricValues)
{
    SSun north;
    SSun south;
    const double jde = 2455000.3;
    SunApparentPosition(north, jde - 0.0008, jde, Place(10.0, 60.0));
    SunApparentPosition(south, jde - 0.0008, jde, Place(-70.0, -45.0));
    EXPECT_EQ(north.m_ra, south.m_ra);
    EXPECT_EQ(north.m_dec, south.m_dec);
    EXPECT_NE(north.m_siderealTime, south.m_siderealTime);
    EXPECT_NE(north.m_topocentricDec, south.m_topocentricDec);
    // The solar parallax is at most 8.8".
    for (const SSun* sun : { &north, &south }) {
        const double shift = std::hypot((sun->m_topocentricRa - sun->m_ra) * std::cos(sun->m_dec),
                                        sun->m_topocentricDec - sun->m_dec);
        EXPECT_GT(Arcsec(shift), 0.5);
        EXPECT_LT(Arcsec(shift), 9.2);
    }
}

TEST(Sun, BrightLimbFacesTheSun)
{
    struct Case {
        double ra, dec;   // body, degrees; the Sun at (0, 0)
        double expected;  // degrees
    } cases[] = {
        { -10.0, 0.0, 90.0 },  // Sun to the east
        { 10.0, 0.0, 270.0 },  // Sun to the west
        { 0.0, -10.0, 0.0 },   // Sun to the north, exactly on the hour circle
        { 0.0, 10.0, 180.0 },  // Sun to the south
    };
    for (const Case& c : cases) {
        const double angle = BrightLimbAngle(0.0, 0.0, c.ra * kDegToRad, c.dec * kDegToRad);
        EXPECT_NEAR(angle * kRadToDeg, c.expected, 1e-9) << c.ra << " " << c.dec;
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, kTwoPi);
    }
}

} // namespace
