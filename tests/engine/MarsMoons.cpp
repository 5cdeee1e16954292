#include "MarsMoons.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MarsMoons, MeanAnomalyAtTheEpochIsNormalised)
{
    // Phobos: 232.412 - 278.96 = -46.548 deg; Deimos: 28.963 - 0.274 sin(240.38
    // - 43.83) - 111.7 deg.
    EXPECT_NEAR(MarsMoonMeanAnomaly(0, 0.0) * kRadToDeg, 313.452, 1e-9);
    EXPECT_NEAR(MarsMoonMeanAnomaly(1, 0.0) * kRadToDeg,
                360.0 + 28.963 - 0.274 * std::sin((240.38 - 43.83) * kDegToRad) - 111.7, 1e-9);
}

TEST(MarsMoons, DeimosLongitudeTermFollowsItsOwnNode)
{
    // Over a day the node moves 0.018 deg, so the -0.274 sin(N - 43.83) term
    // changes by well under a thousandth of a degree: the anomaly advances by
    // the mean rates alone.
    const double d = 10000.0;
    const double step = (MarsMoonMeanAnomaly(1, d + 1.0) - MarsMoonMeanAnomaly(1, d)) * kRadToDeg;
    EXPECT_NEAR(std::remainder(step - (285.1618875 - 0.017985), 360.0), 0.0, 1e-4);
}

} // namespace
