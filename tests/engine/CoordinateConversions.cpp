#include "CoordinateConversions.h"

#include "Angles.h"
#include "Constants.h"
#include "Obliquity.h"
#include "Precession.h"
#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kJ2050 = 2469807.5;

constexpr double Deg(double degrees)
{
    return degrees * kDegToRad;
}

TEST(CoordinateConversions, EclipticCoordinates)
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
TEST(CoordinateConversions, GalacticCoordinates)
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

TEST(CoordinateConversions, EclipticAndGalacticConversionsInvert)
{
    const double obliquity = TrueObliquity(2451545.0);
    for (double lon : {0.0, 45.0, 179.0, 270.0, 359.5}) {
        for (double lat : {-89.0, -30.0, 0.0, 12.5, 60.0}) {
            double ra = 0.0, dec = 0.0;
            EclipticToEquatorial(ra, dec, obliquity, Deg(lon), Deg(lat));
            double backLon = 0.0, backLat = 0.0;
            EquatorialToEcliptic(backLon, backLat, obliquity, ra, dec);
            EXPECT_LT(AngularDistance(backLon, backLat, Deg(lon), Deg(lat)), 1e-9) << lon << " " << lat;

            // A galactic point of date carried back through the same matrix.
            SRotation toDate;
            PrecessionMatrix(toDate, 2451545.0, 2469807.5);
            GalacticToEquatorialOfDate(ra, dec, toDate, Deg(lon), Deg(lat));
            EquatorialOfDateToGalactic(backLon, backLat, toDate, ra, dec);
            EXPECT_LT(AngularDistance(backLon, backLat, Deg(lon), Deg(lat)), 1e-9) << lon << " " << lat;
        }
    }
}

TEST(CoordinateConversions, PolesConvertWithoutDividingByZero)
{
    double ra = -1.0, dec = 0.0;
    // The north ecliptic pole: RA 18h, Dec 90 deg - obliquity.
    EclipticToEquatorial(ra, dec, Deg(23.4), 0.0, kPi / 2.0);
    EXPECT_NEAR(ra, 1.5 * kPi, 1e-9);
    EXPECT_NEAR(dec, Deg(66.6), 1e-9);
    // The north galactic pole, at J2000.0.
    SRotation identity;
    GalacticToEquatorialOfDate(ra, dec, identity, 0.0, kPi / 2.0);
    EXPECT_NEAR(ra, Deg(192.85948), 1e-9);
    EXPECT_NEAR(dec, Deg(27.12825), 1e-9);
    EXPECT_TRUE(std::isfinite(ra) && std::isfinite(dec));
}

TEST(CoordinateConversions, GalacticFrameMeetsItsLandmarksAtAnyDate)
{
    // The galactic centre and north pole at their J2000 places (266.405 deg,
    // -28.936 deg; 192.8595 deg, +27.1283 deg), and carried to 2050 by the
    // chart's precession; read back, the places of date give the same
    // galactic points.
    struct Case {
        double l, b, ra, dec;
    };
    const Case cases[] = {
        {0.0, 0.0, 266.405, -28.936},
        {0.0, 90.0, 192.8595, 27.1283},
    };
    SRotation atJ2000;
    SRotation to2050;
    PrecessionMatrix(to2050, 2451545.0, 2469807.5);
    for (const Case& c : cases) {
        double ra = 0.0, dec = 0.0;
        GalacticToEquatorialOfDate(ra, dec, atJ2000, Deg(c.l), Deg(c.b));
        EXPECT_LT(AngularDistance(ra, dec, Deg(c.ra), Deg(c.dec)), Deg(0.001)) << c.l << " " << c.b;
        double ra2050 = 0.0, dec2050 = 0.0;
        GalacticToEquatorialOfDate(ra2050, dec2050, to2050, Deg(c.l), Deg(c.b));
        EXPECT_GT(AngularDistance(ra, dec, ra2050, dec2050), Deg(0.5)); // half a century of precession
        double l = 0.0, b = 0.0;
        EquatorialOfDateToGalactic(l, b, to2050, ra2050, dec2050);
        EXPECT_LT(AngularDistance(l, b, Deg(c.l), Deg(c.b)), 1e-10);
    }
}

}  // namespace
