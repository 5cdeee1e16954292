/*
 * Draws a figure set's lines and labels from the unit vectors of date that the set keeps,
 * projecting each one to chart pixels and leaving out anything the projector rejects. Each routine
 * first checks that the vector array's length matches the segment or entry count and draws nothing
 * on a mismatch. Both routines save and restore the painter around their pen and font changes.
 */
#include "LineLayerSupport.h"

#include "ChartContext.h"
#include "ChartProjector.h"
#include "ClippedLine.h"
#include "FigureSet.h"
#include "LabelGlyphs.h"
#include "QtColor.h"

#include <QFontMetrics>
#include <QPainter>

void DrawFigureLines(QPainter& painter, const SChartContext& chart, const CFigureSet& figures,
                     const COLORREF colors[kColorSchemeCount], double paperMm,
                     const std::function<bool(const SFigureSegment&)>& skip)
{
    if (figures.m_figures.empty())
        return;
    // The ends' vectors of date, kept by the set's update for its date.
    const std::vector<double>& units = figures.FigureUnitsOfDate();
    // Each segment needs six doubles, two 3-vectors for its ends, so 10 segments need 60; a stale
    // array of any other size is refused.
    if (units.size() != 6 * figures.m_figures.size())
        return;
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(colors)), chart.PenWidth(paperMm)));
    // Segments are collected in the batch, and Flush comes before restore so the batched lines are
    // drawn with the pen set here.
    CClippedLineBatch lines(painter, chart.Cx(), chart.Cy(), chart.Chart());
    for (std::size_t i = 0; i < figures.m_figures.size(); ++i) {
        if (skip && skip(figures.m_figures[i]))
            continue;
        QPoint a;
        QPoint b;
        if (!chart.projector.ToChart(&units[6 * i], a) || !chart.projector.ToChart(&units[6 * i + 3], b))
            continue;
        lines.Add(a.x(), a.y(), b.x(), b.y());
    }
    lines.Flush();
    painter.restore();
}

void DrawFigureLabels(QPainter& painter, const SChartContext& chart, const CFigureSet& figures,
                      const COLORREF colors[kColorSchemeCount], const SLogFont fonts[kFontSchemeCount],
                      const std::function<QString(int)>& text)
{
    const std::vector<double>& units = figures.LabelUnitsOfDate();
    if (units.size() != 3 * static_cast<std::size_t>(figures.EntryCount()))
        return;
    painter.save();
    painter.setPen(ToQColor(chart.Color(colors)));
    painter.setFont(chart.Font(fonts));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (int k = 0; k < figures.EntryCount(); ++k) {
        QPoint p;
        if (!chart.projector.ToChart(&units[3 * static_cast<std::size_t>(k)], p))
            continue;
        const QString label = text(k);
        if (!label.isEmpty())
            DrawLabel(painter, QPoint(p.x() - LabelWidth(painter, label) / 2, p.y()), label);
    }
    painter.restore();
}
