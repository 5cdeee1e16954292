#include "Nutation.h"

#include "Angles.h"
#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kJ2050 = 2469807.5;
// J2000 plus Delta T of 2000.
constexpr double kJ2000Tt = 2451545.00074;
// A date with published nutation and aberration of a star (2028 November 13.19 TD).
constexpr double kExampleJde = 2462088.69;

double Arcsec(double radians)
{
    return radians * kRadToArcsec;
}

TEST(Nutation, Series)
{
    struct Case { double jde; double dpsi; double deps; };
    const Case cases[] = {
        {kJ2000Tt, -13.923, -5.774},
        {kExampleJde, 14.861, 2.705},
        {2446895.5, -3.788, 9.443},  // 1987 April 10, 0h TD
    };
    for (const Case& c : cases) {
        double dpsi = 0.0;
        double deps = 0.0;
        ComputeNutation(dpsi, deps, c.jde);
        EXPECT_NEAR(Arcsec(dpsi), c.dpsi, 0.001) << c.jde;
        EXPECT_NEAR(Arcsec(deps), c.deps, 0.001) << c.jde;
    }
}

TEST(Nutation, CacheFollowsTheDate)
{
    double first[2];
    double other[2];
    double again[2];
    ComputeNutation(first[0], first[1], kJ2000Tt);
    ComputeNutation(other[0], other[1], kJ2050);
    ComputeNutation(again[0], again[1], kJ2000Tt);
    EXPECT_EQ(again[0], first[0]);
    EXPECT_EQ(again[1], first[1]);
    EXPECT_NE(other[0], first[0]);
}

TEST(Nutation, CorrectionsOfAPlace)
{
    // Published example: a star at 41.5472 deg, +49.3485 deg.
    const double ra = 41.5472 * kDegToRad;
    const double dec = 49.3485 * kDegToRad;
    double dRa = 0.0;
    double dDec = 0.0;
    NutateEquatorial(dRa, dDec, kExampleJde, ra, dec);
    EXPECT_NEAR(Arcsec(dRa), 15.843, 0.002);
    EXPECT_NEAR(Arcsec(dDec), 6.218, 0.002);

    // The rigorous rotation of the vector agrees with the first-order form.
    double v[3];
    DirectionToVector(ra, dec, v);
    double dpsi = 0.0;
    double deps = 0.0;
    double dRaSeconds = 0.0;
    double dDecArcsec = 0.0;
    ApplyNutation(v, dpsi, deps, dRaSeconds, dDecArcsec, kExampleJde);
    EXPECT_NEAR(Arcsec(dpsi), 14.861, 0.001);
    EXPECT_NEAR(dRaSeconds * 15.0, 15.843, 0.002);
    EXPECT_NEAR(dDecArcsec, 6.218, 0.002);
    EXPECT_NEAR(VectorLength(v), 1.0, 1e-15);
    EXPECT_NEAR(std::atan2(v[1], v[0]) - ra, dRaSeconds / kRadToTimeSeconds, 1e-8);

    // At a pole the right ascension term stays finite.
    NutateEquatorial(dRa, dDec, kExampleJde, 1.0, kHalfPi);
    EXPECT_TRUE(std::isfinite(dRa));
}

}  // namespace
