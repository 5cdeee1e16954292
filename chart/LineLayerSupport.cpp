#include "LineLayerSupport.h"

#include "ChartContext.h"
#include "ChartProjector.h"
#include "ClippedLine.h"
#include "FigureSet.h"
#include "QtColor.h"

#include <QFontMetrics>
#include <QPainter>

void DrawFigureLines(QPainter& painter, const SChartContext& chart, const CFigureSet& figures,
                     const COLORREF colors[kColorSchemeCount], double paperMm,
                     const std::function<bool(const SFigureSegment&)>& skip)
{
    if (figures.m_figures.empty())
        return;
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(colors)), chart.PenWidth(paperMm)));
    for (const SFigureSegment& s : figures.m_figures) {
        if (skip && skip(s))
            continue;
        QPoint a;
        QPoint b;
        if (!chart.projector.ToChart(s.ra1OfDate, s.dec1OfDate, a) || !chart.projector.ToChart(s.ra2OfDate, s.dec2OfDate, b))
            continue;
        int line[4] = {a.x(), a.y(), b.x(), b.y()};
        DrawClippedLine(painter, line, chart.Cx(), chart.Cy(), chart.Chart());
    }
    painter.restore();
}

void DrawFigureLabels(QPainter& painter, const SChartContext& chart, const CFigureSet& figures,
                      const COLORREF colors[kColorSchemeCount], const SLogFont fonts[kFontSchemeCount],
                      const std::function<QString(int)>& text)
{
    painter.save();
    painter.setPen(ToQColor(chart.Color(colors)));
    painter.setFont(chart.Font(fonts));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics(painter.font(), painter.device());
    for (int k = 0; k < figures.EntryCount(); ++k) {
        QPoint p;
        if (!chart.projector.ToChart(figures.m_labelRaOfDate[static_cast<std::size_t>(k)],
                                     figures.m_labelDecOfDate[static_cast<std::size_t>(k)], p))
            continue;
        const QString label = text(k);
        if (!label.isEmpty())
            painter.drawText(QPoint(p.x() - metrics.horizontalAdvance(label) / 2, p.y()), label);
    }
    painter.restore();
}
