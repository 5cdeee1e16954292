#include "UranusMoons.h"

#include "Constants.h"
#include "Kepler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(UranusMoons, EllipticElementsOfACircleAndOfAnEllipse)
{
    double xyz[3];
    EllipticToRectangular(190000.0, 2.5, 0.0, 0.0, 0.0, 0.0, xyz);
    EXPECT_NEAR(xyz[0], 190000.0 * std::cos(2.5), 1e-9);
    EXPECT_NEAR(xyz[1], 190000.0 * std::sin(2.5), 1e-9);
    EXPECT_EQ(xyz[2], 0.0);
    EllipticToRectangular(190000.0, 0.0, 0.0, 0.0, 0.0, 0.0, xyz);
    EXPECT_EQ(xyz[0], 190000.0);

    // With the pericentre on the x axis (h = 0) and no tilt, the eccentric
    // longitude is the eccentric anomaly of Kepler's equation.
    struct Case {
        double lambda, e;
    };
    for (const Case& c : { Case{ 0.3, 0.0013 }, Case{ 3.0, 0.05 }, Case{ 6.2, 0.2 }, Case{ 1e-9, 0.1 } }) {
        const double a = 436000.0;
        EllipticToRectangular(a, c.lambda, c.e, 0.0, 0.0, 0.0, xyz);
        const double E = SolveKepler(c.lambda, c.e);
        EXPECT_NEAR(xyz[0], a * (std::cos(E) - c.e), 1e-6) << c.lambda;
        EXPECT_NEAR(xyz[1], a * std::sqrt(1.0 - c.e * c.e) * std::sin(E), 1e-6) << c.lambda;
    }

    // A tilt keeps the distance and lifts the point out of the plane.
    const double tilt = 0.1;
    EllipticToRectangular(1.0, kHalfPi, 0.0, 0.0, std::sin(tilt / 2.0), 0.0, xyz);
    EXPECT_NEAR(std::hypot(std::hypot(xyz[0], xyz[1]), xyz[2]), 1.0, 1e-15);
    EXPECT_NEAR(xyz[2], std::sin(tilt), 1e-15);
}

TEST(UranusMoons, FrameTurns)
{
    double v[3] = { 0.3, -0.8, 0.52 };
    RotateEquinoxOffset(v, 0);
    RotateEquinoxOffset(v, 1);
    EXPECT_NEAR(v[0], 0.3, 1e-16);
    EXPECT_NEAR(v[1], -0.8, 1e-16);
    EXPECT_EQ(v[2], 0.52);

    // Forward, a right ascension decreases by 0.525".
    double w[3] = { 1.0, 0.0, 0.0 };
    RotateEquinoxOffset(w, 0);
    EXPECT_NEAR(std::atan2(w[1], w[0]) * kRadToArcsec, -0.525, 1e-9);

    // Uranus's pole of the theory's frame lands on its B1950.0 place.
    double pole[3] = { 0.0, 0.0, 1.0 };
    UranusEquatorToEquator(pole);
    EXPECT_NEAR(std::atan2(pole[1], pole[0]) * kRadToDeg, 76.0 + 36.0 / 60 + 24.0 / 3600, 1e-12);
    EXPECT_NEAR(std::asin(pole[2]) * kRadToDeg, 15.0 + 1.0 / 60 + 56.0 / 3600, 1e-12);
}

} // namespace
