#include "Constants.h"
#include "LunarPhases.h"

#include <gtest/gtest.h>

namespace {

// An instant inside lunation k, where LunationNumber gives k.
double InstantOfLunation(double k)
{
    return kJ2000 + (k + 0.5) * kDaysPerCentury / 1236.85;
}

} // namespace

TEST(LunarPhases, PublishedAndObservedInstants)
{
    struct Case {
        double jd;
        int offset;
        int phase;    // 0 new, 1 first quarter, 2 full, 3 last quarter
        double jde;   // TT
        double tolerance; // days
    };
    const Case cases[] = {
        // Meeus's worked examples (Astronomical Algorithms); his later
        // edition's mean phase moves the second by 1.3 s.
        { InstantOfLunation(-283), 0, 0, 2443192.65118, 1e-5 },  // 1977 February new moon
        { InstantOfLunation(543), 1, 3, 2467636.49186, 2e-5 },   // 2044 January last quarter
        // 2024 January 4 03:30 (last quarter of the lunation before), 11
        // 11:57, 18 03:52 and 25 17:54 UT, to the minute. The quarters' W
        // (about 4 minutes) enters with opposite signs.
        { 2460320.0, -1, 3, 2460313.64583 + 69.2 / kSecondsPerDay, 0.0007 },
        { 2460320.0, 0, 0, 2460320.99792 + 69.2 / kSecondsPerDay, 0.0007 },
        { 2460320.0, 0, 1, 2460327.66111 + 69.2 / kSecondsPerDay, 0.0007 },
        { 2460320.0, 0, 2, 2460335.24583 + 69.2 / kSecondsPerDay, 0.0007 },
    };
    for (const Case& c : cases) {
        double phases[4] = {};
        LunarPhaseTimes(c.jd, c.offset, phases);
        EXPECT_NEAR(phases[c.phase], c.jde, c.tolerance) << c.jde;
    }
}

TEST(LunarPhases, LunationNumbersAndTheirWindow)
{
    // floor, not truncation, before J2000.0.
    EXPECT_EQ(LunationNumber(kJ2000 + 1.0), 0.0);
    EXPECT_EQ(LunationNumber(kJ2000 - 1.0), -1.0);
    EXPECT_EQ(LunationNumber(InstantOfLunation(-283)), -283.0);

    // Over two years, offset 0 gives a new moon from about 24.4 days before
    // to 5.1 days after the instant (give or take the periodic terms), the
    // phases in order a quarter of a month apart, and offset 1 the next
    // lunation.
    for (double jd = 2451545.0; jd < 2451545.0 + 730.0; jd += 3.7) {
        double phases[4];
        double next[4];
        LunarPhaseTimes(jd, 0, phases);
        LunarPhaseTimes(jd, 1, next);
        EXPECT_GT(phases[0], jd - 25.0) << jd;
        EXPECT_LT(phases[0], jd + 5.8) << jd;
        for (int i = 1; i < 4; ++i)
            EXPECT_NEAR(phases[i] - phases[i - 1], 29.530589 / 4.0, 1.0) << jd << " " << i;
        EXPECT_NEAR(next[0] - phases[0], 29.530589, 0.6) << jd;
    }
}
