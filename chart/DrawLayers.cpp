// The layer driver: paints one chart, layer over layer, in a fixed order.
// Every later layer covers the earlier ones; each preparation pass runs
// whether or not its layer is shown, so that a hidden layer leaves an empty
// hit list and its objects cannot be pointed at.

#include "OrbeluneView.h"

#include "Asterisms.h"
#include "CompassRoseLayer.h"
#include "ConstellationLayer.h"
#include "Constellations.h"
#include "FinderCircleLayer.h"
#include "MilkyWayLevel.h"
#include "OrbeluneDoc.h"
#include "OutlineLayer.h"
#include "PagePanels.h"
#include "ReferencePointLayer.h"

#include <QPainter>

void COrbeluneView::DrawLayers(QPainter& painter, int width, int height)
{
    COrbeluneDoc& doc = *m_doc;
    m_horizonAltitude = ComputeHorizonAltitude();

    // The chart area; on paper it lies below the title and drawing is clipped to it.
    QRect area(0, 0, width, height);
    const bool printing = IsPrinting(painter);
    if (printing) {
        if (!doc.m_pageTitle.isEmpty())
            area.translate(0, m_titleBox.height());
        painter.setClipRect(area);
    }
    const int cx = m_chartCenterX;
    const int cy = m_chartCenterY;
    const QRect chart = m_chartRect;

    // Sky background.
    m_skyColor = ComputeSkyColor(painter);
    painter.fillRect(area, ToQColor(m_skyColor));

    // Horizon line, then the ground below it.
    if (doc.m_backgroundHorFill) {
        DrawHorizon(painter, cx, cy, chart);
        FillGround(painter, cx, cy, chart);
    }

    // Earth's shadow: preparation always, drawing when shown. Everything
    // after it covers it, the eclipsed Moon included.
    PrepareEarthShadow(painter, cx, cy, chart);
    if (doc.m_planetsEarthShadow)
        DrawEarthShadow(painter, cx, cy, chart);

    // Milky Way levels 1 to 5, the faint outer boundary first.
    if (doc.m_showMilkyWay && m_catalogs.milkyWayLevels != nullptr) {
        const bool levelShown[kMilkyWayLevelCount] = {doc.m_milkyWayLevel1, doc.m_milkyWayLevel2,
                                                      doc.m_milkyWayLevel3, doc.m_milkyWayLevel4,
                                                      doc.m_milkyWayLevel5};
        for (int level = 0; level < kMilkyWayLevelCount; ++level) {
            if (levelShown[level])
                DrawMilkyWayLevel(m_catalogs.milkyWayLevels[level], painter, *this, cx, cy, chart);
        }
    }

    // Coordinate grids with their reference points: galactic, ecliptic,
    // horizontal, equatorial.
    const bool gridShown[4] = {doc.m_linesEquGrid || doc.m_linesCelEqu, doc.m_linesHorGrid || doc.m_linesHor,
                               doc.m_linesEclGrid || doc.m_linesEcl, doc.m_linesGalGrid || doc.m_linesGalEqu};
    for (int system : {CoordGalactic, CoordEcliptic, CoordHorizontal, CoordEquatorial}) {
        if (gridShown[system]) {
            m_coordGrids[system].DrawCoordinateGrids(painter, *this, cx, cy, chart);
            DrawReferencePoints(m_coordGrids[system], painter, *this, cx, cy, chart);
        }
    }

    // Constellation boundaries, figures and labels; asterism figures and labels.
    if (const CConstellations* constellations = m_catalogs.constellations) {
        if (doc.m_constelsBoundaries)
            DrawBoundaries(*constellations, painter, *this, cx, cy, chart);
        if (doc.m_constelsFigures)
            DrawFigures(*constellations, painter, *this, cx, cy, chart);
        if (doc.m_constelsLabels)
            DrawLabels(*constellations, painter, *this, cx, cy, chart);
    }
    if (const CAsterisms* asterisms = m_catalogs.asterisms) {
        if (doc.m_asterismsFigures)
            DrawFigures(*asterisms, painter, *this, cx, cy, chart);
        if (doc.m_asterismsLabels)
            DrawLabels(*asterisms, painter, *this, cx, cy, chart);
    }

    // Deep-sky objects, then the stars over them.
    PrepareDeepSkyObjects(painter, cx, cy, chart);
    if (doc.m_showDsos)
        DrawDeepSkyObjects(painter, cx, cy, chart);
    PrepareStars(painter, cx, cy, chart);
    if (doc.m_showStars)
        DrawStars(painter, cx, cy, chart);

    // Object paths, over the stars and under the bodies that travel them;
    // without paths nothing is drawn and nothing can be pointed at.
    m_pathHits.clear();
    if (!doc.m_paths.empty())
        DrawPaths(painter, cx, cy, chart);

    // Solar-system draw list: built always, drawn when planets, asteroids or
    // comets are shown.
    BuildSolarSystemDrawList(painter, cx, cy, chart);
    if (doc.m_showPlanets || doc.m_showAsteroids || doc.m_showComets)
        DrawSolarSystemDrawList(painter, cx, cy, chart);

    // Meteor-shower radiants: preparation always, one call per listed radiant.
    PrepareMeteorShowers(painter, cx, cy, chart);
    if (doc.m_showMeteorShowers) {
        for (int entry = 0; entry < m_showerHitCount; ++entry)
            DrawMeteorShowerRadiant(painter, entry);
    }

    // Antisolar point: preparation always.
    PrepareAntisolarPoint(painter, cx, cy, chart);
    if (doc.m_planetsAntisolarPoint)
        DrawAntisolarPoint(painter, cx, cy, chart);

    if (doc.m_linesCompassPoints)
        DrawCompassPoints(painter, *this, cx, cy, chart);

    if (doc.m_showFinderCircles)
        DrawFinderCircles(painter, *this, cx, cy, chart);

    if (doc.m_showCompassRose)
        DrawCompassRose(painter, *this, cx, cy, chart, m_titleBox);

    // The mark on the centred or locked object, last: nothing covers it.
    if (m_marked && m_target.type != ObjectNone && GetObjectPosition(m_target.type, m_target.index, m_markRa, m_markDec))
        DrawMark(painter, cx, cy, chart);

    if (printing) {
        painter.setClipping(false);
        DrawPagePanels(painter, doc, m_pageLayout,
                       {m_equSpan.centerLon, m_equSpan.centerLat, m_horSpan.centerLon, m_horSpan.centerLat});
    }
}
