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

TEST(Nutation, SeriesAndObliquities)
{
    // The published examples give the IAU 1976 mean obliquity, which lies 0.04"
    // above the series used here; hence the wider tolerance on those rows.
    struct Case { double jde; double dpsi; double deps; double meanObliquity; double tolerance; };
    const Case cases[] = {
        {kJ2000Tt, -13.923, -5.774, 23.4392795, 1e-7},
        {kExampleJde, 14.861, 2.705, 23.4355368, 2e-5},
        {2446895.5, -3.788, 9.443, 23.4409464, 2e-5},  // 1987 April 10, 0h TD
    };
    for (const Case& c : cases) {
        double dpsi = 0.0;
        double deps = 0.0;
        ComputeNutation(dpsi, deps, c.jde);
        EXPECT_NEAR(Arcsec(dpsi), c.dpsi, 0.001) << c.jde;
        EXPECT_NEAR(Arcsec(deps), c.deps, 0.001) << c.jde;
        EXPECT_NEAR(MeanObliquity(c.jde) * kRadToDeg, c.meanObliquity, c.tolerance) << c.jde;
    }
    EXPECT_EQ(MeanObliquity(kJ2000), kObliquityJ2000);
    EXPECT_NEAR(Arcsec(NutationInObliquity1900(kJ2000)), -5.764, 0.001);
    EXPECT_NEAR(TrueObliquity(kJ2000) * kRadToDeg, 23.4376900, 1e-7);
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

TEST(Nutation, EclipticCoordinates)
{
    const double eps = 23.4393 * kDegToRad;
    struct Case { double obliquity; double ra; double dec; double lon; double lat; };
    const Case cases[] = {
        {eps, 90.0, 23.4393, 90.0, 0.0},
        {eps, 0.0, 0.0, 0.0, 0.0},
        {eps, 270.0, 66.5607, 0.0, 90.0},         // the ecliptic north pole
        {0.0, 123.0, -45.0, 123.0, -45.0},        // a zero obliquity turns nothing
        {eps, 180.0, 0.0, 180.0, 0.0},
        {23.4392911 * kDegToRad, 116.328942, 28.026183, 113.215630, 6.684170},  // Pollux
    };
    for (const Case& c : cases) {
        double lon = 0.0;
        double lat = 0.0;
        EquatorialToEcliptic(lon, lat, c.obliquity, c.ra * kDegToRad, c.dec * kDegToRad);
        EXPECT_NEAR(lat * kRadToDeg, c.lat, 1e-5) << c.ra;
        if (c.lat < 89.0) {
            EXPECT_NEAR(lon * kRadToDeg, c.lon, 1e-5) << c.ra;
        }
    }

    // A vector: length kept, the longitude advanced by about 50.3" a year, the
    // latitude moved only by the slow turn of the ecliptic (under 0.5" a year).
    double v[3];
    DirectionToVector(0.4, 0.2, v);
    for (double& x : v)
        x *= 3.0;
    double at2000[3];
    double at2050[3];
    EquatorialToEclipticVector(v, at2000, 1, kJ2000);
    EquatorialToEclipticVector(v, at2050, 1, kJ2050);
    EXPECT_EQ(at2000[2], VectorLength(v));
    EXPECT_NEAR((at2050[0] - at2000[0]) * kRadToArcsec, 50.0 * 50.29, 2.0);
    EXPECT_NEAR((at2050[1] - at2000[1]) * kRadToArcsec, 0.0, 25.0);
    double unprecessed[3];
    EquatorialToEclipticVector(v, unprecessed, 0, kJ2000);
    EXPECT_EQ(unprecessed[0], at2000[0]);
}

// The galactic frame of J2000.0: its pole, its node on the equator and its
// centre land where the IAU system puts them, and the two directions invert.
TEST(Nutation, GalacticCoordinates)
{
    struct Case { double ra; double dec; double l; double b; double tolerance; };
    const Case cases[] = {
        {266.405, -28.936, 0.0, 0.0, 0.01},       // the galactic centre, as usually quoted
        {266.40499, -28.93617, 0.0, 0.0, 1e-4},   // and to the frame's own precision
        {192.85948, 27.12825, -1.0, 90.0, 1e-9},  // the galactic north pole
        {12.85948, -27.12825, -1.0, -90.0, 1e-9}, // and the south pole
        {282.85948, 0.0, 32.93192, 0.0, 1e-9},    // the ascending node of the galactic plane
        {0.0, 90.0, 122.93192, 27.12825, 1e-9},   // the north celestial pole
    };
    for (const Case& c : cases) {
        double l = 0.0;
        double b = 0.0;
        EquatorialToGalactic(l, b, c.ra * kDegToRad, c.dec * kDegToRad);
        EXPECT_NEAR(b * kRadToDeg, c.b, c.tolerance) << c.ra;
        if (c.l >= 0.0) {
            EXPECT_NEAR(std::remainder(l * kRadToDeg - c.l, 360.0), 0.0, c.tolerance) << c.ra;
        }
        EXPECT_GE(l, 0.0);
        EXPECT_LT(l, kTwoPi);
    }
    for (double l : {0.0, 45.0, 179.0, 270.0, 359.5}) {
        for (double b : {-89.0, -30.0, 0.0, 12.5, 60.0}) {
            double ra = 0.0, dec = 0.0, backL = 0.0, backB = 0.0;
            GalacticToEquatorial(ra, dec, l * kDegToRad, b * kDegToRad);
            EquatorialToGalactic(backL, backB, ra, dec);
            EXPECT_LT(AngularDistance(backL, backB, l * kDegToRad, b * kDegToRad), 1e-12) << l << " " << b;
        }
    }
    // The poles convert without dividing by zero.
    double ra = -1.0, dec = 0.0;
    GalacticToEquatorial(ra, dec, 0.0, kHalfPi);
    EXPECT_NEAR(ra * kRadToDeg, 192.85948, 1e-9);
    EXPECT_NEAR(dec * kRadToDeg, 27.12825, 1e-9);
}

TEST(Nutation, LonLatDifference)
{
    const double a[3] = {0.6, 0.3, 0.2};
    double dLon = 9.0;
    double dLat = 9.0;
    LonLatDifference(a, a, dLon, dLat);
    EXPECT_EQ(dLon, 0.0);
    EXPECT_EQ(dLat, 0.0);

    const double east[3] = {1.0, 0.0, 0.0};
    const double west[3] = {-1.0, 0.0, 0.0};
    LonLatDifference(east, west, dLon, dLat);
    EXPECT_NEAR(dLon, kPi, 1e-15);
    EXPECT_EQ(dLat, 0.0);

    // A small change by the first-order formulas matches the exact difference;
    // a change across 0h comes out short, not nearly a full turn.
    struct Case { double lonA; double latA; double lonB; double latB; double lengthB; };
    const Case cases[] = {
        {1.0, 0.3, 1.0 + 2e-5, 0.3 - 1e-5, 1.0},  // first-order branch
        {kHalfPi, 0.3, kHalfPi - 3e-5, 0.3, 1.0},  // x exactly 0 at 6h
        {0.5, -0.8, 0.9, -0.6, 1.7},              // exact branch
        {kTwoPi - 0.01, 0.1, 0.02, 0.12, 1.7},    // across 0h
    };
    for (const Case& c : cases) {
        double va[3];
        double vb[3];
        DirectionToVector(c.lonA, c.latA, va);
        DirectionToVector(c.lonB, c.latB, vb);
        for (double& x : vb)
            x *= c.lengthB;
        LonLatDifference(va, vb, dLon, dLat);
        EXPECT_NEAR(dLon, std::remainder(c.lonB - c.lonA, kTwoPi), 1e-9) << c.lonA;
        EXPECT_NEAR(dLat, c.latB - c.latA, 1e-9) << c.lonA;
    }
}

}  // namespace
