#include "PlanetLayer.h"

#include "Constants.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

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
