// Constellation boundaries, figures and labels.

#include "ConstellationLayer.h"

#include "Angles.h"
#include "ClippedLine.h"
#include "Constants.h"
#include "ConstellationNames.h"
#include "Constellations.h"
#include "LabelText.h"
#include "LineLayerSupport.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "Precession.h"
#include "QtColor.h"

#include <QPainter>

#include <cmath>

namespace {

// Boundary and figure lines on paper, millimetres.
constexpr double kConstellationPaperMm = 0.2;

bool ZodiacOnly(const COrbeluneDoc& doc)
{
    return doc.m_constelsConstelSel == 1;
}

} // namespace

QString ConstellationLabelText(const COrbeluneDoc& doc, const CConstellations& constellations, int index)
{
    QString text;
    if (doc.m_constelsLabelName)
        text = GetConstellationName(index);
    if (doc.m_constelsLabelAbbrev)
        AppendLabelPart(text, GetConstellationAbbrev(index));
    if (doc.m_constelsLabelEnglishName && index >= 0 && index < kConstellationCount)
        AppendLabelPart(text, constellations.m_names[static_cast<std::size_t>(index)], EmptyLabelPart::KeepSeparator);
    if (doc.m_constelsUppercaseLabels)
        text = text.toUpper();
    return text;
}

void DrawBoundaries(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const CConstellations& constellations = doc.m_constellations;
    // The step points of date, which the document's bring-to-date step
    // precessed from B1875.0 once for the date.
    constexpr std::size_t kPointsPerSegment = kBoundarySteps + 1;
    const std::vector<double>& units = constellations.BoundaryUnitsOfDate();
    if (constellations.m_boundaries.empty() || units.size() != 3 * kPointsPerSegment * constellations.m_boundaries.size())
        return;
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(doc.m_constelsBoundaryColor)), chart.PenWidth(kConstellationPaperMm)));
    const bool zodiacOnly = ZodiacOnly(doc);
    CClippedLineBatch lines(painter, chart.Cx(), chart.Cy(), chart.Chart());
    for (std::size_t i = 0; i < constellations.m_boundaries.size(); ++i) {
        const SBoundarySegment& segment = constellations.m_boundaries[i];
        if (zodiacOnly && !IsZodiacConstellation(segment.side1) && !IsZodiacConstellation(segment.side2))
            continue;
        const double* steps = &units[3 * kPointsPerSegment * i];
        QPoint a;
        // A segment whose first corner is hidden draws nothing; a hidden step
        // later on joins the next shown corner to the last one drawn.
        if (!chart.projector.ToChart(steps, a))
            continue;
        for (std::size_t k = 1; k < kPointsPerSegment; ++k) {
            QPoint b;
            if (!chart.projector.ToChart(steps + 3 * k, b))
                continue;
            lines.Add(a.x(), a.y(), b.x(), b.y());
            a = b;
        }
    }
    lines.Flush();
    painter.restore();
}

void DrawConstellationFigures(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const bool zodiacOnly = ZodiacOnly(doc);
    DrawFigureLines(painter, chart, doc.m_constellations, doc.m_constelsFigureColor, kConstellationPaperMm,
                    [zodiacOnly](const SFigureSegment& s) { return zodiacOnly && s.flag == kZodiacHiddenFlag; });
}

void DrawConstellationLabels(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const bool zodiacOnly = ZodiacOnly(doc);
    DrawFigureLabels(painter, chart, doc.m_constellations, doc.m_constelsLabelColor, doc.m_constelsLabelFont,
                     [&doc, zodiacOnly](int k) {
                         if (zodiacOnly && !IsZodiacConstellation(k))
                             return QString();
                         return ConstellationLabelText(doc, doc.m_constellations, k);
                     });
}
