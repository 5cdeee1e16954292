/*
 * Tests for the chart's background and one line layer: each test sets fields on the fixture's
 * document, renders through the view, then asks the view's projector where a point lands and reads
 * the pixels around it. The ground tests check that the fill sits below the projected horizon,
 * with and without refraction and on horizontal and equatorial charts. The sky-colour tests call
 * InterpolateColor and VaryingSkyColor directly, and last check that the view's sky colour follows
 * the night-vision switch.
 */
#include "ChartTestSupport.h"

#include "BackgroundLayer.h"
#include "Constants.h"
#include "InterpolateColor.h"

#include <gtest/gtest.h>

namespace {

// Colours the pixels are compared with; PrepareGroundChart sets no colours, so these must match
// the screen sky and ground colours of the fixture's document as built.
const QColor kSky(0, 0, 0);
const QColor kGround(0x33, 0x33, 0x33);

// A horizontal chart with only the sky and the ground.
void PrepareGroundChart(SChartFixture& f, double centerAz, double centerAlt, double fov)
{
    f.doc.m_viewOrientation = 1;
    f.doc.m_viewFov = fov;
    f.doc.m_backgroundHorFill = true;
    // With the varying sky off the background is one fixed colour, so pixels can be compared with
    // kSky exactly.
    f.doc.m_backgroundVary = false;
    HideAllLines(f.doc);
    f.view.SetHorizontalCenter(centerAz, centerAlt);
}

QColor Pixel(const QImage& image, int x, int y)
{
    // QColor built from a QRgb is made opaque, so equality with kSky or kGround tests the red,
    // green and blue values only.
    return QColor(image.pixel(x, y));
}

} // namespace

TEST(RenderChart, GroundLiesBelowTheProjectedHorizon)
{
    for (bool refraction : {false, true}) {
        for (int orientation : {1, 0}) {
            SChartFixture f;
            PrepareGroundChart(f, Deg(180.0), Deg(10.0), Deg(90.0));
            // Only the equatorial pass is mirrored, so a flip cannot hide a wrong side of the
            // horizon on that chart.
            f.doc.m_viewFlipX = orientation == 0; // a mirrored equatorial chart too
            f.doc.m_viewAtmRef = refraction;
            f.doc.m_weatherTemp = 10.0;
            f.doc.m_weatherPressure = 1010.0;
            if (orientation == 0) {
                // The first render, still horizontal, centres the view on azimuth 180, altitude
                // 10; switching orientation afterwards keeps that sky point at the centre.
                f.Render(400, 300); // settle the equatorial centre on the same spot
                f.doc.m_viewOrientation = 0;
            }
            const QImage image = f.Render(400, 300);
            const double h0 = f.view.Geometry().m_horizonAltitude;
            // With refraction the horizon is at −34.479 arcminutes; dividing pi by 10800 turns one
            // arcminute into radians, so the expected altitude is about −0.01003.
            EXPECT_NEAR(h0, refraction ? -34.479 * kPi / 10800.0 : 0.0, 1e-6);
            for (double az : {150.0, 180.0, 215.0}) {
                QPoint p;
                ASSERT_TRUE(f.view.Projector().HorizontalToChart(Deg(az), h0, p));
                // The 5-pixel margin top and bottom keeps the samples 3 pixels above and below
                // inside the 300-pixel image.
                ASSERT_TRUE(QRect(0, 5, 400, 290).contains(p)) << az;
                // Up is the zenith side on both charts here.
                EXPECT_EQ(Pixel(image, p.x(), p.y() - 3), kSky) << az << refraction << orientation;
                EXPECT_EQ(Pixel(image, p.x(), p.y() + 3), kGround) << az << refraction << orientation;
            }
        }
    }
}

TEST(RenderChart, GroundAroundInsideOrNowhere)
{
    struct Case {
        double centerAlt;
        double fov;
        QColor centre;
        QColor corner;
    };
    // Altitudes and fields are in degrees here; Deg converts them when the chart is prepared.
    const Case cases[] = {
        {90.0, 180.0, kSky, kGround},     // the zenith chart: the horizon is a circle, ground outside
        {-90.0, 120.0, kGround, kGround}, // wholly below
        {60.0, 20.0, kSky, kSky},         // wholly above
        {-60.0, 20.0, kGround, kGround},
    };
    for (const Case& c : cases) {
        SChartFixture f;
        PrepareGroundChart(f, Deg(0.0), Deg(c.centerAlt), Deg(c.fov));
        const QImage image = f.Render(400, 300);
        EXPECT_EQ(Pixel(image, 200, 150), c.centre) << c.centerAlt;
        for (QPoint corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 299), QPoint(399, 299)})
            EXPECT_EQ(Pixel(image, corner.x(), corner.y()), c.corner) << c.centerAlt;
    }
    // On the zenith chart the horizon circle is half the chart height across:
    // 180 deg of field over 300 pixels.
    SChartFixture f;
    PrepareGroundChart(f, 0.0, Deg(90.0), Deg(180.0));
    const QImage image = f.Render(400, 300);
    // At 300 pixels for 180 degrees the horizon, 90 degrees from the centre, has a radius of 150
    // pixels: 147 is 3 pixels inside it, 153 is 3 pixels outside.
    EXPECT_EQ(Pixel(image, 200, 150 - 147), kSky);
    EXPECT_EQ(Pixel(image, 200, 150 + 147), kSky);
    EXPECT_EQ(Pixel(image, 200 + 153, 150), kGround);
    EXPECT_EQ(Pixel(image, 200 - 153, 150), kGround);
}

TEST(RenderChart, CelestialEquatorIsDrawnWhereItProjects)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = Deg(60.0);
    f.doc.m_viewBelowHorizon = true;
    f.doc.m_backgroundHorFill = false;
    f.doc.m_linesEquGrid = false;
    f.doc.m_linesCelEqu = true;
    f.doc.m_linesLabels = false;
    f.doc.m_linesHorGrid = f.doc.m_linesHor = f.doc.m_linesEclGrid = f.doc.m_linesEcl = false;
    f.doc.m_linesGalGrid = f.doc.m_linesGalEqu = false;
    // The centre lies 5.4 degrees south of the equator, so the line crosses the chart near the
    // middle at all three sampled right ascensions.
    f.view.SetEquatorialCenter(Deg(83.8), Deg(-5.4));
    const QImage image = f.Render(400, 300);
    for (double ra : {70.0, 83.8, 95.0}) {
        QPoint p;
        ASSERT_TRUE(f.view.Projector().ToChart(Deg(ra), 0.0, p));
        EXPECT_NE(Pixel(image, p.x(), p.y()), kSky) << ra;
        // Sky 6 pixels away on either side shows the line is thin and passes through the projected
        // point.
        EXPECT_EQ(Pixel(image, p.x(), p.y() + 6), kSky) << ra;
        EXPECT_EQ(Pixel(image, p.x(), p.y() - 6), kSky) << ra;
    }
}

TEST(SkyColor, InterpolateInWholeSteps)
{
    struct Case {
        COLORREF from, to;
        double t, total;
        COLORREF expected;
    };
    // The expected values fit a step from the first colour cut toward zero: 0 + 127.5 gives 127,
    // while 255 − 127.5 gives 128.
    const Case cases[] = {
        {RGB(0, 0, 0), RGB(0, 0, 255), 0.5, 1.0, RGB(0, 0, 127)},
        {RGB(0, 0, 255), RGB(0, 0, 0), 0.5, 1.0, RGB(0, 0, 128)},
        {RGB(10, 20, 30), RGB(10, 20, 30), 0.3, 1.0, RGB(10, 20, 30)},
        {RGB(0, 0, 0), RGB(100, 50, 200), 1.0, 1.0, RGB(100, 50, 200)},
        {RGB(0, 0, 0), RGB(100, 50, 200), 0.0, 1.0, RGB(0, 0, 0)},
        {RGB(0, 0, 0), RGB(200, 100, 0), 0.25, 1.0, RGB(50, 25, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InterpolateColor(c.from, c.to, c.t, c.total), c.expected) << c.t;
}

TEST(SkyColor, FollowsTheSunAndMoon)
{
    const COLORREF night = RGB(0, 0, 0);
    const COLORREF day = RGB(0, 0, 255);
    const double s = Deg(0.25);
    struct Case {
        const char* what;
        SSkyLight light;
        COLORREF expected;
    };
    const Case cases[] = {
        {"limb up", {-s + 1e-6, s, -1.0, 600.0, 50.0}, day},
        {"twilight half way", {-s - (Deg(18.0) - s) / 2.0, s, -1.0, 600.0, 50.0}, RGB(0, 0, 128)},
        {"night", {Deg(-18.0), s, -1.0, 600.0, 50.0}, night},
        {"total eclipse", {Deg(30.0), s, Deg(30.0), 0.0, 0.0}, RGB(0, 0, 128)},
        {"10' apart: no darkening", {Deg(30.0), s, Deg(30.0), 10.0, 0.0}, day},
        {"full Moon up at night", {Deg(-30.0), s, Deg(20.0), 600.0, 100.0}, RGB(0, 0, 63)},
        {"new Moon up at night", {Deg(-30.0), s, Deg(20.0), 600.0, 0.0}, night},
        {"full Moon down", {Deg(-30.0), s, Deg(-1.0), 600.0, 100.0}, night},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VaryingSkyColor(night, day, c.light), c.expected) << c.what;
}

TEST(SkyColor, FixedNightColourAndPaper)
{
    SChartFixture f;
    f.doc.m_backgroundVary = false;
    f.doc.m_backgroundHorFill = false;
    f.doc.m_backgroundNightColor[ColorSchemeScreen] = RGB(1, 2, 3);
    f.doc.m_backgroundNightColor[ColorSchemeNightVision] = RGB(9, 0, 0);
    f.Render(50, 40);
    EXPECT_EQ(f.view.SkyColor(), RGB(1, 2, 3));
    // Switching to night vision takes the sky from the night-vision entry, and with the ground
    // fill off the corner pixel shows that colour.
    f.view.SetNightVision(true);
    const QImage image = f.Render(50, 40);
    EXPECT_EQ(f.view.SkyColor(), RGB(9, 0, 0));
    EXPECT_EQ(Pixel(image, 0, 0), QColor(9, 0, 0));
}
