#include "ChartTestSupport.h"

#include "Constants.h"
#include "PlanetLayer.h"
#include "PlanetMoonLayer.h"
#include "SaturnRings.h"
#include "SolarSystemLayer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A chart that shows only the solar system, without labels, ground or lines.
void PrepareSolarChart(SChartFixture& f, double fov)
{
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = fov;
    f.doc.m_viewMagLimMode = 1;
    f.doc.m_viewMagLim = 8.0;
    f.doc.m_viewBelowHorizon = true;
    f.doc.m_backgroundHorFill = false;
    f.doc.m_backgroundVary = false;
    f.doc.m_showStars = f.doc.m_showDsos = f.doc.m_showMilkyWay = false;
    f.doc.m_showAsteroids = f.doc.m_showComets = false;
    f.doc.m_constelsBoundaries = f.doc.m_constelsFigures = f.doc.m_constelsLabels = false;
    f.doc.m_asterismsFigures = f.doc.m_asterismsLabels = false;
    f.doc.m_linesEquGrid = f.doc.m_linesCelEqu = f.doc.m_linesHorGrid = f.doc.m_linesHor = false;
    f.doc.m_linesEclGrid = f.doc.m_linesEcl = f.doc.m_linesGalGrid = f.doc.m_linesGalEqu = false;
    f.doc.m_showPlanets = true;
    f.doc.m_planetsSun = f.doc.m_planetsMercury = f.doc.m_planetsVenus = f.doc.m_planetsMoon = true;
    f.doc.m_planetsMars = f.doc.m_planetsJupiter = f.doc.m_planetsSaturn = f.doc.m_planetsUranus = true;
    f.doc.m_planetsNeptune = f.doc.m_planetsPluto = true;
    f.doc.m_planetsMagLimMode = 0;
    f.doc.m_planetsSymbolMode = 0;
    f.doc.m_planetsLabels = false;
}

void CenterOn(SChartFixture& f, int type, int index)
{
    f.view.m_target = {type, index};
    f.view.m_centerPending = true;
}

int FindEntry(const COrbeluneView& view, int kind, int index)
{
    for (int i = 0; i < view.m_solarHitCount; ++i) {
        if (view.m_solarHits[static_cast<std::size_t>(i)].kind == kind
            && view.m_solarHits[static_cast<std::size_t>(i)].index == index)
            return i;
    }
    return -1;
}

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect r(points.front(), points.front());
    for (const QPoint& p : points)
        r = r.united(QRect(p, p));
    return r;
}

} // namespace

TEST(SolarSystemList, FarthestFirstWithJupitersMoonsAroundThePlanet)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(0.25));
    CenterOn(f, ObjectSolarSystem, 5);
    f.Render(400, 300);
    const COrbeluneView& v = f.view;
    ASSERT_GT(v.m_solarHitCount, 0);
    EXPECT_TRUE(std::is_sorted(v.m_solarHits.begin(), v.m_solarHits.begin() + v.m_solarHitCount,
                               CompareDrawEntriesByDistance));
    const int jupiter = FindEntry(v, ObjectSolarSystem, 5);
    ASSERT_GE(jupiter, 0);
    // Jupiter sits at the centre of the chart it was centred on.
    EXPECT_NEAR(v.m_solarHits[static_cast<std::size_t>(jupiter)].x, 200, 1);
    EXPECT_NEAR(v.m_solarHits[static_cast<std::size_t>(jupiter)].y, 150, 1);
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
    for (int i = 0; i < v.m_solarHitCount; ++i)
        EXPECT_EQ(v.m_solarHits[static_cast<std::size_t>(i)].kind, ObjectSolarSystem);
    // Nothing shown, nothing listed.
    f.doc.m_showPlanets = false;
    f.Render(400, 300);
    EXPECT_EQ(v.m_solarHitCount, 0);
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
        f.view.m_horizonAltitude = c.belowHorizon ? kHalfPi : -kHalfPi;
        f.view.BuildSolarSystemDrawList(painter, 200, 150, QRect(0, 0, 400, 300));
        EXPECT_EQ(FindEntry(f.view, ObjectSolarSystem, 0) >= 0, c.listed)
            << c.magMode << " " << c.magnitude << " " << c.belowHorizon;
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
        int type = 0, index = -1;
        ASSERT_TRUE(f.view.HitTestSolarSystem(type, index, 200, 150)) << s;
        // The nearest entry under the centre is the body (a moon may sit on it).
        if (type == ObjectSolarSystem) {
            EXPECT_EQ(index, s);
        }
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
        ASSERT_TRUE(f.view.ProjectEquatorial(place.ra, place.dec, 200, 150, 300, p)) << s;
        ASSERT_TRUE(QRect(0, 0, 400, 300).contains(p)) << s;
        EXPECT_NE(image.pixel(p), sky) << s;
        // The symbol is small: twenty pixels away lies the sky.
        EXPECT_EQ(image.pixel(std::clamp(p.x() + 20, 0, 399), p.y()), sky) << s;
        EXPECT_EQ(image.pixel(p.x(), std::clamp(p.y() - 20, 0, 299)), sky) << s;
    }
}

TEST(PlanetDisk, PhaseAndBrightLimbSide)
{
    const QRgb dark = qRgb(200, 0, 0);
    const QRgb lit = qRgb(255, 255, 255);
    struct Case {
        double percent;
        double limb; // position angle of the bright limb
        bool flipX;
        QRgb east, west, north, south; // 8 pixels from the centre
    };
    const Case cases[] = {
        {50.0, kHalfPi, false, lit, dark, 0, 0},        // east is left on an unflipped chart
        {50.0, 3.0 * kHalfPi, false, dark, lit, 0, 0},
        {50.0, 0.0, false, 0, 0, lit, dark},            // north is up
        {50.0, kHalfPi, true, dark, lit, 0, 0},         // the flip mirrors the disk
        {25.0, kHalfPi, false, lit, dark, dark, dark},  // crescent: only the limb side
        {100.0, 1.0, false, lit, lit, lit, lit},
        {0.0, 1.0, false, dark, dark, dark, dark},
    };
    for (const Case& c : cases) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        CCircDisk disk(12);
        disk.m_litColor = RGB(255, 255, 255);
        disk.m_darkColor = RGB(200, 0, 0);
        disk.Draw(painter, c.flipX, false, 20, 20, c.percent, c.limb, 0.0, 0.0);
        painter.end();
        const QRgb seen[4] = {image.pixel(12, 20), image.pixel(28, 20), image.pixel(20, 12), image.pixel(20, 28)};
        const QRgb want[4] = {c.east, c.west, c.north, c.south};
        for (int i = 0; i < 4; ++i) {
            if (want[i] != 0) {
                EXPECT_EQ(seen[i], want[i]) << c.percent << " " << c.limb << " side " << i;
            }
        }
    }
    // At the quarter the terminator is a straight line through the centre.
    CCircDisk half(10);
    half.ComputePolygons(false, false, 0, 0, 50.0, kHalfPi, 0.0);
    for (const QPoint& p : half.LitPolygon())
        EXPECT_LE(p.x(), 0);
    for (const QPoint& p : half.DarkPolygon())
        EXPECT_GE(p.x(), 0);
}

TEST(PlanetDisk, SizesAndFlattening)
{
    // Size classes use the chart's limit but never beyond 12.
    EXPECT_EQ(PlanetSizeClass(15.0, 12.0), 0);
    EXPECT_EQ(PlanetSizeClass(6.0, -2.5), 9);
    EXPECT_EQ(PlanetSizeClass(6.0, -9.0), 11);
    EXPECT_EQ(PlanetMagnitudeRadius(5, false, 0.0), 5);
    // Paper: from 0.25 mm to 2.75 mm in eleven steps, at 10 pixels per mm.
    EXPECT_EQ(PlanetMagnitudeRadius(0, true, 10.0), 3);
    EXPECT_EQ(PlanetMagnitudeRadius(11, true, 10.0), 28);
    // Jupiter seen equator-on shows its full flattening, pole-on none; at or
    // below the threshold it stays round.
    EXPECT_EQ(PlanetPolarRadius(5, 100, 7, kHalfPi), 93);
    EXPECT_EQ(PlanetPolarRadius(5, 100, 7, 0.0), 100);
    EXPECT_EQ(PlanetPolarRadius(5, 7, 7, kHalfPi), 7);
    EXPECT_EQ(PlanetPolarRadius(4, 100, 7, kHalfPi), 100);
}

TEST(SaturnRings, EllipseAxesForTheTilt)
{
    struct Case {
        double tilt;   // sine of the Earth's latitude above the ring plane
        double pole;   // position angle of the ring axis
        bool farHalf;
        QRect bounds;  // of the outer edge's half band, about the centre
    };
    // Globe radius 10, outer edge at twice the globe: a 20-unit semi-major
    // axis. Offsets are rounded by adding one half and cutting toward zero,
    // so -20 lands on -19.
    const Case cases[] = {
        {0.5, 0.0, true, QRect(QPoint(-19, -9), QPoint(20, 0))},
        {0.5, 0.0, false, QRect(QPoint(-19, 0), QPoint(20, 10))},
        {-0.5, 0.0, true, QRect(QPoint(-19, 0), QPoint(20, 10))},    // south face: far half below
        {0.5, kHalfPi, true, QRect(QPoint(-9, -19), QPoint(0, 20))}, // axis turned a quarter
        {0.0, 0.0, true, QRect(QPoint(-19, 0), QPoint(20, 0))},      // edge-on: a line
    };
    for (const Case& c : cases) {
        SRingShape ring;
        ring.m_flattening = c.tilt;
        ring.m_scale = 2.0;
        ring.m_sinPole = std::sin(c.pole);
        ring.m_cosPole = std::cos(c.pole);
        ring.m_globeRadius = 10;
        ring.BuildHalfBand(c.farHalf, false, false, 0, 0, 1.0, 0.5);
        ASSERT_EQ(ring.m_polygon.size(), 74u);
        EXPECT_EQ(Bounds(ring.m_polygon), c.bounds) << c.tilt << " " << c.pole << " " << c.farHalf;
    }
    // Both flips mirror the band about the centre.
    SRingShape ring;
    ring.m_flattening = 0.5;
    ring.m_scale = 2.0;
    ring.m_globeRadius = 10;
    ring.BuildHalfBand(true, true, true, 100, 100, 1.0, 0.5);
    EXPECT_EQ(Bounds(ring.m_polygon), QRect(QPoint(80, 100), QPoint(119, 109)));
}

TEST(PlanetMoons, HiddenDimmedOrDrawn)
{
    SChartFixture f;
    PrepareSolarChart(f, Deg(0.5));
    f.Render(60, 60);
    f.doc.m_planetsPlanetMoonColor[ColorSchemeScreen] = RGB(200, 100, 50);
    struct Case {
        int inDisk, behind;          // seen from the Earth
        int sunInDisk, sunBehind;    // seen from the Sun
        bool jupiterShown;
        QRgb expected;               // at the moon's centre; 0: not drawn
    };
    const Case cases[] = {
        {1, 1, 0, 0, true, 0},                   // behind the disk: hidden
        {0, 1, 0, 0, true, qRgb(200, 100, 50)},  // behind but beside the disk
        {1, 0, 0, 0, true, qRgb(200, 100, 50)},  // in front of the disk
        {0, 0, 1, 1, true, qRgb(100, 50, 25)},   // in Jupiter's shadow: half bright
        {0, 0, 0, 0, false, 0},                  // Jupiter hidden
    };
    for (const Case& c : cases) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        f.doc.m_planetsJupiter = c.jupiterShown;
        SSatellite moon;
        moon.m_inDisk = c.inDisk;
        moon.m_behind = c.behind;
        moon.m_inFront = 1 - c.behind;
        SSatellite fromSun = moon;
        fromSun.m_inDisk = c.sunInDisk;
        fromSun.m_behind = c.sunBehind;
        f.view.m_solarHits[0] = {ObjectPlanetMoon, 14, 30, 30, 3, 5.0};
        f.view.m_solarHitCount = 1;
        f.view.DrawPlanetMoon(painter, 5, moon, &fromSun, 0);
        painter.end();
        EXPECT_EQ(image.pixel(30, 30), c.expected == 0 ? qRgb(0, 0, 0) : c.expected)
            << c.inDisk << c.behind << c.sunInDisk << c.sunBehind << c.jupiterShown;
    }
    // A shadow has at least the smallest radius, written back for the hit tests.
    QImage image(60, 60, QImage::Format_RGB32);
    QPainter painter(&image);
    f.doc.m_planetsJupiter = true;
    SSatellite fromSun;
    fromSun.m_inDisk = fromSun.m_inFront = 1;
    f.view.m_solarHits[0] = {ObjectMoonShadow, 32, 30, 30, 0, 4.0};
    f.view.DrawMoonShadow(painter, fromSun, fromSun, 0);
    EXPECT_EQ(f.view.m_solarHits[0].radius, 1);
}

TEST(PlanetLabels, PartsAndSeparators)
{
    SChartFixture f;
    SPlanet planet;
    planet.m_name = "Jupiter";
    planet.m_magnitude = -2.34;
    planet.m_distance = 4.56781;
    SMoon moon;
    moon.m_distanceEarthRadii = 384400.0 / 6378.137;
    moon.m_magnitude = -12.5;
    struct Case {
        bool name, mag, dist;
        int measure;
        const SPlanet* planet;
        const SMoon* moon;
        const char* text;
    };
    const Case cases[] = {
        {false, true, true, 0, &planet, nullptr, "-2.3, 4.5678 AU"},
        {true, false, false, 0, &planet, nullptr, "Jupiter"},
        {false, false, false, 0, &planet, nullptr, ""},
        {true, true, true, 0, nullptr, &moon, "Moon, -12.50, 384,400 km"},
        {false, false, true, 1, nullptr, &moon, "238,855 mi"},
    };
    for (const Case& c : cases) {
        f.doc.m_planetsLabelName = c.name;
        f.doc.m_planetsLabelMag = c.mag;
        f.doc.m_planetsLabelDist = c.dist;
        f.doc.m_prefsMeasureFormat = c.measure;
        EXPECT_EQ(PlanetLabelText(f.doc, nullptr, c.moon, c.planet).toStdString(), c.text);
    }
    SSatellite io;
    io.m_name = "Io";
    io.m_numeral = "I";
    io.m_magnitude = 5.04;
    f.doc.m_planetsMoonLabelName = false;
    f.doc.m_planetsMoonLabelNum = true;
    f.doc.m_planetsMoonLabelMag = true;
    EXPECT_EQ(PlanetMoonLabelText(f.doc, io).toStdString(), "I, 5.0");
    f.doc.m_planetsMoonLabelNum = f.doc.m_planetsMoonLabelMag = false;
    EXPECT_EQ(PlanetMoonLabelText(f.doc, io).toStdString(), "");
}

TEST(PlanetImages, TintedByBodyAndDrawnInImageMode)
{
    SChartFixture f;
    f.doc.m_planetsJupiterColor[ColorSchemeScreen] = RGB(10, 200, 30);
    f.doc.m_planetsJupiterColor[ColorSchemeNightVision] = RGB(120, 0, 0);
    CPlanetSpriteSet set;
    set.BuildScreenSprites(f.doc);
    set.BuildNightSprites(f.doc);
    struct Case {
        bool night;
        int size;
        QRgb core;
    };
    const Case cases[] = {{false, 11, qRgb(10, 200, 30)}, {true, 11, qRgb(120, 0, 0)}, {false, 2, qRgb(10, 200, 30)}};
    for (const Case& c : cases) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        set.DrawSprite(painter, 20, 20, 5, c.size, c.night);
        painter.end();
        const int half = kStarImageSide[static_cast<std::size_t>(c.size)] / 2;
        EXPECT_EQ(image.pixel(20, 20), c.core) << c.night << " " << c.size;
        EXPECT_EQ(image.pixel(20 - half - 1, 20), qRgb(0, 0, 0)) << c.size;
        EXPECT_EQ(image.pixel(20 + half + 1, 20), qRgb(0, 0, 0)) << c.size;
    }
    // Out of range draws nothing.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    set.DrawSprite(painter, 5, 5, 12, 3, false);
    set.DrawSprite(painter, 5, 5, 0, 12, false);
    painter.end();
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));

    // Image mode on a wide chart (the view builds its images at its first
    // initial update): the hit radius is half the image's side.
    f.view.OnInitialUpdate();
    PrepareSolarChart(f, Deg(60.0));
    f.doc.m_planetsSymbolMode = 2;
    CenterOn(f, ObjectSolarSystem, 5);
    const QImage chart = f.Render(400, 300);
    const int at = FindEntry(f.view, ObjectSolarSystem, 5);
    ASSERT_GE(at, 0);
    const SDrawEntry& e = f.view.m_solarHits[static_cast<std::size_t>(at)];
    const int size = PlanetSizeClass(f.doc.m_viewMagLim, f.doc.GetPlanet(5)->m_magnitude);
    EXPECT_EQ(e.radius, kStarImageSide[static_cast<std::size_t>(size)] / 2);
    EXPECT_EQ(chart.pixel(e.x, e.y), QColor(ToQColor(f.doc.m_planetsJupiterColor[ColorSchemeScreen])).rgb());
}
