// The Milky Way: five nested outline levels, each in its own colour, drawn by
// the outline rule.

#include "OutlineLayer.h"

#include "Angles.h"
#include "MilkyWayLevel.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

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

void DrawMilkyWayLevel(const CMilkyWayLevel& level, QPainter& painter, COrbeluneView& view, int cx, int cy,
                       const QRect& chart)
{
    if (level.m_points.empty())
        return;
    const COrbeluneDoc& doc = *view.GetDocument();
    const COLORREF* colors[5] = {doc.m_milkyWayLevel1Color, doc.m_milkyWayLevel2Color, doc.m_milkyWayLevel3Color,
                                 doc.m_milkyWayLevel4Color, doc.m_milkyWayLevel5Color};
    const int slot = LevelSlot(level.m_level);
    const bool printing = COrbeluneView::IsPrinting(painter);
    const COLORREF color = view.IsBlackAndWhite(painter) ? RGB(0, 0, 0) : colors[slot][view.GetColorScheme(painter)];
    const int width = printing ? TruncToInt(view.m_pixelsPerMm * kLevelPaperMm[slot] + 0.5) : 1;
    painter.save();
    painter.setPen(QPen(ToQColor(color), width));
    for (const QPolygon& line : ComputeOutlinePolylines(view, level.m_points, cx, cy, chart))
        painter.drawPolyline(line);
    painter.restore();
}
