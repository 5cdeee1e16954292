// The line layers of a chart of the shipped data (the Milky Way, every grid
// and great circle with their labels and reference points, the boundaries,
// the figures and the asterisms): the render hands them to the painter inside
// a clip of its own, and gives the pixels of a painter without any clip that
// draws the same layers over the chart without them.

#include "StartedChart.h"

#include "ChartTestSupport.h"
#include "Constants.h"
#include "ConstellationLayer.h"
#include "GridLayer.h"
#include "MilkyWayLevel.h"
#include "OutlineLayer.h"
#include "ReferencePointLayer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

void ShowLineLayers(COrbeluneDoc& doc, bool shown)
{
    doc.m_showMilkyWay = shown;
    doc.m_milkyWayLevel1 = doc.m_milkyWayLevel2 = doc.m_milkyWayLevel3 = true;
    doc.m_milkyWayLevel4 = doc.m_milkyWayLevel5 = true;
    doc.m_linesEquGrid = doc.m_linesCelEqu = doc.m_linesHorGrid = doc.m_linesHor = shown;
    doc.m_linesEclGrid = doc.m_linesEcl = doc.m_linesGalGrid = doc.m_linesGalEqu = shown;
    doc.m_linesLabels = shown;
    doc.m_constelsBoundaries = doc.m_constelsFigures = doc.m_constelsLabels = shown;
    doc.m_asterismsFigures = doc.m_asterismsLabels = shown;
}

} // namespace

TEST(LineLayerPixels, TheChartsLinesAreThoseOfAPainterWithoutAClip)
{
    SStartedChart c;
    c.HideEverything();
    COrbeluneDoc& doc = c.doc;
    doc.m_viewOrientation = 0;
    const struct {
        double fovDegrees;
        double raDegrees;
        double decDegrees;
    } charts[] = {{60.0, 85.0, 0.0}, {120.0, 270.0, -30.0}, {15.0, 10.0, 88.0}};
    for (const auto& chart : charts) {
        doc.m_viewFov = chart.fovDegrees * kDegToRad;
        c.view.SetEquatorialCenter(chart.raDegrees * kDegToRad, chart.decDegrees * kDegToRad);
        ShowLineLayers(doc, true);
        const QImage rendered = c.Render(640, 480);
        ShowLineLayers(doc, false);
        QImage expected = c.Render(640, 480);
        ShowLineLayers(doc, true);
        ASSERT_NE(expected, rendered);

        SLayerBench bench(doc);
        bench.geometry = c.view.Geometry();
        bench.projector = c.view.Projector();
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        ASSERT_FALSE(painter.hasClipping());
        const SChartContext context = bench.Context(painter);
        for (int level = 0; level < kMilkyWayLevelCount; ++level)
            DrawMilkyWayLevel(painter, context, level);
        for (int system : {CoordGalactic, CoordEcliptic, CoordHorizontal, CoordEquatorial}) {
            CCoordGrid(system).DrawCoordinateGrids(painter, context);
            DrawReferencePoints(painter, context, system);
        }
        DrawBoundaries(painter, context);
        DrawConstellationFigures(painter, context);
        DrawConstellationLabels(painter, context);
        DrawAsterismFigures(painter, context);
        DrawAsterismLabels(painter, context);
        painter.end();
        EXPECT_TRUE(rendered == expected) << chart.fovDegrees << " " << chart.raDegrees;
    }
}
