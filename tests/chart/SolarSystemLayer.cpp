#include "SolarTestSupport.h"

#include "Constants.h"
#include "Satellite.h"
#include "SolarSystemLayer.h"

#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

TEST(SolarSystemList, FarthestFirstWithJupitersMoonsAroundThePlanet)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(0.25));
    CenterOn(f, ObjectSolarSystem, 5);
    f.Render(400, 300);
    const COrbeluneView& v = f.view;
    ASSERT_GT(v.Hits().m_solarHits.count, 0);
    EXPECT_TRUE(std::is_sorted(v.Hits().m_solarHits.entries.begin(), v.Hits().m_solarHits.entries.begin() + v.Hits().m_solarHits.count,
                               CompareDrawEntriesByDistance));
    const int jupiter = FindEntry(v, ObjectSolarSystem, 5);
    ASSERT_GE(jupiter, 0);
    // Jupiter sits at the centre of the chart it was centred on.
    EXPECT_NEAR(v.Hits().m_solarHits[static_cast<std::size_t>(jupiter)].x, 200, 1);
    EXPECT_NEAR(v.Hits().m_solarHits[static_cast<std::size_t>(jupiter)].y, 150, 1);
    int moonsSeen = 0;
    for (int s = 14; s <= 17; ++s) {
        const int at = FindEntry(v, ObjectPlanetMoon, s);
        if (at < 0)
            continue;
        ++moonsSeen;
        // A moon beyond the planet is drawn before it, one in front after it.
        if (f.doc.m_jupiterMoons[0][s - 14].m_z > 0.0)
            EXPECT_LT(at, jupiter) << s;
        else
            EXPECT_GT(at, jupiter) << s;
    }
    EXPECT_GE(moonsSeen, 2);
    // A shadow is listed exactly while its moon, seen from the Sun, stands
    // in front of the disk, and then in front of everything of Jupiter's.
    for (int s = 32; s <= 35; ++s) {
        const SSatellite& fromSun = f.doc.m_jupiterMoons[1][s - 32];
        const int at = FindEntry(v, ObjectMoonShadow, s);
        EXPECT_EQ(at >= 0, fromSun.m_inDisk != 0 && fromSun.m_inFront != 0) << s;
        if (at >= 0) {
            EXPECT_GT(at, jupiter);
        }
    }

    // Above one degree no moon and no shadow is listed.
    f.doc.m_viewFov = Deg(1.01);
    f.Render(400, 300);
    for (int i = 0; i < v.Hits().m_solarHits.count; ++i)
        EXPECT_EQ(v.Hits().m_solarHits[static_cast<std::size_t>(i)].kind, ObjectSolarSystem);
    // Nothing shown, nothing listed.
    f.doc.m_showPlanets = false;
    f.Render(400, 300);
    EXPECT_EQ(v.Hits().m_solarHits.count, 0);
}
TEST(SolarSystemList, MagnitudeAndHorizonGates)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(120.0));
    CenterOn(f, ObjectSolarSystem, 0);
    QImage image(400, 300, QImage::Format_RGB32);
    f.view.RenderToImage(image);
    QPainter painter(&image);
    struct Case {
        int magMode;
        double magnitude;
        bool belowHorizon; // the whole disk below the horizon
        bool lookBelow;
        bool listed;
    };
    const Case cases[] = {
        {1, 8.0, false, false, true},  // at the limit passes
        {1, 8.01, false, false, false},
        {0, 30.0, false, false, true}, // mode 0 has no limit
        {0, -26.7, true, false, false},
        {0, -26.7, true, true, true},
    };
    f.doc.m_viewMagLim = 8.0;
    for (const Case& c : cases) {
        f.doc.m_planetsMagLimMode = c.magMode;
        f.doc.m_viewBelowHorizon = c.lookBelow;
        f.doc.m_sun.m_magnitude = c.magnitude;
        // A horizon at the zenith leaves every disk wholly below it.
        SChartGeometry geometry = f.view.Geometry();
        geometry.m_horizonAltitude = c.belowHorizon ? kHalfPi : -kHalfPi;
        const SChartContext rendered = f.view.LayerContext(painter);
        const SChartContext chart{rendered.doc,    rendered.projector,   geometry,
                                  rendered.schemes, rendered.starSprites, rendered.planetSprites};
        SHitList<SDrawEntry> list;
        list.Allocate(40);
        BuildSolarSystemDrawList(chart, list);
        bool listed = false;
        for (int i = 0; i < list.count; ++i)
            listed = listed || (list[i].kind == ObjectSolarSystem && list[i].index == 0);
        EXPECT_EQ(listed, c.listed) << c.magMode << " " << c.magnitude << " " << c.belowHorizon;
    }
}
TEST(SolarSystemPositions, BodiesAreFoundWhereTheyAreDrawn)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(0.5));
    f.doc.m_viewMagLim = 8.0;
    for (int s : {0, 3, 5}) {
        CenterOn(f, ObjectSolarSystem, s);
        const QImage image = f.Render(400, 300);
        double ra = 0.0, dec = 0.0;
        ASSERT_TRUE(f.view.GetObjectPosition(ObjectSolarSystem, s, ra, dec)) << s;
        SBodyPlace place;
        ASSERT_TRUE(GetBodyPlace(f.doc, s, place));
        EXPECT_EQ(ra, place.ra);
        EXPECT_EQ(dec, place.dec);
        const SObjectRef hit = f.view.HitTestSolarSystem(200, 150);
        ASSERT_NE(hit.type, ObjectNone) << s;
        EXPECT_EQ(hit.type, ObjectSolarSystem);
        EXPECT_EQ(hit.index, s);
        // Just beyond the drawn radius plus the slack nothing is hit.
        const int at = FindEntry(f.view, ObjectSolarSystem, s);
        ASSERT_GE(at, 0);
        const int reach = f.view.Hits().m_solarHits[static_cast<std::size_t>(at)].radius + 2;
        const SObjectRef beyond = f.view.HitTestSolarSystem(200, 150 - reach - 1);
        EXPECT_FALSE(beyond.type == ObjectSolarSystem && beyond.index == s)
            << s;
        EXPECT_NE(image.pixel(200, 150), image.pixel(2, 2)) << s;
    }
    double ra = 0.0, dec = 0.0;
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectPlanetMoon, 14, ra, dec));
    EXPECT_EQ(ra, f.doc.m_jupiterMoons[0][0].m_ra);
    EXPECT_EQ(dec, f.doc.m_jupiterMoons[0][0].m_dec);
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectPlanetMoon, 31, ra, dec));
    EXPECT_EQ(ra, f.doc.m_neptuneMoons[0].m_ra);
    for (auto [type, index] : {std::pair{ObjectSolarSystem, 10}, std::pair{ObjectSolarSystem, -1},
                               std::pair{ObjectPlanetMoon, 11}, std::pair{ObjectPlanetMoon, 32},
                               std::pair{ObjectMoonShadow, 32}}) {
        EXPECT_FALSE(f.view.GetObjectPosition(type, index, ra, dec)) << type << " " << index;
    }
}
TEST(SolarSystemRender, MoonAndPlanetLandOnTheirProjectedPixels)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(150.0));
    // On 2000 January 1 the Moon and Venus both fall on this wide chart.
    CenterOn(f, ObjectSolarSystem, 3);
    const QImage image = f.Render(400, 300);
    const QRgb sky = image.pixel(0, 0);
    for (int s : {3, 2}) {
        SBodyPlace place;
        ASSERT_TRUE(GetBodyPlace(f.doc, s, place));
        QPoint p;
        ASSERT_TRUE(f.view.Projector().EquatorialToChart(place.ra, place.dec, p)) << s;
        ASSERT_TRUE(QRect(0, 0, 400, 300).contains(p)) << s;
        EXPECT_NE(image.pixel(p), sky) << s;
        // The symbol is small: twenty pixels away lies the sky.
        EXPECT_EQ(image.pixel(std::clamp(p.x() + 20, 0, 399), p.y()), sky) << s;
        EXPECT_EQ(image.pixel(p.x(), std::clamp(p.y() - 20, 0, 299)), sky) << s;
    }
}
