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

// The list ordered from the last list's order: whatever that order was, and
// whichever bodies came and went, the result is the list sorted farthest
// first, as a sort of it from scratch gives it.
TEST(SolarSystemList, OrderedFromTheLastOrderAsASortWouldOrderIt)
{
    // Distances of each body at a frame: a + b t, all different at every frame.
    const auto distanceAt = [](int index, int frame) {
        return 1.0 + 0.001 * ((index * 7919) % 4001) + 1.0e-4 * ((index * 104729) % 97 - 48) * frame
            + 1.0e-9 * index;
    };
    struct Case {
        const char* what;
        int bodies;
        int frames;
        int leaveEvery;    // a body is left out of a frame when (index + frame) % leaveEvery == 0; 0 never
        bool reverseFirst; // the second frame has the first frame's order turned round
    };
    const Case cases[] = {
        {"steady", 500, 6, 0, false},
        {"bodies come and go", 500, 6, 7, false},
        {"everything swaps", 500, 3, 0, true},
        {"one body", 1, 3, 0, false},
    };
    for (const Case& c : cases) {
        SDrawListOrder order;
        SHitList<SDrawEntry> list;
        list.Allocate(c.bodies + 36);
        for (int frame = 0; frame < c.frames; ++frame) {
            list.count = 0;
            // The fixed bodies first, then the minor bodies by index, as the
            // layers list them.
            for (int s = 0; s < 10; ++s)
                list.Add({ObjectSolarSystem, s, s, 0, 3, 0.5 + 3.0 * s + 0.01 * frame});
            for (int i = 0; i < c.bodies; ++i) {
                if (c.leaveEvery > 0 && (i + frame) % c.leaveEvery == 0)
                    continue;
                const double d = c.reverseFirst && frame == 1 ? 10.0 - distanceAt(i, 0) : distanceAt(i, frame);
                list.Add({i % 3 == 0 ? ObjectComet : ObjectAsteroid, i, i, 1, 2, d});
            }
            std::vector<SDrawEntry> expected(list.entries.begin(), list.entries.begin() + list.count);
            std::sort(expected.begin(), expected.end(),
                      [](const SDrawEntry& a, const SDrawEntry& b) { return a.distance > b.distance; });
            SortDrawList(list, &order);
            ASSERT_EQ(list.count, static_cast<int>(expected.size())) << c.what;
            for (int i = 0; i < list.count; ++i) {
                ASSERT_EQ(list[i].kind, expected[static_cast<std::size_t>(i)].kind) << c.what << " " << frame << " " << i;
                ASSERT_EQ(list[i].index, expected[static_cast<std::size_t>(i)].index) << c.what << " " << frame << " " << i;
                ASSERT_EQ(list[i].distance, expected[static_cast<std::size_t>(i)].distance) << c.what;
            }
        }
    }
}

// Charts drawn one after the other as time runs: every list keeps the moons
// that stand behind Jupiter before it and those in front after it, also once
// a moon has passed from one side to the other since the last chart.
TEST(SolarSystemList, MoonsChangeSidesOfJupiterBetweenCharts)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(0.25));
    const double start = 2451545.0;
    int sidesChanged = 0;
    bool wasBehind[4] = {};
    for (int step = 0; step <= 16; ++step) {
        f.SetTime(start + step * 0.125);
        CenterOn(f, ObjectSolarSystem, 5);
        f.Render(400, 300);
        const COrbeluneView& v = f.view;
        ASSERT_TRUE(std::is_sorted(v.Hits().m_solarHits.entries.begin(),
                                   v.Hits().m_solarHits.entries.begin() + v.Hits().m_solarHits.count,
                                   CompareDrawEntriesByDistance))
            << step;
        const int jupiter = FindEntry(v, ObjectSolarSystem, 5);
        ASSERT_GE(jupiter, 0);
        for (int s = 14; s <= 17; ++s) {
            const int at = FindEntry(v, ObjectPlanetMoon, s);
            if (at < 0)
                continue;
            const bool behind = f.doc.m_jupiterMoons[0][s - 14].m_z > 0.0;
            if (behind)
                EXPECT_LT(at, jupiter) << step << " " << s;
            else
                EXPECT_GT(at, jupiter) << step << " " << s;
            if (step > 0 && behind != wasBehind[s - 14])
                ++sidesChanged;
            wasBehind[s - 14] = behind;
        }
    }
    // Io alone goes round in 1.8 days.
    EXPECT_GE(sidesChanged, 2);
}
