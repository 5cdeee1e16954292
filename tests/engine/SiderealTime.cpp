/*
 * Checks sidereal time at Greenwich at J2000, its gain over one day, its shift with east and west
 * longitude and across 0h UT, and that every result stays within one turn over two centuries.
 */
#include "SiderealTime.h"

#include "Constants.h"
#include "DeltaT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Seconds(double hours, double minutes, double seconds)
{
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

double TimeSecondsOf(double radians)
{
    return radians * kRadToTimeSeconds;
}

double AtUniversal(double jd, double longitude)
{
    // The first date is universal time and the second is the dynamical date derived from it with
    // DeltaT.
    return SiderealTime(jd, jd + DeltaT(jd), longitude);
}

TEST(SiderealTime, GreenwichAtJ2000AndItsRates)
{
    const double j2000 = AtUniversal(2451545.0, 0.0);
    EXPECT_NEAR(TimeSecondsOf(j2000), Seconds(18, 41, 49.70), 0.005);
    EXPECT_NEAR(j2000, 4.89490, 5e-6);

    struct Case { double jd; double longitude; double secondsLater; };
    const Case cases[] = {
        {2451546.0, 0.0, Seconds(0, 3, 56.56)},          // one day later
        {2451545.0, kHalfPi, Seconds(6, 0, 0)},          // 90 deg east
        {2451545.0, -kPi, Seconds(12, 0, 0)},            // 180 deg west
        {2451545.5, 0.0, Seconds(12, 1, 58.28)},         // exactly 0h UT: a new day starts there
    };
    for (const Case& c : cases) {
        const double later = TimeSecondsOf(AtUniversal(c.jd, c.longitude) - j2000);
        // Adding a day before the fmod folds a negative difference into [0, 86400): 180 deg west
        // gives -43200 s, which becomes 43200 s.
        EXPECT_NEAR(std::fmod(later + 86400.0, 86400.0), c.secondsLater, 0.01) << c.jd;
    }
}

TEST(SiderealTime, AlwaysWithinOneTurn)
{
    // The step of 123.4567 days is not a whole number of days, so the sampled times of day vary.
    for (double jd = 2415020.0; jd < 2488070.0; jd += 123.4567) {
        const double lst = AtUniversal(jd, -2.5);
        ASSERT_GE(lst, 0.0) << jd;
        ASSERT_LT(lst, kTwoPi) << jd;
    }
}

}  // namespace
