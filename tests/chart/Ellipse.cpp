#include "ChartTestSupport.h"

#include "ClippedLine.h"
#include "Constants.h"
#include "Ellipse.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>


TEST(Ellipse, PointCountFollowsTheLargerAxis)
{
    struct Case {
        int a, b, perQuadrant;
    };
    const Case cases[] = {{40, 20, 32}, {5, 3, 5}, {3, 7, 7}, {0, 0, 0}};
    for (const Case& c : cases) {
        CEllipse e(c.a, c.b);
        EXPECT_EQ(e.m_pointsPerQuadrant, c.perQuadrant);
        EXPECT_EQ(e.m_pointCount, 4 * c.perQuadrant);
    }
}

TEST(Ellipse, TurnsRoundsAndFlips)
{
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    struct Case {
        double positionAngle;
        bool flipX, flipY;
        QPoint first, quarter;
    };
    const Case cases[] = {
        {0.0, false, false, QPoint(105, 100), QPoint(100, 110)},
        {kPi / 2.0, false, false, QPoint(100, 96), QPoint(110, 100)}, // -5 + 0.5 truncates to -4
        {0.0, true, false, QPoint(95, 100), QPoint(100, 110)},
        {0.0, false, true, QPoint(105, 100), QPoint(100, 90)},
    };
    for (const Case& c : cases) {
        CEllipse e(10, 5);
        e.Draw(painter, 100, 100, c.positionAngle, 0.0, c.flipX, c.flipY);
        const int n = e.m_pointCount;
        EXPECT_EQ(e.Points()[0], c.first);
        EXPECT_EQ(e.Points()[n / 4], c.quarter);
    }
    // The north angle turns the whole figure the same way.
    CEllipse e(10, 5);
    e.Draw(painter, 100, 100, 0.0, kPi / 2.0, false, false);
    EXPECT_EQ(e.Points()[e.m_pointCount / 4], QPoint(110, 100));
}

TEST(Ellipse, PointsFollowTheRuleForEveryCountAngleAndFlip)
{
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    // One point per quadrant, a few, a galaxy's smallest symbol (7 and 3),
    // just below the cap, the cap itself and far beyond it; each axis the
    // larger in turn.
    const std::pair<int, int> axes[] = {{1, 1}, {2, 5}, {7, 3}, {31, 12}, {32, 32}, {40, 20}, {9, 150}};
    const double positionAngles[] = {0.0, 0.3, kPi / 2.0, 2.0, -1.1};
    const double northAngles[] = {0.0, 0.7, -2.5};
    for (const auto& [a, b] : axes) {
        for (double p : positionAngles) {
            for (double q : northAngles) {
                for (int flips = 0; flips < 4; ++flips) {
                    const bool flipX = (flips & 1) != 0;
                    const bool flipY = (flips & 2) != 0;
                    CEllipse e(a, b);
                    e.Draw(painter, 200, 190, p, q, flipX, flipY);
                    const std::vector<QPoint> expected = EllipseOutlineByTheRule(a, b, 200, 190, p, q, flipX, flipY);
                    ASSERT_EQ(e.Points().size(), expected.size()) << a << " " << b;
                    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), e.Points().begin()))
                        << a << " x " << b << " p " << p << " q " << q << " flips " << flips;
                }
            }
        }
    }
}

TEST(ClippedLine, CutsToTheWidenedChart)
{
    QImage image(100, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect chart(0, 0, 100, 80);
    // The window is the centre (50, 40) +- (100, 80).
    struct Case {
        int in[4];
        int out[4];
    };
    const Case cases[] = {
        {{10, 10, 90, 70}, {10, 10, 90, 70}},               // inside: unchanged
        {{50, 40, 350, 40}, {50, 40, 150, 40}},             // three widths right ends at the edge
        {{-400, 0, 400, 80}, {-50, 35, 150, 55}},           // both ends cut, the first first
        {{-100000000, 40, 2000000000, 40}, {-50, 40, 150, 40}}, // far beyond the int range of a difference
    };
    for (const Case& c : cases) {
        int segment[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        DrawClippedLine(painter, segment, 50, 40, chart);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(segment[i], c.out[i]) << c.in[0] << " " << i;
    }
    // Wholly left of the window: nothing drawn, the segment unchanged.
    image.fill(Qt::black);
    int segment[4] = {-200, 0, -60, 70};
    painter.setPen(Qt::white);
    DrawClippedLine(painter, segment, 50, 40, chart);
    EXPECT_EQ(segment[0], -200);
    EXPECT_EQ(segment[2], -60);
}
