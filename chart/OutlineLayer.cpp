// The deep-sky outlines: true shapes of large objects, drawn as polylines of
// points of date.

#include "OutlineLayer.h"

#include "Angles.h"
#include "DsoOutlines.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "OrbeluneDoc.h"
#include "QtColor.h"
#include "SkyCellIndex.h"

#include <QPainter>

namespace {

// Outlines on paper, millimetres.
constexpr double kOutlinePaperMm = 0.25;
// Points are drawn up to this many chart sizes from the centre; farther ones
// lift the pen, which keeps the coordinates far inside the painter's range.
constexpr long long kOutlineReach = 10;

} // namespace

std::vector<QPolygon> ComputeOutlinePolylines(const SChartContext& chart, const std::vector<SOutlinePoint>& points)
{
    std::vector<QPolygon> lines;
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const long long w = chart.Chart().width();
    const long long h = chart.Chart().height();
    const CSkyCellIndex& cells = chart.doc.m_skyCells;
    QPolygon current;
    auto lift = [&] {
        if (current.size() > 1)
            lines.push_back(current);
        current.clear();
    };
    for (const SOutlinePoint& point : points) {
        QPoint p;
        if (!cells.IsVisible(point.skyCell) || !chart.projector.ToChart(point.raOfDate, point.decOfDate, p)
            || p.x() < cx - kOutlineReach * w || p.x() > cx + kOutlineReach * w || p.y() < cy - kOutlineReach * h
            || p.y() > cy + kOutlineReach * h) {
            lift();
            continue;
        }
        if (point.penFlag == 0)
            lift();
        current.append(p);
    }
    lift();
    return lines;
}

void DrawDsoOutline(QPainter& painter, const SChartContext& chart, int outline, COLORREF color)
{
    if (outline <= 0 || outline >= kOutlineSlots)
        return;
    const std::vector<SOutlinePoint>& points = chart.doc.m_dsoOutlines.m_points[static_cast<std::size_t>(outline)];
    if (points.empty())
        return;
    painter.save();
    painter.setPen(QPen(ToQColor(color), chart.PenWidth(kOutlinePaperMm)));
    for (const QPolygon& line : ComputeOutlinePolylines(chart, points))
        painter.drawPolyline(line);
    painter.restore();
}
