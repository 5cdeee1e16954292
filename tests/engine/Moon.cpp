#include "Moon.h"

#include "Constants.h"
#include "Location.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

CLocation Greenwich()
{
    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0, kElevationMetres);
    return place;
}

SMoon Compute(double jde)
{
    const CLocation place = Greenwich();
    SSun sun;
    SunApparentPosition(sun, jde, jde, place);
    SMoon moon;
    ComputeMoon(moon, jde, jde, place, sun.m_ra, sun.m_dec, sun.m_distance, sun.m_longitude);
    return moon;
}

// At 0.0025 AU a degree of elongation takes pi / 40 days.
TEST(Moon, PhaseTextNamesTheNearestPrincipalPhase)
{
    struct Case {
        double degrees;
        const char* expected;
    } cases[] = {
        { 0.0, "Full moon" },
        { 1.0, "Full moon" },
        { 2.0, "Waning gibbous, 0.2d after full moon" },
        { 46.0, "Waning gibbous, 3.5d before last quarter" },
        { 100.0, "Waning crescent, 0.8d after last quarter" },
        { 180.0, "New moon" },
        { 200.0, "Waxing crescent, 1.6d after new moon" },
        { 300.0, "Waxing gibbous, 2.4d after first quarter" },
        { 359.9, "Full moon" },
        { 350.0, "Waxing gibbous, 0.8d before full moon" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoonPhaseText(c.degrees * kDegToRad, 0.0025), c.expected) << c.degrees;
}

TEST(Moon, LengthsAndCosinesOfThreeVectors)
{
    const double a[3] = { 2.0, 0.0, 0.0 };
    const double b[3] = { 0.0, 3.0, 0.0 };
    const double c[3] = { 1.0, 1.0, 0.0 };
    double out[6];
    LengthsAndCosines(out, a, b, c);
    const double expected[6] = { 2.0, 3.0, std::sqrt(2.0), std::sqrt(0.5), std::sqrt(0.5), 0.0 };
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(out[k], expected[k], 1e-15) << k;
}

// Meeus, Astronomical Algorithms, example 47.a: 1992 April 12.0 TD, from his
// abridged lunar theory (good to about 10" in longitude, 4" in latitude).
TEST(Moon, ApparentPlaceMatchesPublishedExample)
{
    const SMoon moon = Compute(2448724.5);
    EXPECT_EQ(moon.m_name, "Moon");
    EXPECT_NEAR(moon.m_longitude * kRadToDeg, 133.167265, 10.0 / 3600);
    EXPECT_NEAR(moon.m_latitude * kRadToDeg, -3.229126, 4.0 / 3600);
    EXPECT_NEAR(moon.m_ra * kRadToDeg, 134.688470, 10.0 / 3600);
    EXPECT_NEAR(moon.m_dec * kRadToDeg, 13.768368, 4.0 / 3600);
    EXPECT_NEAR(moon.m_geometricDistance * 149597870.691, 368409.7, 10.0);
    EXPECT_NEAR(moon.m_horizontalParallax * kRadToDeg, 0.991990, 3e-5);
    EXPECT_NEAR(moon.m_distanceEarthRadii * 6378.137, 368409.7, 10.0);
}

// New moon of 2000 January 6, 18:14 TT and first quarter of January 14,
// 13:35 TT: the age counts a mean synodic month per turn of elongation.
TEST(Moon, AgeAndPhaseAtNewMoon)
{
    const SMoon moon = Compute(2451550.26);
    const double age = std::fmod(moon.m_age + 1.0, 29.530588853) - 1.0;
    EXPECT_NEAR(age, 0.0, 0.01);
    EXPECT_EQ(moon.m_phaseText, "New moon");
    EXPECT_LT(moon.m_illumination, 0.5);
    EXPECT_NEAR(moon.m_phaseAngle * kRadToDeg, 180.0, 6.0);
    EXPECT_LT(moon.m_elongation * kRadToDeg, 6.0);
    EXPECT_NEAR(moon.m_magnitude, -12.73 + 0.026 * 180.0 + 4e-9 * std::pow(180.0, 4), 0.5);
    const SMoon quarter = Compute(2451558.066);
    EXPECT_NEAR(quarter.m_age, 29.530588853 / 4, 0.01);
    EXPECT_EQ(quarter.m_phaseText, "First quarter");
    EXPECT_NEAR(quarter.m_illumination, 50.0, 1.0);
}

// The motion in right ascension stays small and positive when the Moon
// crosses 0h between the two instants it is taken from.
TEST(Moon, DailyMotionAcrossZeroHours)
{
    // Find a crossing of 0h, then narrow it down to well within the 0.001 d
    // step of the motion.
    double before = 2451545.0;
    while (Compute(before + 0.05).m_ra > Compute(before).m_ra)
        before += 0.05;
    double after = before + 0.05;
    while (after - before > 1e-4) {
        const double middle = 0.5 * (before + after);
        if (Compute(middle).m_ra > kPi)
            before = middle;
        else
            after = middle;
    }
    const SMoon moon = Compute(after + 0.0002);
    EXPECT_LT(moon.m_ra, 0.01);
    EXPECT_GT(moon.m_dailyMotionRa * kRadToDeg, 10.0);
    EXPECT_LT(moon.m_dailyMotionRa * kRadToDeg, 17.0);
}

} // namespace
