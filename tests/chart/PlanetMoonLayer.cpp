#include "SolarTestSupport.h"

#include "PlanetMoonLayer.h"
#include "Satellite.h"

#include <QPainter>

#include <gtest/gtest.h>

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
        SDrawEntry entry{ObjectPlanetMoon, 14, 30, 30, 3, 5.0};
        DrawPlanetMoon(painter, f.view.LayerContext(painter), 5, moon, &fromSun, entry);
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
    SDrawEntry entry{ObjectMoonShadow, 32, 30, 30, 0, 4.0};
    DrawMoonShadow(painter, f.view.LayerContext(painter), fromSun, fromSun, entry);
    EXPECT_EQ(entry.radius, 1);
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
    io.m_numeral = std::string(1, 'I'); // assigning a one-letter literal trips a false -Wrestrict in GCC 12
    io.m_magnitude = 5.04;
    f.doc.m_planetsMoonLabelName = false;
    f.doc.m_planetsMoonLabelNum = true;
    f.doc.m_planetsMoonLabelMag = true;
    EXPECT_EQ(PlanetMoonLabelText(f.doc, io).toStdString(), "I, 5.0");
    f.doc.m_planetsMoonLabelNum = f.doc.m_planetsMoonLabelMag = false;
    EXPECT_EQ(PlanetMoonLabelText(f.doc, io).toStdString(), "");
}
