#include "PackedRaDec.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SPackedRaDec Packed(int h, int m, int sX100, int d, int am, int asX100)
{
    SPackedRaDec p;
    p.hours = static_cast<std::int8_t>(h);
    p.minutes = static_cast<std::int8_t>(m);
    p.secondsX100 = static_cast<std::int16_t>(sX100);
    p.degrees = static_cast<std::int8_t>(d);
    p.arcminutes = static_cast<std::int8_t>(am);
    p.arcsecondsX100 = static_cast<std::int16_t>(asX100);
    return p;
}

} // namespace

TEST(PackedRaDec, TheSignOfAnyPartAppliesToTheWhole)
{
    const struct {
        int degrees, arcminutes, arcsecondsX100;
        double expectedDegrees;
    } cases[] = {
        {0, -30, 0, -0.5},
        {-5, 30, 0, -5.5},
        {0, 0, -3600, -36.0 / 3600},
        {12, 30, 0, 12.5},
        {90, 0, 0, 90.0},
    };
    for (const auto& c : cases) {
        const SPackedRaDec p = Packed(0, 0, 0, c.degrees, c.arcminutes, c.arcsecondsX100);
        EXPECT_NEAR(p.Declination(), c.expectedDegrees * kDegToRad, 1e-15) << c.degrees << " " << c.arcminutes;
    }
    EXPECT_NEAR(Packed(23, 59, 5999, 0, 0, 0).RightAscension(), (23 + 59 / 60.0 + 59.99 / 3600) * kHourToRad, 1e-15);
}

TEST(PackedRaDec, PackingPutsTheSignOnTheFirstPartThatIsNotZero)
{
    const struct {
        double decDegrees;
        int degrees, arcminutes, arcsecondsX100;
    } cases[] = {
        {-0.5, 0, -30, 0},
        {-10.0 / 3600, 0, 0, -1000},
        {-5.5, -5, 30, 0},
        {0.0, 0, 0, 0},
        {-90.0, -90, 0, 0},
    };
    for (const auto& c : cases) {
        const SPackedRaDec p = SPackedRaDec::FromRadians(1.0, c.decDegrees * kDegToRad);
        EXPECT_EQ(p.degrees, c.degrees) << c.decDegrees;
        EXPECT_EQ(p.arcminutes, c.arcminutes) << c.decDegrees;
        EXPECT_EQ(p.arcsecondsX100, c.arcsecondsX100) << c.decDegrees;
        EXPECT_NEAR(p.Declination(), c.decDegrees * kDegToRad, 1e-12);
    }
}

TEST(PackedRaDec, PackingKeepsRightAscensionWithinTheDay)
{
    const struct {
        double ra;
        int hours, minutes, secondsX100;
    } cases[] = {
        {-kHourToRad, 23, 0, 0},
        {kTwoPi - 1e-9, 0, 0, 0},  // rounds up to 24h, which is 0h
        {kTwoPi + kHourToRad / 2, 0, 30, 0},
        {(6 + 45 / 60.0 + 8.92 / 3600) * kHourToRad, 6, 45, 892},
    };
    for (const auto& c : cases) {
        const SPackedRaDec p = SPackedRaDec::FromRadians(c.ra, 0.0);
        EXPECT_EQ(p.hours, c.hours) << c.ra;
        EXPECT_EQ(p.minutes, c.minutes) << c.ra;
        EXPECT_EQ(p.secondsX100, c.secondsX100) << c.ra;
    }
}
