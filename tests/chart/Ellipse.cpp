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

// An outline drawn only by its sides that reach the chart leaves on the
// chart the pixels of the whole outline drawn by a plain painter: outlines
// inside, cut by a side, turned and mirrored, and at a deep zoom (millions
// of units across) with one of their points on the chart (the first point,
// where the outline closes, among them), a thin one whose two long sides
// both cross it, one that holds the chart and one beside it.
TEST(Ellipse, SidesThatReachTheChartAreTheWholeOutlinesPixels)
{
    constexpr int kWidth = 240;
    constexpr int kHeight = 160;
    const QPoint middle(kWidth / 2, kHeight / 2);
    struct Case {
        const char* name;
        int a, b;
        double positionAngle, northAngle;
        bool flipX, flipY;
        // The outline's centre, or, when `through` is 0 or more, the point
        // of that index put at `at`.
        QPoint centre;
        int through;
        QPoint at;
        int penWidth;
        bool ink;
    };
    const Case cases[] = {
        {"inside", 40, 20, 0.3, 0.0, false, false, middle, -1, {}, 1, true},
        {"cut by the right side", 60, 25, 1.0, 0.4, true, false, {230, 80}, -1, {}, 1, true},
        {"turned, through a point, deep", 3000000, 1000000, 0.4, 0.2, false, false, {}, 10, middle, 1, true},
        {"mirrored, through a point, deep", 3000000, 1000000, 2.2, -0.7, true, true, {}, 77, {30, 120}, 1, true},
        {"through the first point, deep", 2500000, 2000000, 1.3, 0.5, false, true, {}, 0, middle, 1, true},
        {"through the last point, deep", 2500000, 2000000, -0.6, 0.0, true, false, {}, 127, {200, 40}, 1, true},
        {"thin, both sides across, deep", 3000000, 30, 0.7, 0.1, false, false, middle, -1, {}, 1, true},
        {"on paper, through a point, deep", 3000000, 1000000, 0.4, 0.2, false, false, {}, 50, middle, 6, true},
        {"holding the chart, deep", 2000000, 2000000, 0.3, 0.0, false, false, middle, -1, {}, 1, false},
        {"beside the chart, deep", 2000000, 500000, 0.0, 0.0, false, false, {-3000000, 80}, -1, {}, 1, false},
    };
    for (const Case& c : cases) {
        QPoint centre = c.centre;
        if (c.through >= 0)
            centre = c.at
                - EllipseOutlineByTheRule(c.a, c.b, 0, 0, c.positionAngle, c.northAngle, c.flipX, c.flipY)
                      [static_cast<std::size_t>(c.through)];
        const int margin = c.penWidth + 2;
        const QRect reach = QRect(0, 0, kWidth, kHeight).adjusted(-margin, -margin, margin, margin);
        auto blank = [&] {
            QImage image(kWidth, kHeight, QImage::Format_RGB32);
            image.fill(Qt::black);
            return image;
        };
        QImage drawn = blank();
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            CEllipse e(c.a, c.b);
            e.m_penColor = RGB(255, 255, 255);
            e.m_penWidth = c.penWidth;
            e.Draw(painter, centre.x(), centre.y(), c.positionAngle, c.northAngle, c.flipX, c.flipY, reach);
        }
        QImage expected = blank();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::white, c.penWidth));
            const std::vector<QPoint> outline = EllipseOutlineByTheRule(
                c.a, c.b, centre.x(), centre.y(), c.positionAngle, c.northAngle, c.flipX, c.flipY);
            painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
        }
        EXPECT_TRUE(drawn == expected) << c.name;
        EXPECT_EQ(expected != blank(), c.ink) << c.name;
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
