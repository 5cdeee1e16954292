// Asterism figures and labels: drawn like the constellations' but with their
// own colours, a broader printed line and no zodiac-only mode.

#include "Asterisms.h"
#include "ConstellationLayer.h"
#include "LineLayerSupport.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QPainter>

namespace {

// Asterism lines on paper, millimetres.
constexpr double kAsterismPaperMm = 0.25;

} // namespace

void DrawFigures(const CAsterisms& asterisms, QPainter& painter, COrbeluneView& view, int cx, int cy,
                 const QRect& chart)
{
    if (asterisms.m_figures.empty())
        return;
    const COrbeluneDoc& doc = *view.GetDocument();
    painter.save();
    painter.setPen(LinePen(painter, view, doc.m_asterismsFigureColor, kAsterismPaperMm));
    for (const SAsterismSegment& s : asterisms.m_figures)
        DrawSegmentOfDate(painter, view, s.ra1OfDate, s.dec1OfDate, s.ra2OfDate, s.dec2OfDate, cx, cy, chart);
    painter.restore();
}

void DrawLabels(const CAsterisms& asterisms, QPainter& painter, COrbeluneView& view, int cx, int cy,
                const QRect& chart)
{
    const COrbeluneDoc& doc = *view.GetDocument();
    painter.save();
    SelectLabelStyle(painter, view, doc.m_asterismsLabelColor, doc.m_asterismsLabelFont);
    for (int k = 0; k < kAsterismCount; ++k) {
        QPoint p;
        if (!view.ProjectToChart(asterisms.m_labelRaOfDate[static_cast<std::size_t>(k)],
                                 asterisms.m_labelDecOfDate[static_cast<std::size_t>(k)], cx, cy, chart.height(), p))
            continue;
        QString text = asterisms.m_names[static_cast<std::size_t>(k)];
        if (doc.m_asterismsUppercaseLabels)
            text = text.toUpper();
        DrawCentredLabel(painter, p, text);
    }
    painter.restore();
}
