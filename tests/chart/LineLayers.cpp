#include "ChartTestSupport.h"

#include "ClippedLine.h"
#include "Constants.h"
#include "ConstellationLayer.h"
#include "Constellations.h"
#include "DsoOutlines.h"
#include "OutlineLayer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <vector>

namespace {

double Hours(double h) { return h * kPi / 12.0; }

} // namespace

TEST(LineLayers, BoundariesStepAlongMeridiansOrParallels)
{
    struct Case {
        double ra1, dec1, ra2, dec2;
        double lastRa, lastDec; // the eleventh step
    };
    const Case cases[] = {
        {1.0, 0.2, 1.00005, 0.4, 1.0, 0.4},                                // one meridian: in declination
        {1.0, 0.2, 1.2, 0.4, 1.2, 0.2},                                    // a parallel: dec2 is not used
        {Hours(23.0 + 50.0 / 60), 0.1, Hours(10.0 / 60), 0.1, Hours(24.0 + 10.0 / 60), 0.1}, // through 0h
        {Hours(10.0 / 60), 0.1, Hours(23.0 + 50.0 / 60), 0.1, Hours(-10.0 / 60), 0.1},        // and back
    };
    for (const Case& c : cases) {
        SBoundarySegment s;
        s.ra1 = c.ra1;
        s.dec1 = c.dec1;
        s.ra2 = c.ra2;
        s.dec2 = c.dec2;
        const auto points = BoundaryStepPoints(s);
        EXPECT_DOUBLE_EQ(points[0][0], c.ra1);
        EXPECT_DOUBLE_EQ(points[0][1], c.dec1);
        EXPECT_NEAR(points[kBoundarySteps][0], c.lastRa, 1e-12) << c.ra1 << " " << c.ra2;
        EXPECT_NEAR(points[kBoundarySteps][1], c.lastDec, 1e-12) << c.ra1 << " " << c.ra2;
        // Equal steps.
        EXPECT_NEAR(points[6][0] - points[5][0], (points[kBoundarySteps][0] - c.ra1) / kBoundarySteps, 1e-12);
    }
}

TEST(LineLayers, ConstellationLabelsFollowTheirOptions)
{
    SChartFixture f;
    CConstellations constellations;
    constellations.m_names[75] = QStringLiteral("Serpent's Head");
    struct Case {
        bool name, abbrev, english, upper;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {false, true, false, false, 75, "Ser"},
        {true, true, false, false, 75, "Serpens Caput, Ser"},
        {true, true, true, false, 75, "Serpens Caput, Ser, Serpent's Head"},
        {false, false, false, false, 75, ""},
        {true, false, false, true, 83, "URSA MAJOR"},
        {true, false, true, false, 83, "Ursa Major, "}, // a missing English name leaves the separator
    };
    for (const Case& c : cases) {
        f.doc.m_constelsLabelName = c.name;
        f.doc.m_constelsLabelAbbrev = c.abbrev;
        f.doc.m_constelsLabelEnglishName = c.english;
        f.doc.m_constelsUppercaseLabels = c.upper;
        EXPECT_EQ(ConstellationLabelText(f.doc, constellations, c.index), QString::fromUtf8(c.text));
    }
}

TEST(LineLayers, OutlinesBreakWhereAPointIsNotDrawn)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = 0.01; // 300 pixels per 0.01 radian
    f.doc.m_viewBelowHorizon = true;
    f.Render(400, 300); // sets up the projection
    const double ra0 = f.view.Geometry().m_equSpan.centerLon;
    const double dec0 = f.view.Geometry().m_equSpan.centerLat;
    auto point = [&](double dRa, double dDec, int pen) {
        SOutlinePoint p;
        p.penFlag = static_cast<std::uint8_t>(pen);
        p.raOfDate = ra0 + dRa;
        p.decOfDate = dec0 + dDec;
        return p;
    };
    struct Case {
        std::vector<SOutlinePoint> points;
        std::vector<int> lengths; // points per drawn line
    };
    const Case cases[] = {
        {{point(0, 0, 0), point(0.0001, 0, 1), point(0.0002, 0, 1)}, {3}},
        // A pen flag of 0 starts a new line.
        {{point(0, 0, 0), point(0.0001, 0, 1), point(0.0002, 0, 0), point(0.0003, 0, 1)}, {2, 2}},
        // A point behind the view (the antipode) lifts the pen.
        {{point(0, 0, 0), point(0.0001, 0, 1), point(kPi, -2 * dec0, 1), point(0.0002, 0, 1), point(0.0003, 0, 1)}, {2, 2}},
        // So does one more than ten chart widths out (0.2 radian is some
        // 6000 pixels here); the next point starts a new line.
        {{point(0, 0, 0), point(0.0001, 0, 1), point(0.2, 0, 1), point(0.0002, 0, 1), point(0.0003, 0, 1)}, {2, 2}},
    };
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    const SChartContext chart = f.view.LayerContext(painter);
    for (const Case& c : cases) {
        const std::vector<QPolygon> lines = ComputeOutlinePolylines(chart, c.points);
        ASSERT_EQ(lines.size(), c.lengths.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].size(), c.lengths[i]);
    }
    // Mirrored charts mirror the outline about the centre.
    const std::vector<SOutlinePoint> one = {point(0.0, 0, 0), point(0.001, 0.0005, 1)};
    const QPolygon plain = ComputeOutlinePolylines(chart, one).at(0);
    f.doc.m_viewFlipX = true;
    f.Render(400, 300);
    const QPolygon mirrored = ComputeOutlinePolylines(f.view.LayerContext(painter), one).at(0);
    EXPECT_EQ(mirrored[1].x() - 200, 200 - plain[1].x());
    EXPECT_EQ(mirrored[1].y(), plain[1].y());
}

// The line layers hand their segments to the painter in batches: a batch
// draws the very pixels the segments drawn one by one draw, antialiased as
// the chart draws, in one pen and another, where the segments cross, share
// ends, run off the chart (and are clipped there) or lie wholly beyond it.
TEST(LineLayers, ABatchOfSegmentsDrawsAsTheSegmentsOneByOne)
{
    const QRect chart(0, 0, 400, 300);
    const int cx = 200;
    const int cy = 150;
    // A fixed spread of segments: short and long, steep and flat, crossing,
    // joined end to end, off the chart and through it from far away.
    std::vector<std::array<int, 4>> segments;
    unsigned seed = 12345u;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 400; ++i) {
        const int x = next(500) - 50;
        const int y = next(400) - 50;
        const int reach = i % 4 == 0 ? 300 : 12;
        segments.push_back({x, y, x + next(2 * reach + 1) - reach, y + next(2 * reach + 1) - reach});
    }
    for (int i = 0; i < 20; ++i)
        segments.push_back({segments[i][2], segments[i][3], segments[i + 1][0], segments[i + 1][1]});
    segments.push_back({-5000000, 150, 5000000, 160});
    segments.push_back({2000, 2000, 3000, 2500});
    segments.push_back({100, 100, 100, 100});

    const QPen pens[] = {QPen(QColor(200, 40, 40), 1), QPen(QColor(40, 90, 220, 255), 1), QPen(QColor(250, 250, 0), 3)};
    for (const QPen& pen : pens) {
        QImage oneByOne(chart.size(), QImage::Format_RGB32);
        QImage batched(chart.size(), QImage::Format_RGB32);
        oneByOne.fill(QColor(10, 20, 30));
        batched.fill(QColor(10, 20, 30));
        {
            QPainter painter(&oneByOne);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            for (std::array<int, 4> s : segments)
                DrawClippedLine(painter, s.data(), cx, cy, chart);
        }
        {
            QPainter painter(&batched);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            CClippedLineBatch batch(painter, cx, cy, chart);
            for (const std::array<int, 4>& s : segments)
                batch.Add(s[0], s[1], s[2], s[3]);
            batch.Flush();
        }
        EXPECT_TRUE(oneByOne == batched) << "pen width " << pen.width();
    }
}
