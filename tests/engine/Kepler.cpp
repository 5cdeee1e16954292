#include "Kepler.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

TEST(Kepler, MatchesMeeusWorkedExample)
{
    // Meeus, Astronomical Algorithms (2nd ed.), example 30.a: e = 0.1,
    // M = 5 deg gives E = 5.554589 deg.
    EXPECT_NEAR(SolveKepler(5.0 * kDegToRad, 0.1) * kRadToDeg, 5.554589, 1e-6);
}

TEST(Kepler, SolvesEveryOrbitToItsTolerance)
{
    struct Case {
        double m;
        double e;
    };
    // Ordinary orbits, orbits within 1e-7 of parabolic on either side (where
    // the residual tolerance |1 - e| 1e-8 lies below a double's resolution),
    // and mean anomalies of many turns.
    const Case cases[] = {
        { 0.3, 0.0 },        { 0.3, 0.1 },         { 3.1, 0.99 },        { 1e-9, 0.95 },
        { 1e-6, 0.9999999 }, { 0.5, 0.9999999 },   { 6.0, 0.9999999 },   { 2.0, 1.0 },
        { 1e-8, 1.0000001 }, { 2.0, 1.0000001 },   { 40.0, 1.0000001 },  { 100.0, 1.5 },
        { 1e6, 0.5 },        { 1e6, 0.9999999 },   { 1e12, 0.3 },        { 1e6, 3.0 },
        { 1e300, 1.2 },      { -7.0, 0.3 },        { -1e6, 1.0000001 },
    };
    for (const Case& c : cases) {
        const double root = SolveKepler(c.m, c.e);
        ASSERT_TRUE(std::isfinite(root)) << c.m << " " << c.e;
        const double residual = c.e > 1.0 ? c.e * std::sinh(root) - root - c.m
                                           : root - c.e * std::sin(root) - c.m;
        // The tolerance, or the rounding of the terms where that is coarser:
        // one unit in the last place of the root moves the residual by the
        // slope, which for a hyperbola grows like M.
        const double slope = c.e > 1.0 ? std::max(1.0, std::fabs(c.m)) : 2.0;
        const double rounding = 8.0 * std::numeric_limits<double>::epsilon()
            * std::max({ 1.0, std::fabs(c.m), slope * std::fabs(root) });
        EXPECT_LE(std::fabs(residual), std::max(std::fabs(1.0 - c.e) * 1e-8, rounding))
            << c.m << " " << c.e;
    }
}

TEST(Kepler, NearParabolicRootsKeepFullPrecision)
{
    // Near perihelion of an orbit with e within 1e-12 of 1 the two terms of
    // E - e sin E cancel to the size of M; the root must still satisfy the
    // equation to a relative 1e-13 of M, not merely to |1 - e| 1e-8, which
    // here exceeds M itself. The residual is taken in long double, with
    // E - sin E (sinh H - H) summed as a series.
    struct Case {
        double m;
        double e;
    };
    const Case cases[] = {
        { 1e-20, 1.0 - 1e-12 }, { 1e-20, 1.0 + 1e-12 }, { 1e-14, 1.0 - 1e-15 },
        { 3e-9, 1.0 + 1e-15 },  { 1e-12, 0.99999 },
    };
    for (const Case& c : cases) {
        const long double x = SolveKepler(c.m, c.e);
        const long double x2 = x * x;
        long double term = x * x2 / 6.0L;
        long double difference = 0.0L;  // E - sin E, or sinh H - H
        for (int k = 1; k <= 12; ++k) {
            difference += term;
            term *= (c.e > 1.0 ? x2 : -x2) / ((2.0L * k + 2.0L) * (2.0L * k + 3.0L));
        }
        const long double gap = c.e > 1.0 ? static_cast<long double>(c.e) - 1.0L
                                          : 1.0L - static_cast<long double>(c.e);
        const long double residual = gap * x + static_cast<long double>(c.e) * difference - c.m;
        EXPECT_LT(std::fabs(static_cast<double>(residual)), 1e-13 * c.m) << c.m << " " << c.e;
    }
}

TEST(Kepler, SignAndZero)
{
    EXPECT_EQ(SolveKepler(0.0, 0.5), 0.0);
    EXPECT_EQ(SolveKepler(0.0, 2.0), 0.0);
    EXPECT_EQ(SolveKepler(-0.3, 0.1), -SolveKepler(0.3, 0.1));
    EXPECT_EQ(SolveKepler(-0.3, 1.7), -SolveKepler(0.3, 1.7));
}

TEST(Kepler, NonFiniteInputEndsAtOnce)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(SolveKepler(nan, 0.5)));
    EXPECT_TRUE(std::isnan(SolveKepler(1.0, nan)));
    EXPECT_EQ(SolveKepler(inf, 0.5), inf);
    EXPECT_EQ(SolveKepler(-inf, 1.5), -inf);
    // An infinite eccentricity has no root; the solver still returns.
    SolveKepler(1.0, inf);
    SolveKepler(1.0, -inf);
}
