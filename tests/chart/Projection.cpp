#include "ChartTestSupport.h"

#include "Angles.h"
#include "Constants.h"
#include "CoordConversions.h"
#include "Nutation.h"
#include "Precession.h"
#include "Projection.h"
#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kArcsec = kPi / 648000.0;

// The equatorial chart records of a centre and field of view.
struct SRecords {
    SProjection forward;
    SProjection inverse;
};

SRecords EquatorialRecords(double ra0, double dec0, double fov)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = fov;
    f.view.m_equSpan.centerLon = ra0;
    f.view.m_equSpan.centerLat = dec0;
    f.view.m_projScale = 0.5 / std::tan(fov / 4.0);
    f.view.SetupProjection();
    return {f.view.m_projEqu, f.view.m_invProjEqu};
}

} // namespace

TEST(Projection, CentreAndEdgesOfTheField)
{
    const SRecords r = EquatorialRecords(Deg(83.8), Deg(-5.4), Deg(60.0));
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(InverseStereographic(r.inverse, 0.0, 0.0, ra, dec));
    EXPECT_NEAR(ra, Deg(83.8), 1e-12);
    EXPECT_NEAR(dec, Deg(-5.4), 1e-12);
    // The top and bottom edges lie half the field from the centre; the top
    // is north on an equatorial chart.
    double raTop = 0.0, decTop = 0.0, raBottom = 0.0, decBottom = 0.0;
    ASSERT_TRUE(InverseStereographic(r.inverse, 0.0, -1.0, raTop, decTop));
    ASSERT_TRUE(InverseStereographic(r.inverse, 0.0, 1.0, raBottom, decBottom));
    EXPECT_NEAR(decTop, Deg(24.6), 1e-9);
    EXPECT_NEAR(decBottom, Deg(-35.4), 1e-9);
    EXPECT_NEAR(AngularDistance(raTop, decTop, raBottom, decBottom), Deg(60.0), 1e-9);
}

TEST(Projection, ForwardAndInverseAgreeAcrossTheSky)
{
    // Round trips on both frames, far from the centre too (up to 150 deg).
    const SRecords r = EquatorialRecords(Deg(200.0), Deg(35.0), Deg(90.0));
    for (double dRa : {-150.0, -60.0, 0.0, 10.0, 95.0}) {
        for (double dec : {-80.0, -20.0, 35.0, 89.0}) {
            double v[3];
            DirectionToVector(Deg(200.0 + dRa), Deg(dec), v);
            double x = 0.0, y = 0.0;
            if (!ProjectToPlane(r.forward, v, x, y))
                continue;
            double ra = 0.0, back = 0.0;
            ASSERT_TRUE(InverseStereographic(r.inverse, x, y, ra, back));
            double w[3];
            DirectionToVector(ra, back, w);
            const double chord = std::hypot(w[0] - v[0], w[1] - v[1], w[2] - v[2]);
            EXPECT_LT(chord, 1e-6 * kArcsec) << dRa << " " << dec;
        }
    }
}

TEST(Projection, BackSideLimitOfThePlane)
{
    const SRecords r = EquatorialRecords(0.0, 0.0, Deg(60.0));
    const double k = r.inverse.m_scale;
    // q = (u^2 + v^2) / 4 with u = x / k: the limit lies at q = 19.
    double ra = 1.0, dec = 1.0;
    EXPECT_TRUE(InverseStereographic(r.inverse, k * std::sqrt(75.99), 0.0, ra, dec));
    EXPECT_NEAR(AngularDistance(ra, dec, 0.0, 0.0), std::acos(-0.9), 1e-3);
    ra = 1.0;
    dec = 1.0;
    EXPECT_FALSE(InverseStereographic(r.inverse, k * std::sqrt(76.01), 0.0, ra, dec));
    EXPECT_EQ(ra, 1.0);
    EXPECT_EQ(dec, 1.0);
    // Forward: the antipode side is dropped.
    double v[3];
    DirectionToVector(kPi, Deg(10.0), v);
    double x = 0.0, y = 0.0;
    EXPECT_FALSE(ProjectToPlane(r.forward, v, x, y));
}

TEST(Projection, ScreenOffsetsTruncateBeforeTheFlip)
{
    struct Case {
        double x, y;
        bool flipX, flipY;
        QPoint expected;
    };
    // Chart height 601 around (400, 300): a plane unit is 300.5 pixels.
    const Case cases[] = {
        {0.5, 0.25, false, false, QPoint(550, 375)},    // 150.25 -> 150, 75.125 -> 75
        {0.5, 0.25, true, true, QPoint(250, 225)},      // mirrored about the centre
        {-0.001, 0.001, false, false, QPoint(400, 300)}, // -0.3 and 0.3 truncate to 0
        {-0.5, -0.25, true, false, QPoint(550, 225)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaneToChart(c.x, c.y, 400, 300, 601, c.flipX, c.flipY), c.expected);
}

TEST(CoordConversions, EclipticAndGalacticConversionsInvert)
{
    const double obliquity = TrueObliquity(2451545.0);
    for (double lon : {0.0, 45.0, 179.0, 270.0, 359.5}) {
        for (double lat : {-89.0, -30.0, 0.0, 12.5, 60.0}) {
            double ra = 0.0, dec = 0.0;
            EclipticToEquatorial(Deg(lon), Deg(lat), obliquity, ra, dec);
            double backLon = 0.0, backLat = 0.0;
            EquatorialToEcliptic(backLon, backLat, obliquity, ra, dec);
            EXPECT_LT(AngularDistance(backLon, backLat, Deg(lon), Deg(lat)), 1e-9) << lon << " " << lat;

            // A galactic point of date carried back through the same matrix.
            SRotation toDate;
            PrecessionMatrix(toDate, 2451545.0, 2469807.5);
            GalacticToEquatorialOfDate(toDate, Deg(lon), Deg(lat), ra, dec);
            EquatorialOfDateToGalactic(toDate, ra, dec, backLon, backLat);
            EXPECT_LT(AngularDistance(backLon, backLat, Deg(lon), Deg(lat)), 1e-9) << lon << " " << lat;
        }
    }
}

TEST(CoordConversions, PolesConvertWithoutDividingByZero)
{
    double ra = -1.0, dec = 0.0;
    // The north ecliptic pole: RA 18h, Dec 90 deg - obliquity.
    EclipticToEquatorial(0.0, kPi / 2.0, Deg(23.4), ra, dec);
    EXPECT_NEAR(ra, 1.5 * kPi, 1e-9);
    EXPECT_NEAR(dec, Deg(66.6), 1e-9);
    // The north galactic pole, at J2000.0.
    SRotation identity;
    GalacticToEquatorialOfDate(identity, 0.0, kPi / 2.0, ra, dec);
    EXPECT_NEAR(ra, Deg(192.85948), 1e-9);
    EXPECT_NEAR(dec, Deg(27.12825), 1e-9);
    EXPECT_TRUE(std::isfinite(ra) && std::isfinite(dec));
}

TEST(CoordConversions, GalacticFrameMeetsItsLandmarksAtAnyDate)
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
        GalacticToEquatorialOfDate(atJ2000, Deg(c.l), Deg(c.b), ra, dec);
        EXPECT_LT(AngularDistance(ra, dec, Deg(c.ra), Deg(c.dec)), Deg(0.001)) << c.l << " " << c.b;
        double ra2050 = 0.0, dec2050 = 0.0;
        GalacticToEquatorialOfDate(to2050, Deg(c.l), Deg(c.b), ra2050, dec2050);
        EXPECT_GT(AngularDistance(ra, dec, ra2050, dec2050), Deg(0.5)); // half a century of precession
        double l = 0.0, b = 0.0;
        EquatorialOfDateToGalactic(to2050, ra2050, dec2050, l, b);
        EXPECT_LT(AngularDistance(l, b, Deg(c.l), Deg(c.b)), 1e-10);
    }
}
