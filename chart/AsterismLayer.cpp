// Asterism figures and labels: drawn like the constellations' but with their
// own colours, a broader printed line and no zodiac-only mode.

#include "Asterisms.h"
#include "ChartContext.h"
#include "ConstellationLayer.h"
#include "LineLayerSupport.h"
#include "OrbeluneDoc.h"

#include <QPainter>

namespace {

// Asterism lines on paper, millimetres.
constexpr double kAsterismPaperMm = 0.25;

} // namespace

void DrawAsterismFigures(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    DrawFigureLines(painter, chart, doc.m_asterisms, doc.m_asterismsFigureColor, kAsterismPaperMm);
}

void DrawAsterismLabels(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    DrawFigureLabels(painter, chart, doc.m_asterisms, doc.m_asterismsLabelColor, doc.m_asterismsLabelFont,
                     [&doc](int k) {
                         const QString& name = doc.m_asterisms.m_names[static_cast<std::size_t>(k)];
                         return doc.m_asterismsUppercaseLabels ? name.toUpper() : name;
                     });
}
