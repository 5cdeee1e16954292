// The deep-sky outlines: true shapes of large objects, drawn as polylines of
// points of date.

#include "OutlineLayer.h"

#include "Angles.h"
#include "DsoOutlines.h"
#include "OrbeluneView.h"

#include <QPainter>

namespace {

// Outlines on paper, millimetres.
constexpr double kOutlinePaperMm = 0.25;
// Points are drawn up to this many chart sizes from the centre; farther ones
// lift the pen, which keeps the coordinates far inside the painter's range.
constexpr long long kOutlineReach = 10;

} // namespace

std::vector<QPolygon> ComputeOutlinePolylines(COrbeluneView& view, const std::vector<SOutlinePoint>& points, int cx,
                                              int cy, const QRect& chart)
{
    std::vector<QPolygon> lines;
    const long long w = chart.width();
    const long long h = chart.height();
    QPolygon current;
    auto lift = [&] {
        if (current.size() > 1)
            lines.push_back(current);
        current.clear();
    };
    for (const SOutlinePoint& point : points) {
        QPoint p;
        if (!view.IsSkyCellVisible(point.skyCell)
            || !view.ProjectToChart(point.raOfDate, point.decOfDate, cx, cy, chart.height(), p)
            || p.x() < cx - kOutlineReach * w || p.x() > cx + kOutlineReach * w
            || p.y() < cy - kOutlineReach * h || p.y() > cy + kOutlineReach * h) {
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

void DrawDsoOutline(const CDsoOutlines& outlines, QPainter& painter, COrbeluneView& view, int outline,
                    COLORREF color, int cx, int cy, const QRect& chart)
{
    if (outline <= 0 || outline >= kOutlineSlots)
        return;
    const std::vector<SOutlinePoint>& points = outlines.m_points[static_cast<std::size_t>(outline)];
    if (points.empty())
        return;
    const int width = COrbeluneView::IsPrinting(painter) ? TruncToInt(view.m_pixelsPerMm * kOutlinePaperMm + 0.5) : 1;
    painter.save();
    painter.setPen(QPen(ToQColor(color), width));
    for (const QPolygon& line : ComputeOutlinePolylines(view, points, cx, cy, chart))
        painter.drawPolyline(line);
    painter.restore();
}
