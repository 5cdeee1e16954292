#include "ChartTestSupport.h"

#include "Color.h"
#include "FinderCircleLayer.h"
#include "InkProbe.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(FinderCircles, RadiusFollowsTheMeanScale)
{
    struct Case {
        int degrees, minutes;
        double pixelsPerRadian;
        int radius;
    };
    for (const Case& c : {Case{2, 30, 1000.0, 21}, Case{0, 59, 3000.0, 25}, Case{90, 0, 100.0, 78},
                          Case{0, 0, 5000.0, 0}, Case{1, 0, 2000.0, 17}, Case{1, 0, 4000.0, 34}})
        EXPECT_EQ(FinderCircleRadius(c.degrees, c.minutes, c.pixelsPerRadian), c.radius)
            << c.degrees << "d" << c.minutes << "m at " << c.pixelsPerRadian;
}

// On a chart of 40 x 30 (diagonal 50) around (100, 100): radii 0, 20 and 49
// are drawn, 50 is left out. A zero diameter still marks the centre.
TEST(FinderCircles, LeftOutOnlyWhenReachingTheDiagonal)
{
    struct Case {
        int radius;
        bool drawn;
    };
    const QColor red(255, 0, 0);
    for (const Case& c : {Case{0, true}, Case{20, true}, Case{49, true}, Case{50, false}}) {
        SChartFixture f;
        f.doc.m_showFinderCircles = true;
        f.doc.m_finderCirclesCircle1Deg = f.doc.m_finderCirclesCircle2Deg = f.doc.m_finderCirclesCircle3Deg = 1;
        f.doc.m_finderCirclesCircle1Min = f.doc.m_finderCirclesCircle2Min = f.doc.m_finderCirclesCircle3Min = 0;
        f.doc.m_finderCirclesCircleColor[ColorSchemeScreen] = RGB(255, 0, 0);
        // 1 degree across: the scale that gives the wanted radius (plus a hair
        // against rounding).
        SLayerBench bench(f.doc);
        bench.geometry.m_pixelsPerRadian = (c.radius + 0.5) * 2.0 / Deg(1.0);
        bench.geometry.m_chartRect = QRect(0, 0, 40, 30);
        bench.geometry.m_chartCenterX = bench.geometry.m_chartCenterY = 100;
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            DrawFinderCircles(painter, bench.Context(painter));
        }
        // The ring straddles the pixel edge at the radius.
        const int r = c.radius;
        EXPECT_EQ(HasInk(image, 100 + r, 100, red) || HasInk(image, 99 + r, 100, red), c.drawn) << r;
        EXPECT_EQ(HasInk(image, 100, 100 - r, red) || HasInk(image, 100, 99 - r, red), c.drawn) << r;
        EXPECT_EQ(HasInk(image, 100, 100, red), r == 0) << "unfilled";
    }
}
