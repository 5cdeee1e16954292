#include "Location.h"

#include "Constants.h"

#include <gtest/gtest.h>

TEST(Location, GeocentricLatitudeAndRadius)
{
    struct SCase {
        double latitudeDeg;
        double elevation;
        int unit;
        double geocentricDeg;
        double radius;
    };
    // On the WGS84 ellipsoid: the polar radius over the equatorial one is
    // 0.996647189, and at 45° the geocentric latitude is 11.5′ less.
    const SCase cases[] = {
        { 0.0, 0.0, kElevationMetres, 0.0, 1.0 },
        { 90.0, 0.0, kElevationMetres, 90.0, 0.996647189 },
        { -90.0, 0.0, kElevationMetres, -90.0, 0.996647189 },
        { 45.0, 0.0, kElevationMetres, 44.8076, 0.9983306 },
        { -45.0, 0.0, kElevationMetres, -44.8076, 0.9983306 },
        { 0.0, 6378.137, kElevationMetres, 0.0, 1.001 },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.latitudeDeg);
        CLocation place;
        place.Set("Test", 0.0, c.latitudeDeg * kDegToRad, 0.0, c.elevation, c.unit);
        EXPECT_NEAR(place.m_geocentricLatitude * kRadToDeg, c.geocentricDeg, 5e-5);
        EXPECT_NEAR(place.m_geocentricRadius, c.radius, 5e-8);
    }
}

TEST(Location, FeetAreConvertedButKept)
{
    CLocation feet;
    CLocation metres;
    feet.Set("Feet", 1.0, 0.7, -7.0, 1000.0, kElevationFeet);
    metres.Set("Metres", 1.0, 0.7, -7.0, 304.8, kElevationMetres);
    EXPECT_EQ(feet.m_elevation, 1000.0);
    EXPECT_DOUBLE_EQ(feet.m_geocentricLatitude, metres.m_geocentricLatitude);
    EXPECT_DOUBLE_EQ(feet.m_geocentricRadius, metres.m_geocentricRadius);
    CLocation sea;
    sea.Set("Sea level", 1.0, 0.7, -7.0, 0.0, kElevationFeet);
    EXPECT_GT(feet.m_geocentricRadius, sea.m_geocentricRadius);
}

TEST(Location, DegreesMinutesSecondsTakeTheSignOfAnyPart)
{
    CLocation place;
    place.SetFromDms("Somewhere", -104, 59, 3, 0, -30, 0, -7.0, 5280.0, kElevationFeet);
    EXPECT_DOUBLE_EQ(place.m_longitude * kRadToDeg, -(104.0 + 59.0 / 60.0 + 3.0 / 3600.0));
    EXPECT_DOUBLE_EQ(place.m_latitude * kRadToDeg, -0.5);
    EXPECT_LT(place.m_geocentricLatitude, 0.0);
    EXPECT_EQ(place.m_name, "Somewhere");
    EXPECT_EQ(place.m_timeZone, -7.0);

    place.SetFromDms("North Pole", 0, 0, 0, 90, 0, 0, 0.0, 0.0, kElevationMetres);
    EXPECT_DOUBLE_EQ(place.m_latitude, kHalfPi);
    EXPECT_DOUBLE_EQ(place.m_geocentricLatitude, kHalfPi);
}

// A place copied is the same place, derived values included.
TEST(Location, StartsEmptyAndCopiesWhole)
{
    const CLocation empty;
    EXPECT_TRUE(empty.m_name.empty());
    EXPECT_EQ(empty.m_geocentricRadius, 0.0);
    EXPECT_EQ(empty.m_elevationUnit, kElevationMetres);

    CLocation original;
    original.Set("Sydney", 2.64, -0.59, 10.0, 1.0, kElevationMetres);
    const CLocation copy = original;
    EXPECT_EQ(copy.m_name, original.m_name);
    EXPECT_EQ(copy.m_geocentricLatitude, original.m_geocentricLatitude);
    EXPECT_EQ(copy.m_geocentricRadius, original.m_geocentricRadius);
}
