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

// Ends closer in right ascension than this (radians) lie on one meridian.
constexpr double kMeridianTolerance = 0.0001;
// Boundary and figure lines on paper, millimetres.
constexpr double kConstellationPaperMm = 0.2;

bool ZodiacOnly(const COrbeluneDoc& doc)
{
    return doc.m_constelsConstelSel == 1;
}

} // namespace

std::array<std::array<double, 2>, kBoundarySteps + 1> BoundaryStepPoints(const SBoundarySegment& segment)
{
    double dRa = segment.ra2 - segment.ra1;
    if (dRa > kPi)
        dRa -= kTwoPi;
    else if (dRa < -kPi)
        dRa += kTwoPi;
    double stepRa = 0.0;
    double stepDec = 0.0;
    if (std::abs(dRa) < kMeridianTolerance)
        stepDec = (segment.dec2 - segment.dec1) / kBoundarySteps;
    else
        stepRa = dRa / kBoundarySteps;
    std::array<std::array<double, 2>, kBoundarySteps + 1> points{};
    for (int k = 0; k <= kBoundarySteps; ++k)
        points[static_cast<std::size_t>(k)] = {segment.ra1 + k * stepRa, segment.dec1 + k * stepDec};
    return points;
}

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
    if (constellations.m_boundaries.empty())
        return;
    // The boundaries are precessed afresh for every chart, to the chart's date.
    SRotation precession;
    PrecessionMatrix(precession, kJdB1875, doc.m_jde);
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(doc.m_constelsBoundaryColor)), chart.PenWidth(kConstellationPaperMm)));
    const bool zodiacOnly = ZodiacOnly(doc);
    for (const SBoundarySegment& segment : constellations.m_boundaries) {
        if (zodiacOnly && !IsZodiacConstellation(segment.side1) && !IsZodiacConstellation(segment.side2))
            continue;
        const auto steps = BoundaryStepPoints(segment);
        double ra = 0.0;
        double dec = 0.0;
        ApplyMatrixToRaDec(precession, ra, dec, steps[0][0], steps[0][1]);
        QPoint a;
        // A segment whose first corner is hidden draws nothing; a hidden step
        // later on joins the next shown corner to the last one drawn.
        if (!chart.projector.ToChart(ra, dec, a))
            continue;
        for (int k = 1; k <= kBoundarySteps; ++k) {
            ApplyMatrixToRaDec(precession, ra, dec, steps[static_cast<std::size_t>(k)][0],
                               steps[static_cast<std::size_t>(k)][1]);
            QPoint b;
            if (!chart.projector.ToChart(ra, dec, b))
                continue;
            int line[4] = {a.x(), a.y(), b.x(), b.y()};
            DrawClippedLine(painter, line, chart.Cx(), chart.Cy(), chart.Chart());
            a = b;
        }
    }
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
