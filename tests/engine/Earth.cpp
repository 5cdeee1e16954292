#include "Earth.h"

#include <gtest/gtest.h>

namespace {

// The cache answers each date with that date's Earth, also when two dates
// alternate, and matches the uncached position exactly.
TEST(Earth, CacheFollowsTheDate)
{
    const double dates[] = { 2451545.0, 2460000.5, 2451545.0, 2460000.5 };
    for (double jde : dates) {
        double expected[3];
        EarthPosition(jde, expected);
        const SEarthAtDate& earth = EarthAtDate(jde);
        EXPECT_EQ(earth.m_jde, jde);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(earth.m_position[k], expected[k]) << jde;
        // About 1 AU from the Sun.
        EXPECT_NEAR(earth.m_polar[2], 1.0, 0.02) << jde;
    }
}

} // namespace
