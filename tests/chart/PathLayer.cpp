#include "ChartTestSupport.h"

#include "PathLayer.h"

#include <gtest/gtest.h>

namespace {

// Ink of the red path: the painter smooths lines, so a one-pixel line may
// cover a pixel only in part.
bool IsPathInk(QRgb pixel)
{
    return qRed(pixel) >= 0x40 && qGreen(pixel) < 0x30 && qBlue(pixel) < 0x30;
}

// A three-position Mars path whose positions the test places on the chart.
struct SPathChart : SChartFixture {
    SPathChart()
    {
        doc.m_viewBelowHorizon = true;
        doc.m_pathsPathColorMode = 0;
        doc.m_pathsPathColor[0] = RGB(255, 0, 0);
        doc.AddPath({PathObjectSolarSystem, 4, 3, 1, 0, 0, 2, 0, 0, 1, 1, 0, 0, PathCoordsEquatorial});
        path = doc.m_paths.front().get();
        Render(400, 300);
    }
    // Puts position i where pixel (x, y) shows the sky now.
    void PlaceAt(int i, int x, int y)
    {
        ASSERT_TRUE(view.PointToEquatorial(path->posCoord1[i], path->posCoord2[i], x, y));
    }
    SPath* path = nullptr;
};

} // namespace

TEST(PathLayer, DrawsTheLineAndMarksAndStoresEveryProjectedPoint)
{
    SPathChart f;
    f.PlaceAt(0, 100, 150);
    f.PlaceAt(1, 200, 150);
    f.PlaceAt(2, 300, 150);
    const QImage image = f.Render(400, 300);
    const int xs[] = { 100, 200, 300 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.path->posScreenX[i], xs[i], 1) << i;
        EXPECT_NEAR(f.path->posScreenY[i], 150, 1) << i;
    }
    // The line joins the points; marks at positions 0 and 2 (every second).
    EXPECT_TRUE(IsPathInk(image.pixel(150, f.path->posScreenY[0])));
    EXPECT_TRUE(IsPathInk(image.pixel(250, f.path->posScreenY[1])));
    EXPECT_TRUE(IsPathInk(image.pixel(f.path->posScreenX[0], f.path->posScreenY[0] - 3)));
    EXPECT_TRUE(IsPathInk(image.pixel(f.path->posScreenX[2], f.path->posScreenY[2] + 3)));
    EXPECT_FALSE(IsPathInk(image.pixel(f.path->posScreenX[1], f.path->posScreenY[1] - 3)));

    // A position below the horizon is skipped: its stored point stays, and
    // the line is broken there.
    f.doc.m_viewBelowHorizon = false;
    f.path->pathType = PathCoordsHorizontal;
    f.path->posCoord2[0] = f.path->posCoord2[1] = f.path->posCoord2[2] = -0.5;
    f.path->posScreenX[1] = -777;
    f.Render(400, 300);
    EXPECT_EQ(f.path->posScreenX[1], -777);
    EXPECT_TRUE(f.view.Hits().m_pathHits.empty());
}

TEST(PathLayer, HitTestFindsTheNearestDrawnPointWithinSix)
{
    SPathChart f;
    f.doc.RemoveAllPaths();
    f.Render(400, 300);
    const COrbeluneView::SPathPositionHit none = f.view.HitTestPaths(100, 100);
    EXPECT_EQ(none.object.type, 0);
    EXPECT_EQ(none.object.index, -1);
    EXPECT_EQ(none.jd, 0.0);

    // Two Mars positions 10 pixels apart, a Moon position 10 pixels beyond
    // and one far off, drawn by a render.
    f.doc.AddPath({PathObjectSolarSystem, 4, 2, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    f.doc.AddPath({PathObjectSolarSystem, 3, 2, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    SPath& mars = *f.doc.m_paths[0];
    SPath& moon = *f.doc.m_paths[1];
    f.path = &mars;
    f.PlaceAt(0, 100, 100);
    f.PlaceAt(1, 110, 100);
    f.path = &moon;
    f.PlaceAt(0, 120, 100);
    f.PlaceAt(1, 300, 250);
    f.Render(400, 300);
    ASSERT_EQ(f.view.Hits().m_pathHits.size(), 4u);
    const int x0 = mars.posScreenX[0], y0 = mars.posScreenY[0];
    ASSERT_EQ(mars.posScreenX[1] - x0, 10);
    ASSERT_EQ(moon.posScreenX[0] - x0, 20);
    ASSERT_TRUE(mars.posScreenY[1] == y0 && moon.posScreenY[0] == y0);
    struct SCase {
        int x, y;
        bool hit;
        int index;
        double jd;
    };
    const SCase cases[] = {
        { x0, y0 + 6, true, 4, mars.posJd[0] },      // exactly 6 away
        { x0, y0 + 7, false, 0, 0.0 },
        { x0 + 5, y0, true, 4, mars.posJd[1] },      // a tie goes to the later position
        { x0 + 15, y0, true, 3, moon.posJd[0] },     // ... and to the later path
        { 200, 200, false, 0, 0.0 },
    };
    for (const SCase& c : cases) {
        const COrbeluneView::SPathPositionHit hit = f.view.HitTestPaths(c.x, c.y);
        EXPECT_EQ(hit.object.type != ObjectNone, c.hit) << c.x << "," << c.y;
        EXPECT_EQ(hit.object.type, c.hit ? PathObjectSolarSystem : 0);
        EXPECT_EQ(hit.object.index, c.hit ? c.index : -1);
        EXPECT_EQ(hit.jd, c.jd);
    }
}

TEST(PathLayer, LabelText)
{
    SChartFixture f;
    f.doc.AddPath({PathObjectSolarSystem, 3, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, PathCoordsEquatorial});
    SPath& path = *f.doc.m_paths.front();
    path.posMag[0] = -12.345;
    path.posDist[0] = 60.0;
    f.doc.m_prefsMeasureFormat = 0;
    EXPECT_EQ(PathLabelText(f.doc, path, 0), QStringLiteral("-12.35, 382,688 km"));
    f.doc.m_prefsMeasureFormat = 1;
    EXPECT_EQ(PathLabelText(f.doc, path, 0), QStringLiteral("-12.35, 237,791 mi"));
    path.objectIndex = 4;
    path.labelMag = 0;
    path.posDist[0] = 1.23456;
    EXPECT_EQ(PathLabelText(f.doc, path, 0), QStringLiteral("1.2346 AU"));

    // Date and time in local time: 2000-01-01 12:00 UT at zone +2.
    path.labelDist = 0;
    path.labelDate = path.labelTime = 1;
    path.posJd[0] = 2451545.0;
    f.doc.m_location.m_timeZone = 2.0;
    f.doc.m_dst = false;
    f.doc.m_prefsDayOfWeek = 0;
    f.doc.m_prefsDateFormat = 2;
    f.doc.m_prefsTimeFormat = 1;
    f.doc.m_dateSeparator = QStringLiteral("-");
    f.doc.m_timeSeparator = QStringLiteral(":");
    EXPECT_EQ(PathLabelText(f.doc, path, 0).toStdString(), "2000-01-01 14:00:00");
}
