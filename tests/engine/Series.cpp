#include "Series.h"

#include "Constants.h"
#include "Obliquity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kKmPerAu = 149597870.7;

double Arcsec(double radians)
{
    return radians / kArcsecToRad;
}

// A planet-style table over hand-made terms, for checking the evaluator's
// walk against a direct computation.
SSeriesTable SmallTable(const std::int8_t* stream, const double* longitude,
                        const double* latitude, const double* radius)
{
    SSeriesTable table = kMercurySeries;
    table.arguments = stream;
    table.longitude = longitude;
    table.latitude = latitude;
    table.radius = radius;
    for (std::int8_t& harmonic : table.highestHarmonic)
        harmonic = 2;
    return table;
}

// The planets' own mean longitude of slot i at series time t, radians.
double PlanetArgument(int slot, double t)
{
    const double rate[] = { 53810162868.8982, 21066413643.3548 };
    const double phase[] = { 908103.259872, 655127.28306 };
    return (std::fmod(rate[slot] * t, 1296000.0) + phase[slot]) * kArcsecToRad;
}

} // namespace

TEST(Series, SinCosMultiplesFillsTheRowByRecurrence)
{
    const SSeriesWorkspace& w = SeriesWorkspace();
    SinCosMultiples(3, kSeriesMaxMultiple, 0.7);
    for (int j = 0; j < kSeriesMaxMultiple; ++j) {
        EXPECT_NEAR(w.sinMultiple[3][j], std::sin((j + 1) * 0.7), 1e-13) << j;
        EXPECT_NEAR(w.cosMultiple[3][j], std::cos((j + 1) * 0.7), 1e-13) << j;
    }

    // With n = 1 the double angle is still written, and nothing beyond it.
    SinCosMultiples(3, 1, -0.25);
    EXPECT_DOUBLE_EQ(w.sinMultiple[3][0], std::sin(-0.25));
    EXPECT_DOUBLE_EQ(w.cosMultiple[3][1], std::cos(-0.5));
    EXPECT_NEAR(w.sinMultiple[3][2], std::sin(2.1), 1e-13);

    // A slot outside the tables is ignored and n is capped at the table width.
    SinCosMultiples(-1, 5, 1.0);
    SinCosMultiples(kSeriesSlots, 5, 1.0);
    SinCosMultiples(kSeriesSlots - 1, 1000, 0.1);
    EXPECT_NEAR(w.sinMultiple[kSeriesSlots - 1][kSeriesMaxMultiple - 1],
                std::sin(kSeriesMaxMultiple * 0.1), 1e-13);
}

TEST(Series, MeanObliquityFollowsTheMillenniumPolynomial)
{
    EXPECT_NEAR(MeanObliquity(kJ2000), kObliquityJ2000, 1e-16);
    // One century later: -468.3396 U - 0.0175 U^2 + 1.9989 U^3 - 0.005138 U^4
    // with U = 0.1 millennium, the rest below 1e-8".
    EXPECT_NEAR(Arcsec(MeanObliquity(kJ2000 + kDaysPerCentury) - kObliquityJ2000),
                -46.83396 - 0.000175 + 0.0019989 - 0.0000005138, 1e-7);
    // 23.4392795 deg at the start of 2000 in UT.
    EXPECT_NEAR(MeanObliquity(2451545.00074) * kRadToDeg, 23.4392795, 1e-7);
}

TEST(Series, FundamentalArgumentsAreCachedByDate)
{
    const SSeriesWorkspace& w = SeriesWorkspace();
    // At J2000.0 every argument is its constant term.
    SeriesMeanArguments(kJ2000);
    EXPECT_EQ(w.date, kJ2000);
    EXPECT_DOUBLE_EQ(w.arguments[2], 361679.198 * kArcsecToRad);
    EXPECT_DOUBLE_EQ(w.arguments[9], 1072261.2202445078 * kArcsecToRad);
    EXPECT_DOUBLE_EQ(w.arguments[12], 485868.1746582533 * kArcsecToRad);
    EXPECT_DOUBLE_EQ(w.moonMeanLongitude, 785939.8092105242);
    EXPECT_EQ(w.arguments[8], 0.0);

    // Alternating two dates gives each date's own arguments every time.
    const double first = 2448724.5;
    const double second = 2460000.25;
    SeriesMeanArguments(first);
    const double firstMoon = w.moonMeanLongitude;
    SeriesMeanArguments(second);
    EXPECT_EQ(w.date, second);
    EXPECT_NE(w.moonMeanLongitude, firstMoon);
    SeriesMeanArguments(first);
    EXPECT_EQ(w.date, first);
    EXPECT_EQ(w.moonMeanLongitude, firstMoon);
}

TEST(Series, EvaluationsDoNotDependOnWhatRanBefore)
{
    // Every evaluator overwrites the shared multiple-angle tables, and the
    // lunar and barycentre series share the cached arguments: interleaving
    // bodies and dates must give the results of a fresh evaluation.
    const double dates[] = { 2448724.5, 2415020.0 };
    double reference[2][4][3];
    for (int d = 0; d < 2; ++d) {
        double equatorial[3];
        PlanetSeries(kMarsSeries, reference[d][0], dates[d]);
        EarthSeries(kEarthMoonBarycentreSeries, reference[d][1], dates[d]);
        MoonSeriesPosition(equatorial, reference[d][2], dates[d]);
        PlanetSeries(kSaturnSeries, reference[d][3], dates[d]);
    }
    for (int d = 1; d >= 0; --d) {
        double result[3];
        double equatorial[3];
        MoonSeriesPosition(equatorial, result, dates[d]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(result[i], reference[d][2][i]);
        PlanetSeries(kSaturnSeries, result, dates[d]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(result[i], reference[d][3][i]);
        EarthSeries(kEarthMoonBarycentreSeries, result, dates[1 - d]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(result[i], reference[1 - d][1][i]);
        PlanetSeries(kMarsSeries, result, dates[d]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(result[i], reference[d][0][i]);
    }
}

TEST(Series, PolynomialTermReducesOnlyTheLongitude)
{
    // Mercury's own polynomial term alone: at J2000.0 each polynomial is its
    // constant, and the longitude holds 908082.18475".
    const std::int8_t stream[] = { 0, 3, -1 };
    const SSeriesTable table = SmallTable(stream, kMercurySeries.longitude,
                                          kMercurySeries.latitude, kMercurySeries.radius);
    double out[3];
    PlanetSeries(table, out, kJ2000);
    EXPECT_DOUBLE_EQ(Arcsec(out[0]), 908082.18475);
    EXPECT_DOUBLE_EQ(Arcsec(out[1]), -2522.29068);
    EXPECT_DOUBLE_EQ(out[2], 0.3870983098 * (4361.05018 * kArcsecToRad) + 0.3870983098);

    // One unit of series time on: the highest power comes first, and only the
    // longitude, which carries the mean motion, is reduced to one turn.
    PlanetSeries(table, out, kJ2000 + table.timeScale);
    const double longitude = 35.85255 - 163.26379 + 53810162857.56026 + 908082.18475;
    EXPECT_NEAR(Arcsec(out[0]), std::fmod(longitude, 1296000.0), 1e-4);
    EXPECT_NEAR(Arcsec(out[1]), 68.33369 + 422.77623 - 2057.26405 - 2522.29068, 1e-9);
}

TEST(Series, PeriodicTermsFollowTheirArguments)
{
    // A term in 2 l1 - l2 with linear coefficients, a term whose pairs are all
    // zero (it adds nothing), and a term in l2 alone.
    const std::int8_t stream[] = { 0, 0, 2, 2, 1, -1, 2, 1, 2, 0, 1, 0, 2, 0, 1, 1, 2, 0, -1 };
    const double longitude[] = { 0.0, 1.0, 2.0, 3.0, 4.0, 50.0, 60.0, 0.5, -0.25 };
    const double latitude[] = { 1.0, 0.0, 0.0, 0.0, 0.0, 70.0, 80.0, 0.0, 0.0 };
    const double radius[] = { 0.0, 0.0, 0.0, 0.0, 0.0, 90.0, 100.0, 0.0, 0.0 };
    const SSeriesTable table = SmallTable(stream, longitude, latitude, radius);
    for (const double jde : { kJ2000, 2415020.5, 2488069.5 }) {
        const double t = (jde - kJ2000) / table.timeScale;
        const double l1 = PlanetArgument(0, t);
        const double l2 = PlanetArgument(1, t);
        const double angle = 2.0 * l1 - l2;
        const double expected = (1.0 * t + 3.0) * std::cos(angle) + (2.0 * t + 4.0) * std::sin(angle)
            + 0.5 * std::cos(l2) - 0.25 * std::sin(l2);
        double out[3];
        PlanetSeries(table, out, jde);
        EXPECT_NEAR(Arcsec(out[0]), expected, 1e-10) << jde;
        EXPECT_NEAR(Arcsec(out[1]), 1.0, 1e-12) << jde;
        EXPECT_NEAR(out[2], table.distance, 1e-15) << jde;
    }
}

TEST(Series, EmptyLunarTableGivesZero)
{
    const std::int8_t stream[] = { -1 };
    SSeriesTable table = kMoonLongitudeDistanceSeries;
    table.arguments = stream;
    double out[3] = { 7.0, 8.0, 9.0 };
    TwoCoordinateSeries(table, out, 2451000.5);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 8.0);
    EXPECT_EQ(out[2], 0.0);
}

TEST(Series, MoonAgreesWithMeeusLunarTheory)
{
    // Meeus, Astronomical Algorithms (2nd ed.), example 47.a: 1992 April 12,
    // 0h TD: geocentric longitude 133.162655 deg, latitude -3.229126 deg (mean
    // ecliptic and equinox of date), distance 368409.7 km. The two theories
    // agree within 5.2" and 9 km between 1900 and 2100.
    double equatorial[3];
    double polar[3];
    MoonSeriesPosition(equatorial, polar, 2448724.5);
    EXPECT_NEAR(Arcsec(polar[0]) / 3600.0, 133.162655, 5.2 / 3600.0);
    EXPECT_NEAR(Arcsec(polar[1]) / 3600.0, -3.229126, 5.2 / 3600.0);
    EXPECT_NEAR(polar[2] * kKmPerAu, 368409.7, 9.0);

    // The rectangular place is the same point on the mean equator of date.
    const double eps = MeanObliquity(2448724.5);
    const double length = std::sqrt(equatorial[0] * equatorial[0] + equatorial[1] * equatorial[1]
                                    + equatorial[2] * equatorial[2]);
    EXPECT_NEAR(length, polar[2], 1e-15);
    EXPECT_NEAR(std::asin((equatorial[2] * std::cos(eps) - equatorial[1] * std::sin(eps)) / length),
                polar[1], 1e-12);
    EXPECT_NEAR(std::atan2(equatorial[1] * std::cos(eps) + equatorial[2] * std::sin(eps),
                           equatorial[0]),
                polar[0], 1e-12);
}

TEST(Series, MoonLongitudeStaysWithinHalfATurnOfZero)
{
    // Past 645000" the longitude is carried one turn down, so over a month it
    // runs through (-651000", 645000"] and takes negative values.
    bool sawNegative = false;
    double equatorial[3];
    double polar[3];
    for (double jde = 2448724.5; jde < 2448724.5 + 29.6; jde += 0.25) {
        MoonSeriesPosition(equatorial, polar, jde);
        EXPECT_GT(Arcsec(polar[0]), -651000.0) << jde;
        EXPECT_LE(Arcsec(polar[0]), 645000.0) << jde;
        sawNegative = sawNegative || polar[0] < 0.0;
    }
    EXPECT_TRUE(sawNegative);
}
