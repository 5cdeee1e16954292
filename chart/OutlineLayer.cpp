// The deep-sky outlines: true shapes of large objects, drawn as polylines of
// points of date.

#include "OutlineLayer.h"

#include "Angles.h"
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

namespace {

// Walks the chain by the outline rule and hands each polyline of two points
// or more to `line`; `current` is the caller's buffer, so that a walk makes
// no polygon of its own.
template <class Line>
void WalkOutline(const SChartContext& chart, const std::vector<SOutlinePoint>& points, const OutlineUnits* units,
                 QPolygon& current, Line line)
{
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const long long w = chart.Chart().width();
    const long long h = chart.Chart().height();
    const CSkyCellIndex& cells = chart.doc.m_skyCells;
    const bool kept = units != nullptr && units->size() == 3 * points.size();
    auto lift = [&] {
        if (current.size() > 1)
            line(current);
        current.clear();
    };
    current.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SOutlinePoint& point = points[i];
        QPoint p;
        if (!cells.IsVisible(point.skyCell)
            || !(kept ? chart.projector.ToChart(&(*units)[3 * i], p)
                      : chart.projector.ToChart(point.raOfDate, point.decOfDate, p))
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
}

} // namespace

std::vector<QPolygon> ComputeOutlinePolylines(const SChartContext& chart, const std::vector<SOutlinePoint>& points,
                                              const OutlineUnits* units)
{
    std::vector<QPolygon> lines;
    QPolygon current;
    WalkOutline(chart, points, units, current, [&lines](const QPolygon& line) { lines.push_back(line); });
    return lines;
}

void DrawOutlinePolylines(QPainter& painter, const SChartContext& chart, const std::vector<SOutlinePoint>& points,
                          const OutlineUnits& units)
{
    QPolygon current;
    WalkOutline(chart, points, &units, current, [&painter](const QPolygon& line) { painter.drawPolyline(line); });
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
    DrawOutlinePolylines(painter, chart, points, chart.doc.m_dsoOutlines.UnitsOfDate(outline));
    painter.restore();
}
