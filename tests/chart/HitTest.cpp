#include "ChartTestSupport.h"
#include "HitTest.h"

#include "Angles.h"
#include "Constants.h"
#include "CoordinateConversions.h"
#include "Precession.h"

#include <gtest/gtest.h>

namespace {


} // namespace

TEST(HitTest, NearestWithinRadiusPlusTwo)
{
    SChartHits hits;
    hits.m_starHits.entries = {{7, 100, 100, 3}, {8, 110, 100, 3}, {9, 200, 200, 0}};
    hits.m_starHits.count = 3;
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
        EXPECT_EQ(FindStar(hits, QPoint(c.x, c.y), type, index), c.hit) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(type, ObjectStar);
            EXPECT_EQ(index, c.index);
        } else {
            EXPECT_EQ(type, -5); // untouched on a miss
        }
    }
    // Entries past the count are not searched.
    hits.m_starHits.count = 1;
    int type = 0, index = 0;
    EXPECT_FALSE(FindStar(hits, QPoint(110, 100), type, index));
}

TEST(HitTest, OtherListsAndMarkers)
{
    SChartHits hits;
    int type = 0, index = 0;
    // A deep-sky object is hit within its smaller semi-axis + 2.
    hits.m_dsoHits.entries = {{42, 50, 50, 12, 4}};
    hits.m_dsoHits.count = 1;
    EXPECT_TRUE(FindDeepSkyObject(hits, QPoint(56, 50), type, index));
    EXPECT_EQ(type, ObjectDeepSky);
    EXPECT_EQ(index, 42);
    EXPECT_FALSE(FindDeepSkyObject(hits, QPoint(57, 50), type, index));
    // The draw list answers with each entry's own kind.
    hits.m_solarHits.Allocate(1);
    hits.m_solarHits.Add({ObjectPlanetMoon, 14, 80, 80, 2, 5.2});
    EXPECT_TRUE(FindSolarSystemBody(hits, QPoint(83, 81), type, index));
    EXPECT_EQ(type, ObjectPlanetMoon);
    EXPECT_EQ(index, 14);
    hits.m_antisolarHit.Allocate(1);
    hits.m_antisolarHit.Add({30, 30, 5});
    EXPECT_TRUE(FindAntisolarPoint(hits, QPoint(36, 30), type, index));
    EXPECT_EQ(type, ObjectAntisolarPoint);
    EXPECT_EQ(index, 0);
    // A marker answers only while the last render drew it.
    SChartFixture f;
    f.Render(400, 300); // the layer is not drawn: the list is empty
    EXPECT_EQ(f.view.HitTestAntisolarPoint(30, 30).type, ObjectNone);
    EXPECT_EQ(f.view.HitTestEarthShadow(30, 30).type, ObjectNone);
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
            f.view.SetEquatorialCenter(Deg(80.0), Deg(10.0));
            f.view.SetHorizontalCenter(Deg(200.0), Deg(30.0));
            f.Render(800, 601);
            const double pixel = Deg(60.0) / 601.0;
            double ra0 = 0.0, dec0 = 0.0;
            ASSERT_TRUE(f.view.PointToEquatorial(ra0, dec0, 400, 300));
            for (double dRa : {-10.0, 0.0, 15.0}) {
                for (double dDec : {-12.0, 0.0, 9.0}) {
                    const double ra = ra0 + Deg(dRa);
                    const double dec = dec0 + Deg(dDec);
                    QPoint p;
                    ASSERT_TRUE(f.view.Projector().ToChart(ra, dec, p));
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
    f.view.Target().m_clickPoint = QPoint(0, 0);
    ra = dec = 1.0;
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectPointer, -1, ra, dec));
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(dec, 0.0);

    // With refraction on, the drawn horizon reads back as apparent altitude 0.
    f.doc.m_viewFov = Deg(90.0);
    f.doc.m_viewAtmRef = true;
    f.doc.m_weatherTemp = 10.0;
    f.doc.m_weatherPressure = 1010.0;
    f.view.SetHorizontalCenter(Deg(180.0), Deg(10.0));
    f.Render(400, 300);
    QPoint p;
    ASSERT_TRUE(f.view.Projector().HorizontalToChart(Deg(180.0), f.view.Geometry().m_horizonAltitude, p));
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
    f.view.Target().m_fixedEqu[0] = 1.25;
    f.view.Target().m_fixedEqu[1] = -0.5;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedEquatorial, -1, ra, dec));
    EXPECT_EQ(ra, 1.25);
    EXPECT_EQ(dec, -0.5);

    // The north ecliptic pole: RA 18h, Dec 90 deg - obliquity.
    f.view.Target().m_fixedEcl[1] = kPi / 2.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedEcliptic, -1, ra, dec));
    EXPECT_NEAR(ra, 1.5 * kPi, 1e-9);
    EXPECT_NEAR(dec, kPi / 2.0 - f.doc.m_obliquity, 1e-9);

    // A galactic point is precessed from J2000 to the date of the chart:
    // carried back, it converts to the same galactic place.
    f.SetTime(2469807.5); // 2050
    f.Render(400, 300);
    f.view.Target().m_fixedGal[0] = Deg(30.0);
    f.view.Target().m_fixedGal[1] = Deg(-10.0);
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
    f.view.Target().m_fixedHor[0] = 0.3;
    f.view.Target().m_fixedHor[1] = kPi / 2.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedHorizontal, -1, ra, dec));
    EXPECT_NEAR(dec, Deg(50.0), 1e-9);
    EXPECT_NEAR(AngleDifference(ra, f.doc.m_siderealTime), 0.0, 1e-9);
    // A point seen on the horizon lies below it, by the refraction there.
    f.doc.m_viewAtmRef = true;
    f.doc.m_weatherTemp = 10.0;
    f.doc.m_weatherPressure = 1010.0;
    f.view.Target().m_fixedHor[1] = 0.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectFixedHorizontal, -1, ra, dec));
    double az = 0.0, alt = 0.0;
    f.view.Projector().EquatorialToHorizontal(ra, dec, az, alt);
    EXPECT_NEAR(alt, f.view.ComputeHorizonAltitude(), 1e-9);
    EXPECT_NEAR(az, 0.3, 1e-9);
}
