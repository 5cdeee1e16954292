#include "ChartTestSupport.h"

#include "Angles.h"
#include "Constants.h"
#include "CoordConversions.h"
#include "Nutation.h"
#include "Precession.h"

#include <gtest/gtest.h>

namespace {


} // namespace

TEST(HitTest, NearestWithinRadiusPlusTwo)
{
    SChartFixture f;
    f.Render(400, 300);
    f.view.m_starHits = {{7, 100, 100, 3}, {8, 110, 100, 3}, {9, 200, 200, 0}};
    f.view.m_starHitCount = 3;
    struct Case {
        int x, y;
        bool hit;
        int index;
    };
    const Case cases[] = {
        {103, 104, true, 7},  // exactly radius + 2 away
        {104, 104, false, 0}, // 5.66 away, beyond 5 (and 7.2 from the second)
        {105, 100, true, 8},  // equally far from both: the later entry wins
        {202, 200, true, 9},  // a star drawn with radius 0 is still hit within 2
        {300, 10, false, 0},
    };
    for (const Case& c : cases) {
        int type = -5, index = -5;
        EXPECT_EQ(f.view.HitTestStars(type, index, c.x, c.y), c.hit) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(type, ObjectStar);
            EXPECT_EQ(index, c.index);
        } else {
            EXPECT_EQ(type, -5); // untouched on a miss
        }
    }
    // Entries past the count are not searched.
    f.view.m_starHitCount = 1;
    int type = 0, index = 0;
    EXPECT_FALSE(f.view.HitTestStars(type, index, 110, 100));
}

TEST(HitTest, OtherListsAndMarkers)
{
    SChartFixture f;
    f.Render(400, 300);
    int type = 0, index = 0;
    // A deep-sky object is hit within its smaller semi-axis + 2.
    f.view.m_dsoHits = {{42, 50, 50, 12, 4}};
    f.view.m_dsoHitCount = 1;
    EXPECT_TRUE(f.view.HitTestDeepSky(type, index, 56, 50));
    EXPECT_EQ(type, ObjectDeepSky);
    EXPECT_EQ(index, 42);
    EXPECT_FALSE(f.view.HitTestDeepSky(type, index, 57, 50));
    // The draw list answers with each entry's own kind.
    f.view.m_solarHits[0] = {ObjectPlanetMoon, 14, 80, 80, 2, 5.2};
    f.view.m_solarHitCount = 1;
    EXPECT_TRUE(f.view.HitTestSolarSystem(type, index, 83, 81));
    EXPECT_EQ(type, ObjectPlanetMoon);
    EXPECT_EQ(index, 14);
    // A marker answers only while the last render drew it.
    f.view.m_antisolarHit[0] = {30, 30, 5};
    f.view.m_antisolarHitCount = 1;
    EXPECT_TRUE(f.view.HitTestAntisolarPoint(type, index, 36, 30));
    EXPECT_EQ(type, ObjectAntisolarPoint);
    EXPECT_EQ(index, 0);
    f.Render(400, 300); // the layer is not drawn: the list empties
    EXPECT_FALSE(f.view.HitTestAntisolarPoint(type, index, 30, 30));
    EXPECT_FALSE(f.view.HitTestEarthShadow(type, index, 30, 30));
}

TEST(HitTest, PointsReadBackWhatTheProjectionDrew)
{
    // On charts of both orientations and flips, and an odd height, the
    // inverse of a projected pixel is the direction drawn there, within a
    // pixel.
    SChartFixture f;
    f.doc.m_viewFov = Deg(60.0);
    f.doc.m_viewBelowHorizon = true;
    for (int orientation : {0, 1}) {
        for (bool flip : {false, true}) {
            f.doc.m_viewOrientation = orientation;
            f.doc.m_viewFlipX = flip;
            f.doc.m_viewFlipY = flip;
            f.view.m_equSpan.centerLon = Deg(80.0);
            f.view.m_equSpan.centerLat = Deg(10.0);
            f.view.m_horSpan.centerLon = Deg(200.0);
            f.view.m_horSpan.centerLat = Deg(30.0);
            f.Render(800, 601);
            const double pixel = Deg(60.0) / 601.0;
            double ra0 = 0.0, dec0 = 0.0;
            ASSERT_TRUE(f.view.PointToEquatorial(ra0, dec0, 400, 300));
            for (double dRa : {-10.0, 0.0, 15.0}) {
                for (double dDec : {-12.0, 0.0, 9.0}) {
                    const double ra = ra0 + Deg(dRa);
                    const double dec = dec0 + Deg(dDec);
                    QPoint p;
                    ASSERT_TRUE(f.view.ProjectToChart(ra, dec, f.view.m_chartCenterX, f.view.m_chartCenterY, 601, p));
                    double backRa = 0.0, backDec = 0.0;
                    ASSERT_TRUE(f.view.PointToEquatorial(backRa, backDec, p.x(), p.y()));
                    EXPECT_LT(AngularDistance(backRa, backDec, ra, dec), 1.5 * pixel)
                        << orientation << flip << dRa << dDec;
                    EXPECT_TRUE(f.view.IsPointOnSky(p.x(), p.y()));
                }
            }
        }
    }
}

TEST(HitTest, PointsOffTheSkyAndTheHorizon)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 1;
    f.doc.m_viewFov = Deg(300.0); // the chart reaches past the back-side limit
    f.Render(400, 300);
    double ra = 1.0, dec = 1.0;
    EXPECT_FALSE(f.view.IsPointOnSky(0, 0));
    EXPECT_FALSE(f.view.PointToEquatorial(ra, dec, 0, 0));
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(dec, 0.0);
    // The pointer reference answers even off the sky, at (0, 0).
    f.view.m_clickPoint = QPoint(0, 0);
    ra = dec = 1.0;
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectPointer, -1, ra, dec));
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(dec, 0.0);

    // With refraction on, the drawn horizon reads back as apparent altitude 0.
    f.doc.m_viewFov = Deg(90.0);
    f.doc.m_viewAtmRef = true;
    f.doc.m_weatherTemp = 10.0;
    f.doc.m_weatherPressure = 1010.0;
    f.view.m_horSpan.centerLon = Deg(180.0);
    f.view.m_horSpan.centerLat = Deg(10.0);
    f.Render(400, 300);
    QPoint p;
    ASSERT_TRUE(f.view.ProjectHorizontal(Deg(180.0), f.view.m_horizonAltitude, 200, 150, 300, p));
    double az = 0.0, alt = 0.0;
    ASSERT_TRUE(f.view.PointToHorizontal(az, alt, p.x(), p.y()));
    EXPECT_NEAR(alt, 0.0, Deg(90.0) / 300.0);
    EXPECT_NEAR(az, kPi, Deg(90.0) / 300.0);
}

TEST(HitTest, ObjectPositions)
{
    SChartFixture f;
    f.Render(400, 300);
    struct Case {
        int type;
        int index;
        bool found;
    };
    const Case refused[] = {
        {ObjectNone, 0, false}, {ObjectMoonShadow, 33, false}, {ObjectConstellation, 89, false}, {99, 0, false},
    };
    for (const Case& c : refused) {
        double ra = 1.0, dec = 1.0;
        EXPECT_EQ(f.view.GetObjectPosition(c.type, c.index, ra, dec), c.found) << c.type;
        EXPECT_EQ(ra, 0.0);
        EXPECT_EQ(dec, 0.0);
    }

    // Fixed points in the four systems reach the equator of date.
    double ra = 0.0, dec = 0.0;
    f.view.m_fixedEqu[0] = 1.25;
    f.view.m_fixedEqu[1] = -0.5;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedEquatorial, -1, ra, dec));
    EXPECT_EQ(ra, 1.25);
    EXPECT_EQ(dec, -0.5);

    // The north ecliptic pole: RA 18h, Dec 90 deg - obliquity.
    f.view.m_fixedEcl[1] = kPi / 2.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedEcliptic, -1, ra, dec));
    EXPECT_NEAR(ra, 1.5 * kPi, 1e-9);
    EXPECT_NEAR(dec, kPi / 2.0 - f.doc.m_obliquity, 1e-9);

    // A galactic point is precessed from J2000 to the date: carried back, it
    // converts to the same galactic place.
    f.SetTime(2469807.5); // 2050
    f.view.m_fixedGal[0] = Deg(30.0);
    f.view.m_fixedGal[1] = Deg(-10.0);
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedGalactic, -1, ra, dec));
    SRotation toJ2000;
    PrecessionMatrix(toJ2000, f.doc.m_jde, 2451545.0);
    double ra2000 = 0.0, dec2000 = 0.0, l = 0.0, b = 0.0;
    ApplyMatrixToRaDec(toJ2000, ra2000, dec2000, ra, dec);
    EquatorialToGalactic(l, b, ra2000, dec2000);
    EXPECT_NEAR(l, Deg(30.0), 1e-9);
    EXPECT_NEAR(b, Deg(-10.0), 1e-9);
    EXPECT_GT(AngularDistance(ra, dec, ra2000, dec2000), Deg(0.5)); // half a century of precession
    f.SetTime(2451545.0);
    f.Render(400, 300);

    // The zenith without refraction is at the place's latitude and the
    // local sidereal time.
    f.doc.m_viewAtmRef = false;
    f.view.m_fixedHor[0] = 0.3;
    f.view.m_fixedHor[1] = kPi / 2.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedHorizontal, -1, ra, dec));
    EXPECT_NEAR(dec, Deg(50.0), 1e-9);
    EXPECT_NEAR(AngleDifference(ra, f.doc.m_siderealTime), 0.0, 1e-9);
    // A point seen on the horizon lies below it, by the refraction there.
    f.doc.m_viewAtmRef = true;
    f.doc.m_weatherTemp = 10.0;
    f.doc.m_weatherPressure = 1010.0;
    f.view.m_fixedHor[1] = 0.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedHorizontal, -1, ra, dec));
    double az = 0.0, alt = 0.0;
    RotateDirection(f.view.m_equToHor, az, alt, ra, dec);
    EXPECT_NEAR(alt, f.view.ComputeHorizonAltitude(), 1e-9);
    EXPECT_NEAR(az, 0.3, 1e-9);
}
