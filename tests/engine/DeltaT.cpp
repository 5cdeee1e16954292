#include "DeltaT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double JulianDateOfYear(double year)
{
    return (year - 2000.0) * 365.25 + 2451545.0;
}

TEST(DeltaT, EveryBranchAndItsEdges)
{
    struct Case { double year; double seconds; };
    const Case cases[] = {
        {2000.0, 63.83},      // yearly table, full Bessel interpolation
        {1900.0, -2.72},
        {1700.0, 9.00},       // first year looked up in the yearly table
        {1699.9, 9.111},      // century table just below it
        {2019.5, 69.305625},  // no fourth difference near the table's end
        {2020.5, 69.36},      // last interval, linear
        {2021.0, 69.36},      // the table's last entry
        {2021.5, 69.520684},  // cubic
        {2121.0, 269.9232},   // cubic at its end meets the parabola
        {2121.1, 270.115872}, // parabola
        {-999.5, 25419.36},   // century table's first interval
        {-1000.0, 25427.68},  // parabola
        {1000.0, 1570.0},     // a century entry exactly
        {-3000.0, 74323.68},  // far past: parabola
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaT(JulianDateOfYear(c.year)) * 86400.0, c.seconds, 1e-4) << c.year;
}

TEST(DeltaT, BranchesJoinWithoutAJump)
{
    // The century table holds whole seconds, so its first entry meets the
    // parabola to within 0.32 s; the other joins are exact.
    struct Case { double year; double tolerance; };
    const Case joins[] = {{-1000.0, 0.33}, {1700.0, 0.001}, {2021.0, 0.001}, {2121.0, 0.001}};
    for (const Case& c : joins) {
        const double before = DeltaT(JulianDateOfYear(c.year - 1e-6)) * 86400.0;
        const double after = DeltaT(JulianDateOfYear(c.year + 1e-6)) * 86400.0;
        EXPECT_NEAR(before, after, c.tolerance) << c.year;
    }
}

}  // namespace
