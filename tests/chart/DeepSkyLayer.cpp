#include "ChartTestSupport.h"

#include "Constants.h"
#include "DeepSkyLayer.h"
#include "DsoCatalog.h"
#include "Precession.h"
#include "QtColor.h"
#include "SkyCellIndex.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

CDsoEntry Object(int symbolClass, int major, char majorUnit, int minor, char minorUnit)
{
    CDsoEntry o;
    o.m_symbolClass = static_cast<std::uint8_t>(symbolClass);
    o.m_majorAxis = static_cast<std::int16_t>(major);
    o.m_majorAxisUnit = majorUnit;
    o.m_minorAxis = static_cast<std::int16_t>(minor);
    o.m_minorAxisUnit = minorUnit;
    return o;
}

} // namespace

TEST(DeepSkyLayer, SymbolRadiiFollowTheAngularSize)
{
    struct Case {
        CDsoEntry object;
        int smallest;
        int r1, r2;
    };
    const Case cases[] = {
        {Object(kSymbolGalaxy, 100, 'm', 50, 'm'), 7, 7, 3},          // A = 4, B = 2: raised to 7 and 7/2
        {Object(kSymbolGalaxy, 300, 'm', 100, 'm'), 7, 13, 4},        // 30' x 10'
        {Object(kSymbolGlobularCluster, 100, 'm', -1, 0), 7, 7, 7},   // minor axis as the major
        {Object(kSymbolOpenCluster, 10, 'd', -1, 0), 7, 26, 26},      // one degree
        {Object(kSymbolBrightNebula, 3600, 's', 600, 'm'), 7, 26, 26}, // 6' and 60': a circle of the larger
        {Object(kSymbolGalaxy, -1, 0, -1, 0), 7, 7, 3},               // no axes: one arcminute
        {Object(kSymbolQuasar, -1, 0, -1, 0), 37, 37, 37},            // the smallest radius on paper
    };
    for (const Case& c : cases) {
        int r1 = 0, r2 = 0;
        DsoSymbolRadii(c.object, 3000.0, c.smallest, r1, r2);
        EXPECT_EQ(r1, c.r1) << c.object.m_majorAxis << c.object.m_majorAxisUnit;
        EXPECT_EQ(r2, c.r2) << c.object.m_majorAxis << c.object.m_majorAxisUnit;
    }
}

TEST(DeepSkyLayer, OpenClusterDashCounts)
{
    struct Case {
        int radius;
        double pixelsPerMm; // 0 on the screen
        std::size_t dashes;
    };
    const Case cases[] = {
        {7, 0.0, 6},    // 5 points, made even: below 12, so six dashes
        {16, 0.0, 6},   // exactly 12 points
        {20, 0.0, 8},   // 15 points made 16
        {40, 20.0, 6},  // 2 mm: 10 points
        {100, 20.0, 13}, // 5 mm: 25 points made 26
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenClusterDashes(100, 100, c.radius, c.radius, c.pixelsPerMm).size(), c.dashes) << c.radius;

    // Each dash runs from an even point to the next, rounded half away from zero.
    const std::vector<QLine> dashes = OpenClusterDashes(100, 100, 20, 20, 0.0);
    EXPECT_EQ(dashes[0], QLine(120, 100, 118, 108));
    EXPECT_EQ(dashes[4], QLine(80, 100, 82, 92)); // the half turn: offsets negative
}

TEST(DeepSkyLayer, LabelPartsAreJoinedByCommas)
{
    SChartFixture f;
    CDsoCatalog catalog;
    catalog.m_names[3] = QStringLiteral("Orion Nebula");
    CDsoEntry m42;
    m42.m_commonName = 3;
    m42.m_catalogNumber = QStringLiteral("M 42");
    m42.m_magnitude = 40;
    CDsoEntry faint = m42;
    faint.m_commonName = 0;
    faint.m_magnitude = kNoDsoMagnitude;
    struct Case {
        const CDsoEntry* object;
        bool name, number, mag;
        const char* text;
    };
    const Case cases[] = {
        {&m42, true, true, true, "Orion Nebula, M 42, 4.0"},
        {&m42, false, true, true, "M 42, 4.0"},
        {&m42, false, false, true, "4.0"},
        {&faint, true, true, true, "M 42"}, // no name, no magnitude
        {&faint, false, false, true, ""},
    };
    for (const Case& c : cases) {
        f.doc.m_dsosLabelName = c.name;
        f.doc.m_dsosLabelCatNum = c.number;
        f.doc.m_dsosLabelMag = c.mag;
        EXPECT_EQ(DsoLabelText(f.doc, catalog, *c.object), QString::fromUtf8(c.text));
    }
}

// A chart of galaxies with their labels, in the middle and at the chart's
// edges (a symbol cut by the edge, a symbol beside the chart whose label
// reaches into it, one beside it altogether): the render leaves exactly the
// pixels of a painter that draws, over the same chart without them, each
// outline through the points of the rule and each label where the rule puts
// it. So nothing the chart can show is left out, and what it draws is the
// rule's picture.
TEST(DeepSkyLayer, GalaxiesAndLabelsAreThePlainPaintersPixels)
{
    SChartFixture f;
    COrbeluneDoc& doc = f.doc;
    HideAllLines(doc);
    doc.m_viewOrientation = 0;
    doc.m_viewFov = Deg(40.0);
    doc.m_viewBelowHorizon = true;
    doc.m_backgroundHorFill = false;
    doc.m_showStars = doc.m_showPlanets = doc.m_showAsteroids = doc.m_showComets = false;
    doc.m_showMeteorShowers = doc.m_showMilkyWay = doc.m_showFinderCircles = doc.m_showCompassRose = false;
    doc.m_planetsAntisolarPoint = doc.m_planetsEarthShadow = doc.m_linesCompassPoints = false;
    doc.m_showDsos = true;
    doc.m_dsosGalaxies = true;
    doc.m_dsosMagLimMode = 0;
    doc.m_dsosOutlines = false;
    doc.m_dsosLabels = true;
    doc.m_dsosLabelName = false;
    doc.m_dsosLabelCatNum = true;
    doc.m_dsosLabelMag = false;
    doc.m_dsosLabelMagLimMode = 0;
    f.view.SetEquatorialCenter(1.0, 0.3);
    constexpr int kWidth = 480;
    constexpr int kHeight = 320;
    f.Render(kWidth, kHeight);

    // Galaxies whose places of J2000.0 (the chart's date is J2000.0) lie
    // under chosen points: sizes from the smallest symbol to beyond the
    // outline's 32 points per quadrant; position angles, or none.
    struct SGalaxy {
        QPoint at;
        int majorArcmin, minorArcmin, positionAngle;
    };
    const SGalaxy galaxies[] = {
        {{240, 160}, 150, 60, 30},   {{300, 100}, 20, 10, -1},  {{-12, 200}, 400, 360, 120},
        {{-30, 120}, 60, 30, 75},    {{-200, 60}, 60, 30, 75},  {{kWidth + 40, 250}, 100, 50, 10},
        {{150, kHeight + 15}, 600, 500, 170},
    };
    CDsoCatalog& catalog = doc.m_dsoCatalog;
    for (const SGalaxy& g : galaxies) {
        CDsoEntry& o = catalog.m_dsos.emplace_back();
        ASSERT_TRUE(f.view.Projector().ChartToEquatorial(g.at, o.m_ra, o.m_dec));
        o.m_symbolClass = kSymbolGalaxy;
        o.m_type = 5;
        o.m_magnitude = 100;
        o.m_majorAxis = static_cast<std::int16_t>(10 * g.majorArcmin);
        o.m_majorAxisUnit = 'm';
        o.m_minorAxis = static_cast<std::int16_t>(10 * g.minorArcmin);
        o.m_minorAxisUnit = 'm';
        o.m_positionAngle = static_cast<std::int16_t>(g.positionAngle);
        o.m_catalogNumber = QStringLiteral("NGC %1").arg(catalog.Count());
    }
    catalog.AssignSkyCells();
    doc.m_skyCells.Build();

    doc.m_showDsos = false;
    QImage expected = f.Render(kWidth, kHeight);
    doc.m_showDsos = true;
    const QImage chart = f.Render(kWidth, kHeight);
    const SHitList<SDsoHitEntry>& hits = f.view.Hits().m_dsoHits;
    ASSERT_EQ(hits.count, 6) << "the one far beside the chart lies in sky the chart does not reach";
    for (int e = 0; e < hits.count; ++e)
        EXPECT_NE(hits[e].index, 4);

    const QImage background = expected;
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SLayerBench bench(doc);
    const QFont font = bench.Context(painter).Font(doc.m_dsosLabelFont);
    const QFontMetrics metrics(font, painter.device());
    painter.setFont(font);
    for (int e = 0; e < hits.count; ++e) {
        const SDsoHitEntry& entry = hits[e];
        const CDsoEntry& o = catalog.m_dsos[static_cast<std::size_t>(entry.index)];
        const double pa = o.m_positionAngle == -1
                              ? 0.0
                              : PrecessPositionAngle(doc.m_jde, o.m_raOfDate, o.m_decOfDate, o.m_positionAngle * kDegToRad);
        const double north = f.view.Projector().NorthAngle(o.m_raOfDate, o.m_decOfDate);
        const std::vector<QPoint> outline =
            EllipseOutlineByTheRule(entry.radius1, entry.radius2, entry.x, entry.y, pa, north, false, false);
        painter.setPen(QPen(ToQColor(doc.m_dsosGalaxyColor[0]), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
        painter.setPen(ToQColor(doc.m_dsosLabelColor[0]));
        painter.drawText(QPoint(entry.x + entry.radius1 + metrics.horizontalAdvance(QLatin1Char('e')),
                                entry.y - metrics.height() / 2 + metrics.ascent()),
                         o.m_catalogNumber);
    }
    painter.end();
    EXPECT_NE(chart, background);
    EXPECT_TRUE(chart == expected);
}

// A cluster's circle cut to the dashes that reach the chart leaves on the
// chart the pixels of the whole circle, every dash drawn by a plain painter:
// small circles, circles whose edge crosses the chart, on the screen and on
// paper (a wider pen), at a deep zoom (millions of units across) with the
// centre on the chart or far beside it, the edge crossing each side, a
// corner and the circle's first point. The dashes kept follow the part of
// the circle on the chart, not the circle's size.
TEST(DeepSkyLayer, DashesThatReachTheChartAreTheWholeCirclesPixels)
{
    constexpr int kWidth = 240;
    constexpr int kHeight = 160;
    struct Case {
        const char* name;
        int x, y, r1, r2;
        double pixelsPerMm;
        int penWidth;
        std::size_t most;
    };
    const Case cases[] = {
        {"inside", 120, 80, 40, 40, 0.0, 1, 15},
        {"cut by the left side", -10, 80, 60, 60, 0.0, 1, 23},
        {"centre above the chart", 120, -900, 1000, 1000, 0.0, 1, 25},
        {"across the top, deep", 120, 2000050, 2000000, 2000000, 0.0, 1, 25},
        {"across the bottom, deep", 120, -1999950, 2000000, 2000000, 0.0, 1, 25},
        {"across the right side, deep", 2000200, 80, 2000000, 2000000, 0.0, 1, 25},
        {"through the first point, deep", -1999900, 80, 2000000, 2000000, 0.0, 1, 25},
        {"across a corner, deep", -1400000, -1400000, 1980000, 1980000, 0.0, 1, 25},
        {"flattened", 120, 600, 300, 550, 0.0, 1, 40},
        {"on paper, deep", 120, 1000060, 1000000, 1000000, 600 / 25.4, 6, 12},
        {"the chart inside it, deep", 120, 80, 2000000, 2000000, 0.0, 1, 0},
        {"beside the chart, deep", 3000000, 80, 2000000, 2000000, 0.0, 1, 0},
    };
    for (const Case& c : cases) {
        // The layer's reach: the chart widened by the pen's width and two.
        const int margin = c.penWidth + 2;
        const QRect reach = QRect(0, 0, kWidth, kHeight).adjusted(-margin, -margin, margin, margin);
        const std::vector<QLine> kept = OpenClusterDashes(c.x, c.y, c.r1, c.r2, c.pixelsPerMm, reach);
        EXPECT_LE(kept.size(), c.most) << c.name;

        const std::vector<QLine> whole = ClusterDashesByTheRule(c.x, c.y, c.r1, c.r2, c.pixelsPerMm);
        auto draw = [&](const std::vector<QLine>& dashes) {
            QImage image(kWidth, kHeight, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::white, c.penWidth));
            painter.drawLines(dashes.data(), static_cast<int>(dashes.size()));
            return image;
        };
        const QImage expected = draw(whole);
        EXPECT_TRUE(draw(kept) == expected) << c.name;
        // A case that keeps dashes shows some on the chart; one that keeps
        // none shows none.
        EXPECT_EQ(expected != draw({}), c.most > 0) << c.name;
    }
}
