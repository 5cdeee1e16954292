#include "Obliquity.h"

#include "Constants.h"

#include <gtest/gtest.h>

namespace {

// J2000 plus Delta T of 2000.
constexpr double kJ2000Tt = 2451545.00074;
// 2028 November 13.19 TD.
constexpr double kExampleJde = 2462088.69;

double Arcsec(double radians)
{
    return radians * kRadToArcsec;
}

TEST(Obliquity, MeanAndTrueObliquities)
{
    // The published examples give the IAU 1976 mean obliquity, which lies 0.04"
    // above the series used here; hence the wider tolerance on those rows.
    struct Case { double jde; double meanObliquity; double tolerance; };
    const Case cases[] = {
        {kJ2000Tt, 23.4392795, 1e-7},
        {kExampleJde, 23.4355368, 2e-5},
        {2446895.5, 23.4409464, 2e-5},  // 1987 April 10, 0h TD
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MeanObliquity(c.jde) * kRadToDeg, c.meanObliquity, c.tolerance) << c.jde;
    }
    EXPECT_EQ(MeanObliquity(kJ2000), kObliquityJ2000);
    EXPECT_NEAR(Arcsec(NutationInObliquity1900(kJ2000)), -5.764, 0.001);
    EXPECT_NEAR(TrueObliquity(kJ2000) * kRadToDeg, 23.4376900, 1e-7);
}

}  // namespace
