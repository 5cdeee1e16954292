#include "SolarTestSupport.h"

#include "PlanetImages.h"
#include "PlanetLayer.h"
#include "QtColor.h"

#include <QPainter>

#include <gtest/gtest.h>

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
    const SDrawEntry& e = f.view.Hits().m_solarHits[static_cast<std::size_t>(at)];
    const int size = PlanetSizeClass(f.doc.m_viewMagLim, f.doc.GetPlanet(5)->m_magnitude);
    EXPECT_EQ(e.radius, kStarImageSide[static_cast<std::size_t>(size)] / 2);
    EXPECT_EQ(chart.pixel(e.x, e.y), QColor(ToQColor(f.doc.m_planetsJupiterColor[ColorSchemeScreen])).rgb());
}
