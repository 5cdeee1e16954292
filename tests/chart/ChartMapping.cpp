#include "ChartTestSupport.h"

#include "Angles.h"
#include "Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kArcmin = kPi / 10800.0;

} // namespace

TEST(ChartSpan, PoleOnTheChartOpensTheWholeCircle)
{
    // Centred at +50 deg with a field of 100 deg the north pole is on the
    // chart: all of right ascension, in 2h steps, 14 lines.
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = Deg(100.0);
    f.view.SetEquatorialCenter(Deg(30.0), Deg(50.0));
    f.Render(800, 600);
    EXPECT_DOUBLE_EQ(f.view.Geometry().m_equSpan.lonSpan, 2.0 * kPi);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.lonStep, kPi / 6.0, 1e-15);
    EXPECT_EQ(f.view.Geometry().m_equSpan.lonCount, 14);
    EXPECT_NEAR(f.view.Geometry().m_verticalSpan, Deg(100.0), 1e-9);

    // A narrow field away from the pole keeps its own span: D / cos(dec).
    f.doc.m_viewFov = Deg(10.0);
    f.view.SetEquatorialCenter(f.view.Geometry().m_equSpan.centerLon, Deg(-25.0));
    f.Render(800, 600);
    const double diagonal = f.view.Geometry().m_diagonalSpan;
    EXPECT_NEAR(diagonal, Deg(10.0) * 1000.0 / 600.0, 1e-9);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.lonSpan, diagonal / std::cos(Deg(-25.0)), 1e-9);
    // 16.7 deg of declination hold 3 deg five times; the first line lies on
    // the side of zero.
    EXPECT_NEAR(f.view.Geometry().m_equSpan.latStep, Deg(3.0), 1e-12);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.firstLat, Deg(-24.0), 1e-12);
}

TEST(ChartSpan, FirstLineOfANegativeCentreLiesTowardZero)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = Deg(30.0); // diagonal 50 deg: 10 deg parallels
    f.view.SetEquatorialCenter(f.view.Geometry().m_equSpan.centerLon, Deg(-25.0));
    f.Render(800, 600);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.latStep, Deg(10.0), 1e-12);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.firstLat, Deg(-20.0), 1e-12);
}

TEST(ChartSpan, FieldWiderThanHalfTheSky)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 1;
    f.doc.m_viewFov = Deg(200.0);
    f.Render(800, 600);
    EXPECT_NEAR(f.view.Geometry().m_verticalSpan, Deg(160.0), 1e-9);
    EXPECT_LE(f.view.Geometry().m_diagonalSpan, kPi);
    EXPECT_NEAR(f.view.Geometry().m_pixelsPerRadian, 600.0 / Deg(160.0), 1e-9);
}

TEST(ChartSpan, AltitudeLinesFollowTheApparentCentre)
{
    // A true centre altitude just below 20 deg is seen above it: with
    // refraction the first altitude line moves up one step.
    SChartFixture f;
    f.doc.m_viewOrientation = 1;
    f.doc.m_viewFov = Deg(20.0); // diagonal 33 deg: 10 deg altitude lines
    f.doc.m_weatherTemp = 10.0;
    f.doc.m_weatherPressure = 1010.0;
    f.view.SetHorizontalCenter(f.view.Geometry().m_horSpan.centerLon, Deg(19.99));
    f.doc.m_viewAtmRef = false;
    f.Render(800, 600);
    EXPECT_NEAR(f.view.Geometry().m_horSpan.firstLat, Deg(10.0), 1e-12);
    f.doc.m_viewAtmRef = true;
    f.Render(800, 600);
    EXPECT_NEAR(f.view.Geometry().m_horSpan.firstLat, Deg(20.0), 1e-12);
}

TEST(ChartView, AutomaticMagnitudeLimit)
{
    struct Case {
        double fovDeg;
        double limit;
    };
    const Case cases[] = {
        {100.0, 5.5}, {10.0, 9.5}, {1.0, 13.5}, {30.0, 7.591}, {50.0, 6.704}, {200.0, 5.0}, {1.0 / 3600.0, 27.725},
    };
    SChartFixture f;
    for (const Case& c : cases) {
        f.doc.m_viewMagLimMode = 0;
        f.doc.m_viewFov = Deg(c.fovDeg);
        f.Render(64, 48);
        EXPECT_NEAR(f.doc.m_viewMagLim, c.limit, 1e-9) << c.fovDeg;
    }
    // The user's limit stays in manual mode.
    f.doc.m_viewMagLimMode = 1;
    f.doc.m_viewMagLim = 3.25;
    f.Render(64, 48);
    EXPECT_EQ(f.doc.m_viewMagLim, 3.25);
}

TEST(ChartView, HorizonAltitudeFollowsTheWeather)
{
    struct Case {
        bool refraction;
        double temp;
        int tempUnits;
        double pressure;
        int pressureUnits;
        double arcmin;
    };
    const Case cases[] = {
        {false, 10.0, 0, 1010.0, 0, 0.0},
        {true, 10.0, 0, 1010.0, 0, -34.479},
        {true, 15.0, 0, 1010.0, 0, -34.479 * 283.0 / 288.0},
        {true, 50.0, 1, 1010.0 / 33.8653, 1, -34.479}, // 50 F is 10 C
        {true, -10.0, 0, 1030.0, 0, -34.479 * 283.0 / 263.0 * 1030.0 / 1010.0},
    };
    SChartFixture f;
    for (const Case& c : cases) {
        f.doc.m_viewAtmRef = c.refraction;
        f.doc.m_weatherTemp = c.temp;
        f.doc.m_weatherTempUnits = c.tempUnits;
        f.doc.m_weatherPressure = c.pressure;
        f.doc.m_weatherPressureUnits = c.pressureUnits;
        EXPECT_NEAR(f.view.ComputeHorizonAltitude() / kArcmin, c.arcmin, 0.002) << c.temp;
    }
}

TEST(ChartView, CentreFollowsTheChartsOwnFrame)
{
    // An equatorial chart keeps its RA and Dec while time runs; a horizontal
    // chart keeps its azimuth and altitude.
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.view.SetEquatorialCenter(Deg(83.8), Deg(-5.4));
    f.Render(200, 100);
    const double az = f.view.Geometry().m_horSpan.centerLon;
    f.SetTime(2451545.0 + 0.1);
    f.Render(200, 100);
    EXPECT_DOUBLE_EQ(f.view.Geometry().m_equSpan.centerLon, Deg(83.8));
    EXPECT_DOUBLE_EQ(f.view.Geometry().m_equSpan.centerLat, Deg(-5.4));
    EXPECT_GT(std::fabs(AngleDifference(az, f.view.Geometry().m_horSpan.centerLon)), Deg(10.0));

    f.doc.m_viewOrientation = 1;
    f.view.SetHorizontalCenter(Deg(120.0), Deg(30.0));
    f.Render(200, 100);
    const double ra = f.view.Geometry().m_equSpan.centerLon;
    f.SetTime(2451545.0 + 0.2);
    f.Render(200, 100);
    EXPECT_DOUBLE_EQ(f.view.Geometry().m_horSpan.centerLon, Deg(120.0));
    EXPECT_DOUBLE_EQ(f.view.Geometry().m_horSpan.centerLat, Deg(30.0));
    EXPECT_GT(std::fabs(AngleDifference(ra, f.view.Geometry().m_equSpan.centerLon)), Deg(10.0));
}

TEST(ChartView, PendingCentreMovesOnceAndALockPullsBack)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.view.Target().m_target = {ObjectFixedEquatorial, -1};
    f.view.Target().m_fixedEqu[0] = Deg(10.0);
    f.view.Target().m_fixedEqu[1] = Deg(20.0);
    f.view.Target().m_centerPending = true;
    f.Render(200, 100);
    EXPECT_FALSE(f.view.Target().m_centerPending);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(10.0), 1e-12);
    // Panning afterwards stays.
    f.view.SetEquatorialCenter(Deg(40.0), f.view.Geometry().m_equSpan.centerLat);
    f.Render(200, 100);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(40.0), 1e-12);
    // A lock pulls back at every render.
    f.view.Target().m_locked = true;
    f.Render(200, 100);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(10.0), 1e-12);
    f.view.SetEquatorialCenter(Deg(40.0), f.view.Geometry().m_equSpan.centerLat);
    f.Render(200, 100);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(10.0), 1e-12);
    // A target without a position leaves the centre and clears the request.
    f.view.Target().m_locked = false;
    f.view.Target().m_target = {ObjectMoonShadow, 33};
    f.view.Target().m_centerPending = true;
    f.Render(200, 100);
    EXPECT_FALSE(f.view.Target().m_centerPending);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(10.0), 1e-12);
}
