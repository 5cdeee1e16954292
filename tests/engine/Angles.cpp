#include "Angles.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(Angles, SplitRoundsAndCarries)
{
    struct Case { bool hours; double value; int whole; int minutes; int seconds; };
    const Case cases[] = {
        {false, 359.99999, 0, 0, 0},   // the carry wraps 360 to 0
        {false, -10.5, -10, -30, 0},   // every part carries the sign
        {false, 12.5, 12, 30, 0},
        {false, 10.99999, 11, 0, 0},
        {false, 0.0, 0, 0, 0},
        {true, 23.99999, 0, 0, 0},     // 24 h wraps to 0
        {true, 5.5, 5, 30, 0},
        {true, -0.25, 0, -15, 0},
    };
    for (const Case& c : cases) {
        int w = 99;
        int m = 99;
        int s = 99;
        if (c.hours)
            SplitHms(c.value, w, m, s);
        else
            SplitDms(c.value, w, m, s);
        EXPECT_EQ(w, c.whole) << c.value;
        EXPECT_EQ(m, c.minutes) << c.value;
        EXPECT_EQ(s, c.seconds) << c.value;
    }
}

TEST(Angles, FractionalSplitCarriesOnlyWhatWouldShowAsSixty)
{
    struct Case { bool hours; double value; int whole; int minutes; double seconds; };
    const Case cases[] = {
        {false, 12.99999, 13, 0, 0.0},        // 59.964" shows as 60.0
        {false, 12.99998, 12, 59, 59.928},    // 59.928" shows as 59.9
        {false, 359.99999, 0, 0, 0.0},
        {false, -0.25, 0, -15, 0.0},
        {true, 5.999999, 6, 0, 0.0},          // 59.9964 s shows as 60.00
        {true, 5.99999, 5, 59, 59.964},       // 59.964 s shows as 59.96
        {true, 23.9999993, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        int w = 99;
        int m = 99;
        double s = 99.0;
        if (c.hours)
            SplitHmsf(c.value, w, m, s);
        else
            SplitDmsf(c.value, w, m, s);
        EXPECT_EQ(w, c.whole) << c.value;
        EXPECT_EQ(m, c.minutes) << c.value;
        EXPECT_NEAR(s, c.seconds, 1e-6) << c.value;
    }
}

TEST(Angles, JoinTakesTheSignFromAnyPart)
{
    struct Case { double radians; double degrees; };
    const Case cases[] = {
        {DmsToRadians(0, -30, 0), -0.5},
        {DmsToRadians(-10, 30, 0), -10.5},
        {DmsToRadians(12, 30, 36), 12.51},
        {DmsfToRadians(0, 0, -36.0), -0.01},
        {HmsToRadians(6, 0, 0), 90.0},
        {HmsToRadians(0, -30, 0), -7.5},
        {HmsfToRadians(1, 0, 1.5), 15.00625},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.radians * kRadToDeg, c.degrees, 1e-12);
}

TEST(Angles, NormalisationAndDifferences)
{
    EXPECT_NEAR(NormalizeAngle(-kHalfPi), 1.5 * kPi, 1e-15);
    EXPECT_NEAR(NormalizeAngle(5.0 * kPi), kPi, 1e-14);
    // A tiny negative angle must not round up to a full turn.
    EXPECT_LT(NormalizeAngle(-1e-18), kTwoPi);

    EXPECT_NEAR(AngleDifference(350.0 * kDegToRad, 10.0 * kDegToRad) * kRadToDeg, 20.0, 1e-12);
    EXPECT_NEAR(AngleDifference(10.0 * kDegToRad, 350.0 * kDegToRad) * kRadToDeg, -20.0, 1e-12);
    EXPECT_NEAR(AngleDifference(0.0, kHalfPi), kHalfPi, 1e-15);

    EXPECT_EQ(AngularDistance(1.2, 0.4, 1.2, 0.4), 0.0);
    EXPECT_NEAR(AngularDistance(0.3, 0.2, 0.3 + kPi, -0.2), kPi, 1e-7);
    EXPECT_NEAR(AngularDistance(0.0, 0.0, kHalfPi, 0.0), kHalfPi, 1e-15);

    EXPECT_NEAR(SinDeg(30.0), 0.5, 1e-15);
    EXPECT_NEAR(CosDeg(60.0), 0.5, 1e-15);
    EXPECT_NEAR(Atan2Deg(-1.0, -1.0), -135.0, 1e-12);
}

// The direction from one point to another, against the angle of the same
// step on a unit sphere worked with vectors: the north and east unit vectors
// at the first point and the chord to the second.
TEST(Angles, PositionAngleOnTheSphere)
{
    auto byVectors = [](double lon1, double lat1, double lon2, double lat2) {
        const double p[3] = { std::cos(lat2) * std::cos(lon2), std::cos(lat2) * std::sin(lon2), std::sin(lat2) };
        const double east[3] = { -std::sin(lon1), std::cos(lon1), 0.0 };
        const double north[3] = { -std::sin(lat1) * std::cos(lon1), -std::sin(lat1) * std::sin(lon1), std::cos(lat1) };
        return std::atan2(p[0] * east[0] + p[1] * east[1] + p[2] * east[2],
                          p[0] * north[0] + p[1] * north[1] + p[2] * north[2]);
    };
    struct Case { double lon1, lat1, lon2, lat2; };
    const double d = kDegToRad;
    const Case cardinal[] = {
        { 0.0, 0.0, 0.0, 10 * d },  // due north: 0
        { 0.0, 0.0, 10 * d, 0.0 },  // due east: 90 deg
        { 0.0, 0.0, 0.0, -10 * d }, // due south: 180 deg
        { 0.0, 0.0, -10 * d, 0.0 }, // due west: -90 deg
    };
    for (int i = 0; i < 4; ++i) {
        const Case& c = cardinal[i];
        EXPECT_NEAR(std::remainder(PositionAngle(c.lon1, c.lat1, c.lon2, c.lat2) - i * kHalfPi, kTwoPi), 0.0, 1e-12);
    }
    EXPECT_EQ(PositionAngle(1.0, 0.5, 1.0, 0.5), 0.0);
    const Case anywhere[] = {
        { 0.0, 80 * d, 90 * d, 80 * d }, { 6.0, 80 * d, 0.2, 70 * d }, { 2.0, -85 * d, 5.0, 30 * d },
        { 4.0, 20 * d, 1.0, -40 * d },   { 0.5, 89.9 * d, 3.5, 89.9 * d },
    };
    for (const Case& c : anywhere) {
        const double pa = PositionAngle(c.lon1, c.lat1, c.lon2, c.lat2);
        EXPECT_NEAR(pa, byVectors(c.lon1, c.lat1, c.lon2, c.lat2), 1e-12) << c.lon2 << " " << c.lat2;
        EXPECT_LE(std::fabs(pa), kPi);
    }
    // Near the pole a step in longitude is no step to the east: at +80 deg,
    // 90 deg of longitude east lies 45.4 deg east of north (the plain
    // differences would say 90 deg).
    EXPECT_NEAR(PositionAngle(0.0, 80 * d, 90 * d, 80 * d) * kRadToDeg, 45.44, 0.01);
}

TEST(Angles, AbsurdInputsStayDefined)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(TruncToInt(nan), 0);
    EXPECT_EQ(TruncToInt(1e300), INT_MAX);
    EXPECT_EQ(TruncToInt(-1e300), INT_MIN);
    EXPECT_EQ(TruncToInt(-2.9), -2);

    EXPECT_EQ(GuardNearZero(0.0), kNearZero);
    EXPECT_EQ(GuardNearZero(-1e-300), -kNearZero);
    EXPECT_EQ(GuardNearZero(0.5), 0.5);
    EXPECT_EQ(ClampedAsin(1.0 + 1e-15), kHalfPi);

    int d = 0;
    int m = 0;
    int s = 0;
    SplitDms(nan, d, m, s);
    EXPECT_EQ(d, 0);
    SplitDms(std::numeric_limits<double>::infinity(), d, m, s);
    EXPECT_GT(d, 0);
}

}  // namespace
