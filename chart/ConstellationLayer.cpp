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
#include "OrbeluneView.h"
#include "Precession.h"

#include <QPainter>

#include <cmath>

namespace {

// Julian date of the equinox B1875.0, that of the boundaries.
constexpr double kB1875 = 2405889.25855;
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

void DrawBoundaries(const CConstellations& constellations, QPainter& painter, COrbeluneView& view, int cx, int cy,
                    const QRect& chart)
{
    if (constellations.m_boundaries.empty())
        return;
    const COrbeluneDoc& doc = *view.GetDocument();
    // The boundaries are precessed afresh for every chart, to the chart's date.
    SRotation precession;
    PrecessionMatrix(precession, kB1875, doc.m_jde);
    painter.save();
    painter.setPen(LinePen(painter, view, doc.m_constelsBoundaryColor, kConstellationPaperMm));
    const bool zodiacOnly = ZodiacOnly(doc);
    for (const SBoundarySegment& segment : constellations.m_boundaries) {
        if (zodiacOnly && !IsZodiacConstellation(segment.side1) && !IsZodiacConstellation(segment.side2))
            continue;
        const auto steps = BoundaryStepPoints(segment);
        double ra = 0.0;
        double dec = 0.0;
        ApplyMatrixToRaDec(precession, ra, dec, steps[0][0], steps[0][1]);
        QPoint a;
        const bool aShown = view.ProjectToChart(ra, dec, cx, cy, chart.height(), a);
        // A segment whose first corner is hidden draws nothing; a hidden step
        // later on joins the next shown corner to the last one drawn.
        if (!aShown)
            continue;
        for (int k = 1; k <= kBoundarySteps; ++k) {
            ApplyMatrixToRaDec(precession, ra, dec, steps[static_cast<std::size_t>(k)][0],
                               steps[static_cast<std::size_t>(k)][1]);
            QPoint b;
            if (!view.ProjectToChart(ra, dec, cx, cy, chart.height(), b))
                continue;
            int line[4] = {a.x(), a.y(), b.x(), b.y()};
            DrawClippedLine(painter, line, cx, cy, chart);
            a = b;
        }
    }
    painter.restore();
}

void DrawFigures(const CConstellations& constellations, QPainter& painter, COrbeluneView& view, int cx, int cy,
                 const QRect& chart)
{
    if (constellations.m_figures.empty())
        return;
    const COrbeluneDoc& doc = *view.GetDocument();
    painter.save();
    painter.setPen(LinePen(painter, view, doc.m_constelsFigureColor, kConstellationPaperMm));
    const bool zodiacOnly = ZodiacOnly(doc);
    for (const SFigureSegment& s : constellations.m_figures) {
        if (zodiacOnly && s.flag == kZodiacHiddenFlag)
            continue;
        DrawSegmentOfDate(painter, view, s.ra1OfDate, s.dec1OfDate, s.ra2OfDate, s.dec2OfDate, cx, cy, chart);
    }
    painter.restore();
}

void DrawLabels(const CConstellations& constellations, QPainter& painter, COrbeluneView& view, int cx, int cy,
                const QRect& chart)
{
    const COrbeluneDoc& doc = *view.GetDocument();
    painter.save();
    SelectLabelStyle(painter, view, doc.m_constelsLabelColor, doc.m_constelsLabelFont);
    const bool zodiacOnly = ZodiacOnly(doc);
    for (int k = 0; k < kConstellationCount; ++k) {
        if (zodiacOnly && !IsZodiacConstellation(k))
            continue;
        QPoint p;
        if (!view.ProjectToChart(constellations.m_labelRaOfDate[static_cast<std::size_t>(k)],
                                 constellations.m_labelDecOfDate[static_cast<std::size_t>(k)], cx, cy, chart.height(),
                                 p))
            continue;
        DrawCentredLabel(painter, p, ConstellationLabelText(doc, constellations, k));
    }
    painter.restore();
}
