/*
 * Sets up a chart fixture that shows only solar-system bodies, asks the next render to centre on
 * an object, and finds an object's slot in the last render's solar draw list. Tests call
 * PrepareSolarChart, then CenterOn, then render, then FindEntry.
 */
#include "SolarTestSupport.h"

void PrepareSolarChart(SChartFixture& f, double fov)
{
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = fov;
    f.doc.m_viewMagLimMode = 1;
    f.doc.m_viewMagLim = 8.0;
    f.doc.m_viewBelowHorizon = true;
    f.doc.m_backgroundHorFill = false;
    f.doc.m_backgroundVary = false;
    f.doc.m_showStars = f.doc.m_showDsos = f.doc.m_showMilkyWay = false;
    f.doc.m_showAsteroids = f.doc.m_showComets = false;
    f.doc.m_constelsBoundaries = f.doc.m_constelsFigures = f.doc.m_constelsLabels = false;
    f.doc.m_asterismsFigures = f.doc.m_asterismsLabels = false;
    HideAllLines(f.doc);
    f.doc.m_showPlanets = true;
    f.doc.m_planetsSun = f.doc.m_planetsMercury = f.doc.m_planetsVenus = f.doc.m_planetsMoon = true;
    f.doc.m_planetsMars = f.doc.m_planetsJupiter = f.doc.m_planetsSaturn = f.doc.m_planetsUranus = true;
    f.doc.m_planetsNeptune = f.doc.m_planetsPluto = true;
    // Mode 0 puts no magnitude limit on the bodies, so every enabled body can be listed.
    f.doc.m_planetsMagLimMode = 0;
    f.doc.m_planetsSymbolMode = 0;
    f.doc.m_planetsLabels = false;
}

void CenterOn(SChartFixture& f, int type, int index)
{
    // The target and the pending flag are set together, so the next render centres on this object.
    f.view.Target().m_target = {type, index};
    f.view.Target().m_centerPending = true;
}

int FindEntry(const COrbeluneView& view, int kind, int index)
{
    // A linear scan that returns the first match, which in a list sorted farthest first is the
    // farthest duplicate.
    for (int i = 0; i < view.Hits().m_solarHits.count; ++i) {
        if (view.Hits().m_solarHits[static_cast<std::size_t>(i)].kind == kind
            && view.Hits().m_solarHits[static_cast<std::size_t>(i)].index == index)
            return i;
    }
    return -1;
}
