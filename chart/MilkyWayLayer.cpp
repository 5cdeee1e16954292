// The Milky Way: five nested outline levels, each in its own colour, drawn by
// the outline rule.

#include "OutlineLayer.h"

#include "Angles.h"
#include "MilkyWayLevel.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "QtColor.h"

#include <QPainter>

namespace {

// Printed line width of levels 1 to 5, millimetres: the outer levels are the
// broader ones.
constexpr double kLevelPaperMm[5] = {0.2, 0.175, 0.15, 0.125, 0.1};

// Levels 1 to 4 by their number; anything else is drawn as level 5.
int LevelSlot(int level)
{
    return level >= 1 && level <= 4 ? level - 1 : 4;
}

} // namespace

void DrawMilkyWayLevel(QPainter& painter, const SChartContext& chart, int level)
{
    if (level < 0 || level >= kMilkyWayLevelCount)
        return;
    const COrbeluneDoc& doc = chart.doc;
    const CMilkyWayLevel& points = doc.m_milkyWayLevels[level];
    if (points.m_points.empty())
        return;
    const COLORREF* colors[kMilkyWayLevelCount] = {doc.m_milkyWayLevel1Color, doc.m_milkyWayLevel2Color,
                                                   doc.m_milkyWayLevel3Color, doc.m_milkyWayLevel4Color,
                                                   doc.m_milkyWayLevel5Color};
    const int slot = LevelSlot(points.m_level);
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(colors[slot])), chart.PenWidth(kLevelPaperMm[slot])));
    DrawOutlinePolylines(painter, chart, points.m_points, points.UnitsOfDate());
    painter.restore();
}
