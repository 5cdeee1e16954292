#include "ChartTestSupport.h"

#include "Color.h"
#include "CompassRoseLayer.h"
#include "InkProbe.h"
#include "Constants.h"
#include "LogFont.h"
#include "QtFont.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>

TEST(CompassRose, SizesAndPlacesFromTheLetterExtent)
{
    // An "E" of 9 x 16 pixels.
    const SCompassRoseSizes s = CompassRoseSizes(9, 16);
    EXPECT_EQ(s.cardinalLength, 32);
    EXPECT_EQ(s.cardinalHalfWidth, 8);
    EXPECT_EQ(s.ordinalOffset, 20);
    EXPECT_EQ(s.ordinalHalfWidth, 5);
    EXPECT_EQ(s.radius, 25);
    EXPECT_EQ(s.gapX, 12);
    EXPECT_EQ(s.gapY, 10);

    struct Case {
        int position;
        QPoint centre;
    };
    const QRect chart(0, 0, 400, 300);
    for (const Case& c : {Case{0, {59, 56}}, Case{1, {341, 56}}, Case{2, {200, 150}}, Case{3, {59, 244}},
                          Case{4, {341, 244}}, Case{5, {0, 0}}, Case{-1, {0, 0}}})
        EXPECT_EQ(CompassRoseCentre(c.position, chart, 200, 150, 9, 16), c.centre) << c.position;
    // Below a printed title box of 40: the placement rectangle moves down.
    EXPECT_EQ(CompassRoseCentre(0, chart.translated(0, 40), 200, 150, 9, 16), QPoint(59, 96));
}

TEST(CompassRose, TurnsAndMirrorsWithTheChart)
{
    // "N" is 32 + 10 above the centre and "E" 32 + 12 left of it when north is up.
    struct Case {
        double theta;
        bool flipX, flipY;
        QPoint north, east;
    };
    for (const Case& c : {Case{0.0, false, false, {0, -42}, {-44, 0}}, Case{kHalfPi, false, false, {-42, 0}, {0, 44}},
                          Case{kHalfPi, true, false, {42, 0}, {0, 44}}, Case{0.0, false, true, {0, 42}, {-44, 0}},
                          Case{kPi, true, true, {0, -42}, {-44, 0}}}) {
        const double s = std::sin(c.theta), co = std::cos(c.theta);
        EXPECT_EQ(CompassRoseOffset(0.0, -42.0, s, co, c.flipX, c.flipY), c.north) << c.theta;
        EXPECT_EQ(CompassRoseOffset(-44.0, 0.0, s, co, c.flipX, c.flipY), c.east) << c.theta;
    }
}

// A rendered rose: the cardinal arrows at its centre, "N" towards north.
TEST(CompassRose, DrawnWithNorthUpOnAnEquatorialChart)
{
    const QColor cardinal(255, 0, 0), ordinal(0, 255, 0), label(0, 0, 255);
    struct Case {
        int position;
        bool flipY;
    };
    for (const Case& c : {Case{2, false}, Case{2, true}, Case{4, false}}) {
        SChartFixture f;
        COrbeluneDoc& d = f.doc;
        d.m_viewOrientation = 0;
        d.m_viewFov = Deg(30.0);
        d.m_viewFlipX = false;
        d.m_viewFlipY = c.flipY;
        d.m_backgroundHorFill = false;
        HideAllLines(d);
        d.m_showCompassRose = true;
        d.m_compassRosePosition = c.position;
        d.m_compassRoseCardinalArrowColor[ColorSchemeScreen] = RGB(255, 0, 0);
        d.m_compassRoseOrdinalArrowColor[ColorSchemeScreen] = RGB(0, 255, 0);
        d.m_compassRoseLabelColor[ColorSchemeScreen] = RGB(0, 0, 255);
        f.view.SetEquatorialCenter(Deg(100.0), 0.0); // north straight up (down when flipped)
        const QImage image = f.Render(400, 300);

        const QFontMetrics metrics(ToQFont(d.m_compassRoseLabelFont[0], image.logicalDpiY()), &image);
        const int ew = metrics.horizontalAdvance(QStringLiteral("E"));
        const int eh = metrics.height();
        const SCompassRoseSizes s = CompassRoseSizes(ew, eh);
        const QPoint centre = CompassRoseCentre(c.position, QRect(0, 0, 400, 300), 200, 150, ew, eh);
        EXPECT_TRUE(HasInk(image, centre.x(), centre.y(), cardinal));
        // Half way along the north arrow, and along the north-east one.
        EXPECT_TRUE(HasInk(image, centre.x(), centre.y() - s.cardinalLength / 2, cardinal));
        const int o = s.ordinalOffset / 2;
        EXPECT_TRUE(HasInk(image, centre.x() - o, centre.y() - o, ordinal)); // east is left
        // The letters stand on the north-south axis, "N" towards north; the
        // flip moves the anchors, so both sides carry a letter.
        const int north = c.flipY ? 1 : -1;
        const QPoint anchor(centre.x(), centre.y() + north * (s.cardinalLength + s.gapY));
        int ink = 0, opposite = 0;
        for (int y = -eh / 2; y <= eh / 2; ++y) {
            for (int x = -ew; x <= ew; ++x) {
                ink += HasInk(image, anchor.x() + x, anchor.y() + y, label) ? 1 : 0;
                opposite += HasInk(image, anchor.x() + x, 2 * centre.y() - anchor.y() + y, label) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 5) << c.position << c.flipY;
        EXPECT_GT(opposite, 5) << "S"; // and the "S" opposite it
    }
}
