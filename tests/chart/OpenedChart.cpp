// A chart file opened by the document and shown by the chart view as the
// program does it after File > Open: the view's initial update takes the
// chart's centred object, and the first render centres on it and draws the
// chart's paths.

#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kSolarSystem = 5;
constexpr int kJupiter = 5;

} // namespace

TEST(OpenedChart, TheViewCentresOnTheChartsObjectAndDrawsItsPath)
{
    COrbeluneDoc doc;
    CMessageRecorder messages;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(ORBELUNE_SOURCE_DIR "/Sample Maps/Jupiter 2025-2026.orbelunemap")));
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(doc.m_paths.size(), 1u);

    COrbeluneView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    EXPECT_TRUE(view.Target().m_centerPending);
    EXPECT_EQ(view.Target().m_target.type, kSolarSystem);
    EXPECT_EQ(view.Target().m_target.index, kJupiter);

    QImage image(800, 600, QImage::Format_RGB32);
    view.RenderToImage(image);
    EXPECT_FALSE(view.Target().m_centerPending);
    double ra = 0.0;
    double dec = 0.0;
    ASSERT_TRUE(view.GetObjectPosition(kSolarSystem, kJupiter, ra, dec));
    EXPECT_NEAR(view.Geometry().m_equSpan.centerLon, ra, 1e-9);
    EXPECT_NEAR(view.Geometry().m_equSpan.centerLat, dec, 1e-9);

    // The path's first position is Jupiter at the chart's time: the centre.
    const COrbeluneView::SPathPositionHit hit = view.HitTestPaths(400, 300);
    ASSERT_NE(hit.object.type, ObjectNone);
    EXPECT_EQ(hit.object.type, kSolarSystem);
    EXPECT_EQ(hit.object.index, kJupiter);
    EXPECT_EQ(hit.jd, doc.m_jd);
}
