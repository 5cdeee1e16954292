#include "DrawLayers.h"

#include "BackgroundLayer.h"
#include "ChartContext.h"
#include "CompassRoseLayer.h"
#include "ConstellationLayer.h"
#include "DeepSkyLayer.h"
#include "FinderCircleLayer.h"
#include "GridLayer.h"
#include "MarkerLayers.h"
#include "MeteorShowerLayer.h"
#include "OrbeluneDoc.h"
#include "OutlineLayer.h"
#include "PaintTarget.h"
#include "PathLayer.h"
#include "QtColor.h"
#include "ReferencePointLayer.h"
#include "SolarSystemLayer.h"
#include "StarLayer.h"

#include <QPainter>

void DrawLayers(QPainter& painter, const SChartContext& chart, SChartHits& hits, const double* mark)
{
    const COrbeluneDoc& doc = chart.doc;

    // The chart area; on paper drawing is clipped to it.
    const QRect area = chart.Chart();
    if (chart.schemes.printing)
        painter.setClipRect(area);

    // Sky background.
    painter.fillRect(area, ToQColor(chart.schemes.skyColor));

    // Horizon line, then the ground below it.
    if (doc.m_backgroundHorFill) {
        DrawHorizon(painter, chart);
        FillGround(painter, chart);
    }

    // Earth's shadow. Everything after it covers it, the eclipsed Moon included.
    PrepareEarthShadow(chart, hits.m_earthShadowHit);
    if (doc.m_planetsEarthShadow)
        DrawEarthShadow(painter, chart, hits.m_earthShadowHit);

    // The line layers draw with a clip of their own (the whole area: nothing
    // is cut), through which the painter draws thin lines straight into
    // 32-bit images, several times faster, in the same pixels. The layers
    // that share the image out among painters of their own want none.
    const bool lineClip = !chart.schemes.printing && PaintsPixels(painter) && !painter.hasClipping();
    if (lineClip) {
        painter.save();
        painter.setClipRect(PaintableArea(painter));
    }

    // Milky Way levels 1 to 5, the faint outer boundary first.
    if (doc.m_showMilkyWay) {
        const bool levelShown[kMilkyWayLevelCount] = {doc.m_milkyWayLevel1, doc.m_milkyWayLevel2,
                                                      doc.m_milkyWayLevel3, doc.m_milkyWayLevel4,
                                                      doc.m_milkyWayLevel5};
        for (int level = 0; level < kMilkyWayLevelCount; ++level) {
            if (levelShown[level])
                DrawMilkyWayLevel(painter, chart, level);
        }
    }

    // Coordinate grids with their reference points: galactic, ecliptic,
    // horizontal, equatorial.
    const bool gridShown[4] = {doc.m_linesEquGrid || doc.m_linesCelEqu, doc.m_linesHorGrid || doc.m_linesHor,
                               doc.m_linesEclGrid || doc.m_linesEcl, doc.m_linesGalGrid || doc.m_linesGalEqu};
    for (int system : {CoordGalactic, CoordEcliptic, CoordHorizontal, CoordEquatorial}) {
        if (gridShown[system]) {
            CCoordGrid(system).DrawCoordinateGrids(painter, chart);
            DrawReferencePoints(painter, chart, system);
        }
    }

    // Constellation boundaries, figures and labels; asterism figures and labels.
    if (doc.m_constelsBoundaries)
        DrawBoundaries(painter, chart);
    if (doc.m_constelsFigures)
        DrawConstellationFigures(painter, chart);
    if (doc.m_constelsLabels)
        DrawConstellationLabels(painter, chart);
    if (doc.m_asterismsFigures)
        DrawAsterismFigures(painter, chart);
    if (doc.m_asterismsLabels)
        DrawAsterismLabels(painter, chart);

    if (lineClip)
        painter.restore();

    // Deep-sky objects, then the stars over them.
    PrepareDeepSkyObjects(chart, hits.m_dsoHits);
    if (doc.m_showDsos)
        DrawDeepSkyObjects(painter, chart, hits.m_dsoHits);
    PrepareStars(chart, hits.m_starHits);
    if (doc.m_showStars)
        DrawStars(painter, chart, hits.m_starHits);

    // Object paths, over the stars and under the bodies that travel them;
    // without paths nothing is drawn and nothing can be pointed at.
    hits.m_pathHits.clear();
    if (!doc.m_paths.empty())
        DrawPaths(painter, chart, hits.m_pathHits);

    // Solar-system draw list: built always, drawn when planets, asteroids or
    // comets are shown.
    BuildSolarSystemDrawList(chart, hits.m_solarHits, &hits.m_solarOrder);
    if (doc.m_showPlanets || doc.m_showAsteroids || doc.m_showComets)
        DrawSolarSystemDrawList(painter, chart, hits.m_solarHits);

    // Meteor-shower radiants: preparation always, one call per listed radiant.
    PrepareMeteorShowers(chart, hits.m_showerHits);
    if (doc.m_showMeteorShowers) {
        for (int entry = 0; entry < hits.m_showerHits.count; ++entry)
            DrawMeteorShowerRadiant(painter, chart, hits.m_showerHits[entry]);
    }

    // Antisolar point: preparation always.
    PrepareAntisolarPoint(chart, hits.m_antisolarHit);
    if (doc.m_planetsAntisolarPoint)
        DrawAntisolarPoint(painter, chart, hits.m_antisolarHit);

    if (doc.m_linesCompassPoints)
        DrawCompassPoints(painter, chart);

    if (doc.m_showFinderCircles)
        DrawFinderCircles(painter, chart);

    if (doc.m_showCompassRose)
        DrawCompassRose(painter, chart);

    // The mark on the centred or locked object, last: nothing covers it.
    if (mark != nullptr)
        DrawMark(painter, chart, mark[0], mark[1]);

    if (chart.schemes.printing)
        painter.setClipping(false);
}
