#include "ChartTestSupport.h"

#include "Constants.h"
#include "EarthShadow.h"
#include "MarkerLayers.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A chart of 400 x 300 locked on a marker (or any other target).
struct SMarkerChart : SChartFixture {
    explicit SMarkerChart(int targetType)
    {
        doc.m_viewFov = Deg(20.0);
        doc.m_viewBelowHorizon = true;
        view.Target().m_target = {targetType, 0};
        view.Target().m_locked = true;
    }
};

} // namespace

TEST(MarkerLayers, AntisolarPointOppositeTheSun)
{
    SMarkerChart f(ObjectAntisolarPoint);
    f.doc.m_planetsAntisolarPoint = true;
    f.Render(400, 300);
    double ra = 0.0, dec = 0.0;
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectAntisolarPoint, 0, ra, dec));
    EXPECT_DOUBLE_EQ(ra, f.doc.m_sun.m_topocentricRa + kPi); // not reduced
    EXPECT_DOUBLE_EQ(dec, -f.doc.m_sun.m_topocentricDec);

    ASSERT_EQ(f.view.Hits().m_antisolarHit.count, 1);
    const SMarkerHitEntry e = f.view.Hits().m_antisolarHit[0];
    EXPECT_NEAR(e.x, 200, 1);
    EXPECT_NEAR(e.y, 150, 1);
    EXPECT_EQ(e.radius, 7);
    EXPECT_EQ(f.view.HitTestAntisolarPoint(e.x - 9, e.y).type, ObjectAntisolarPoint);
    EXPECT_EQ(f.view.HitTestAntisolarPoint(e.x - 10, e.y).type, ObjectNone);

    // The ticks run from 3 to 7 pixels off the centre, the centre stays empty.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    SHitList<SMarkerHitEntry> hit;
    hit.Allocate(1);
    hit.Add({20, 20, 7});
    {
        QPainter painter(&image);
        DrawAntisolarPoint(painter, f.view.LayerContext(painter), hit);
    }
    const QRgb black = QColor(Qt::black).rgb();
    struct Probe {
        int x, y;
        bool ink;
    };
    for (const Probe& p : {Probe{20, 20, false}, Probe{22, 20, false}, Probe{23, 20, true}, Probe{27, 20, true},
                           Probe{28, 20, false}, Probe{20, 13, true}, Probe{20, 27, true}, Probe{13, 20, true},
                           Probe{23, 23, false}})
        EXPECT_EQ(image.pixel(p.x, p.y) != black, p.ink) << p.x << "," << p.y;
}

TEST(MarkerLayers, HiddenOrBelowTheHorizonLeavesNoEntry)
{
    struct Case {
        bool shown;
        bool belowHorizon;
        int count;
    };
    // At noon the antisolar point lies well below the horizon.
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SMarkerChart f(ObjectAntisolarPoint);
        f.doc.m_planetsAntisolarPoint = c.shown;
        f.doc.m_planetsEarthShadow = c.shown;
        f.doc.m_viewBelowHorizon = c.belowHorizon;
        f.Render(400, 300);
        EXPECT_EQ(f.view.Hits().m_antisolarHit.count, c.count) << c.shown << c.belowHorizon;
        EXPECT_EQ(f.view.HitTestAntisolarPoint(200, 150).type != ObjectNone, c.count == 1);
    }
}

TEST(MarkerLayers, EarthShadowRadiiAndCentre)
{
    // A Moon of 0.009 radians at 2000 pixels per radian is 9 pixels in radius;
    // the penumbra about 1.28 and the umbra about 0.74 Earth radii, each 3.67
    // Moon radii.
    const double jde = 2451564.7;
    const SEarthShadow shadow = EarthShadowElements(jde);
    const SShadowRadii radii = EarthShadowRadii(jde, 0.009, 2000.0);
    EXPECT_EQ(radii.penumbra, static_cast<int>(9.0 * shadow.penumbra * 6378137.0 / 1738000.0));
    EXPECT_EQ(radii.umbra, static_cast<int>(9.0 * shadow.umbra * 6378137.0 / 1738000.0));
    EXPECT_NEAR(radii.penumbra, 42, 1);
    EXPECT_NEAR(radii.umbra, 24, 1);

    double ra = 0.0, dec = 0.0;
    EarthShadowCenter(1.0, 0.3, 4.2, -0.25, 4.19, -0.26, ra, dec);
    EXPECT_NEAR(ra, 1.0 + kPi - 0.01, 1e-12);
    EXPECT_NEAR(dec, -0.3 - 0.01, 1e-12);

    // On the chart: the hit entry carries the penumbra's radius in pixels.
    SMarkerChart f(ObjectEarthShadow);
    f.doc.m_planetsEarthShadow = true;
    f.Render(400, 300);
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectEarthShadow, 0, ra, dec));
    ASSERT_EQ(f.view.Hits().m_earthShadowHit.count, 1);
    const SMarkerHitEntry e = f.view.Hits().m_earthShadowHit[0];
    EXPECT_NEAR(e.x, 200, 1);
    EXPECT_NEAR(e.y, 150, 1);
    const SShadowRadii onChart = EarthShadowRadii(f.doc.m_jde, f.doc.m_moon.m_diameter, f.view.Geometry().m_pixelsPerRadian);
    EXPECT_EQ(e.radius, onChart.penumbra);
    EXPECT_GT(onChart.penumbra, onChart.umbra);
    EXPECT_GT(onChart.umbra, 5);
    EXPECT_EQ(f.view.HitTestEarthShadow(e.x + e.radius + 2, e.y).type, ObjectEarthShadow);
    EXPECT_EQ(f.view.HitTestEarthShadow(e.x + e.radius + 3, e.y).type, ObjectNone);
}

TEST(MarkerLayers, MarkInvertsAndTwiceRemoves)
{
    SMarkerChart f(ObjectFixedEquatorial);
    f.view.Target().m_fixedEqu[0] = 1.0;
    f.view.Target().m_fixedEqu[1] = -1.2; // below the horizon: marked all the same
    f.doc.m_viewBelowHorizon = false;
    f.Render(400, 300);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    const QImage before = image.copy();
    {
        QPainter painter(&image);
        DrawMark(painter, f.view.LayerContext(painter), 1.0, -1.2);
    }
    EXPECT_EQ(image.pixel(216, 150), qRgb(245, 235, 225));
    EXPECT_EQ(image.pixel(200, 134), qRgb(245, 235, 225));
    EXPECT_EQ(image.pixel(217, 150), before.pixel(217, 150));
    {
        QPainter painter(&image);
        DrawMark(painter, f.view.LayerContext(painter), 1.0, -1.2);
    }
    EXPECT_EQ(image, before);
}
