#include "ChartTestSupport.h"

#include "Color.h"
#include "Constants.h"
#include "InkProbe.h"
#include "QtColor.h"
#include "ReferencePointLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr COLORREF kLineColor = RGB(255, 0, 0);
constexpr COLORREF kLabelColor = RGB(0, 255, 0);
constexpr COLORREF kCompassColor = RGB(0, 0, 255);

// A chart with nothing but the lines switched on by the caller, on black.
void PrepareLinesOnly(SChartFixture& f, int orientation, double centerLon, double centerLat, double fov)
{
    COrbeluneDoc& d = f.doc;
    d.m_viewOrientation = orientation;
    d.m_viewFov = fov;
    d.m_viewFlipX = d.m_viewFlipY = false;
    d.m_backgroundHorFill = false;
    d.m_backgroundVary = false;
    for (COLORREF* c : {d.m_backgroundNightColor, d.m_backgroundDayColor})
        c[ColorSchemeScreen] = RGB(0, 0, 0);
    HideAllLines(d);
    d.m_linesCompassPoints = d.m_linesLabels = false;
    d.m_linesLabelColorMode = 0;
    d.m_showFinderCircles = d.m_showCompassRose = false;
    d.m_planetsAntisolarPoint = d.m_planetsEarthShadow = false;
    d.m_showStars = d.m_showDsos = d.m_showPlanets = d.m_showAsteroids = d.m_showComets = false;
    d.m_showMeteorShowers = d.m_showMilkyWay = false;
    for (COLORREF* c : {d.m_linesCelEquColor, d.m_linesHorColor, d.m_linesEclColor, d.m_linesGalEquColor})
        c[ColorSchemeScreen] = kLineColor;
    d.m_linesLabelColor[ColorSchemeScreen] = kLabelColor;
    d.m_linesCompassPointColor[ColorSchemeScreen] = kCompassColor;
    if (orientation == 0)
        f.view.SetEquatorialCenter(centerLon, centerLat);
    else
        f.view.SetHorizontalCenter(centerLon, centerLat);
}

bool Is(const QImage& image, int x, int y, COLORREF color)
{
    return HasInk(image, x, y, ToQColor(color));
}

// The number of pixels of a colour in a rectangle.
int CountInk(const QImage& image, const QRect& area, COLORREF color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += Is(image, x, y, color) ? 1 : 0;
    return n;
}

// A cross of half-length 5 at p: the ends of its horizontal arm are inked, one
// pixel further out is not.
void ExpectCross(const QImage& image, QPoint p)
{
    EXPECT_TRUE(Is(image, p.x() - 5, p.y(), kLineColor)) << p.x() << "," << p.y();
    EXPECT_TRUE(Is(image, p.x() + 5, p.y(), kLineColor)) << p.x() << "," << p.y();
    EXPECT_FALSE(Is(image, p.x() - 7, p.y(), kLineColor)) << p.x() << "," << p.y();
    EXPECT_FALSE(Is(image, p.x() + 7, p.y(), kLineColor)) << p.x() << "," << p.y();
}

} // namespace

// Each system's points land where the chart's projection puts them: the
// celestial pole, the zenith, and the north ecliptic pole at right ascension
// 18h and declination 90 deg minus the obliquity of date.
TEST(ReferencePoints, CrossesWhereTheProjectionPutsThem)
{
    struct Case {
        int orientation;
        bool COrbeluneDoc::*line;
        double centerLon, centerLat, fov;
        double ra, dec; // of the point on an equatorial chart
    };
    const double eclipticPoleDec = kHalfPi - SChartFixture().doc.m_obliquity;
    for (const Case& c : {Case{0, &COrbeluneDoc::m_linesCelEqu, Deg(40.0), Deg(80.0), Deg(30.0), 0.0, Deg(90.0)},
                          Case{1, &COrbeluneDoc::m_linesHor, Deg(180.0), Deg(90.0), Deg(30.0), 0.0, 0.0},
                          Case{0, &COrbeluneDoc::m_linesEcl, Deg(250.0), Deg(60.0), Deg(40.0), Deg(270.0),
                               eclipticPoleDec}}) {
        SChartFixture f;
        PrepareLinesOnly(f, c.orientation, c.centerLon, c.centerLat, c.fov);
        f.doc.m_viewBelowHorizon = true;
        f.doc.*c.line = true;
        const QImage image = f.Render(400, 300);
        QPoint p;
        if (c.orientation == 1)
            p = QPoint(200, 150); // the zenith at the centre of a chart centred on it
        else
            ASSERT_TRUE(f.view.Projector().ToChart(c.ra, c.dec, p));
        ASSERT_TRUE(QRect(20, 20, 360, 260).contains(p)) << p.x() << "," << p.y();
        // The great circle is far away, so the cross stands alone.
        ExpectCross(image, p);
    }
}

TEST(ReferencePoints, NamesFollowTheLabelSetting)
{
    struct Case {
        bool labels;
        int colorMode;
        COLORREF textColor;
        bool inked;
    };
    for (const Case& c : {Case{false, 0, kLabelColor, false}, Case{true, 0, kLabelColor, true},
                          Case{true, 1, kLineColor, true}}) {
        SChartFixture f;
        // Only the grid shown: the points come with any line of their system.
        PrepareLinesOnly(f, 0, Deg(40.0), Deg(80.0), Deg(30.0));
        f.doc.m_linesEquGrid = true;
        f.doc.m_linesEquGridColor[ColorSchemeScreen] = RGB(40, 40, 40);
        f.doc.m_linesLabels = c.labels;
        f.doc.m_linesLabelColorMode = c.colorMode;
        const QImage image = f.Render(400, 300);
        QPoint p;
        ASSERT_TRUE(f.view.Projector().ToChart(0.0, Deg(90.0), p));
        ExpectCross(image, p);
        // "North celestial pole" right of the cross, centred on it vertically.
        const int right = CountInk(image, QRect(p.x() + 8, p.y() - 6, 60, 12), c.textColor);
        const int above = CountInk(image, QRect(p.x() + 8, p.y() - 30, 60, 14), c.textColor);
        EXPECT_EQ(right > 10, c.inked) << c.labels << c.colorMode;
        EXPECT_EQ(above, 0);
    }
}

TEST(ReferencePoints, BelowTheHorizonOnlyWhenTheChartLooksThere)
{
    for (bool below : {false, true}) {
        SChartFixture f;
        // Looking due south from latitude 50: the south celestial pole is 50
        // degrees below the horizon.
        PrepareLinesOnly(f, 1, kPi, Deg(-30.0), Deg(60.0));
        f.doc.m_viewBelowHorizon = below;
        f.doc.m_linesCelEqu = true;
        const QImage image = f.Render(400, 300);
        QPoint p;
        ASSERT_TRUE(f.view.Projector().EquatorialToChart(0.0, Deg(-90.0), p));
        EXPECT_EQ(Is(image, p.x() + 5, p.y(), kLineColor), below);
    }
}

TEST(CompassPoints, LetterOffsetBelowTheHorizonPoint)
{
    // Label font 16 high, compass font 20 high, cross 5: 10 + 13 + 5 = 28.
    struct Case {
        double down;
        bool flipX, flipY;
        QPoint offset;
    };
    for (const Case& c : {Case{0.0, false, false, {0, 28}}, Case{0.0, false, true, {0, -28}},
                          Case{kHalfPi, false, false, {28, 0}}, Case{kHalfPi, true, false, {-28, 0}},
                          Case{Deg(45.0), false, false, {19, 19}}})
        EXPECT_EQ(CompassLetterOffset(c.down, 16, 20, 5, c.flipX, c.flipY), c.offset) << c.down;
}

TEST(CompassPoints, CentredBelowTheHorizon)
{
    struct Case {
        bool refraction;
        bool labels;
        int colorMode;
        COLORREF color;
        bool equatorial;
    };
    // On an equatorial chart centred on the same point the letter is offset
    // as on the horizontal one.
    for (const Case& c : {Case{false, false, 0, kCompassColor, false}, Case{true, false, 0, kCompassColor, false},
                          Case{false, true, 1, kLineColor, false}, Case{true, false, 0, kCompassColor, true}}) {
        SChartFixture f;
        PrepareLinesOnly(f, 1, Deg(180.0), 0.0, Deg(90.0));
        f.doc.m_linesCompassPoints = true;
        f.doc.m_linesLabels = c.labels;
        f.doc.m_linesLabelColorMode = c.colorMode;
        f.doc.m_viewAtmRef = c.refraction;
        f.doc.m_weatherTemp = 10.0;
        f.doc.m_weatherPressure = 1010.0;
        if (c.equatorial) {
            f.Render(400, 300); // settle the equatorial centre on the same spot
            f.doc.m_viewOrientation = 0;
        }
        const QImage image = f.Render(400, 300);
        // "S" at azimuth 180 on the horizon, which crosses the chart centre.
        QPoint p;
        ASSERT_TRUE(f.view.Projector().HorizontalToChart(kPi, f.view.Geometry().m_horizonAltitude, p));
        QRect ink;
        for (int y = 100; y < 250; ++y)
            for (int x = 150; x < 250; ++x)
                if (Is(image, x, y, c.color))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.refraction << c.equatorial;
        EXPECT_GT(ink.top(), p.y() + 5);
        EXPECT_NEAR(ink.center().x(), p.x(), 2);
    }
}
