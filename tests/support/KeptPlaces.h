#pragma once

#include "Constants.h"
#include "OrbeluneDoc.h"
#include "Precession.h"
#include "Rotation.h"

#include <string>
#include <vector>

// What the chart keeps of the date from one render to the next (the places of
// date of the outline and Milky Way points in the sub-cells it showed, the
// boundaries' steps of date, the figure ends and label places, and the unit
// vectors of all of them), held against the same computed afresh for the
// document's date. What a layer does not show is not kept up, so it is not
// checked; the Milky Way levels and the outlines are checked where the last
// render's sub-cells were visible.
struct SKeptPlaces {
    int checked = 0; // places compared
    int stale = 0;   // of them, those that differ from the fresh ones
    std::string firstStale;

    // One kept place and its vector against the fresh place (ra, dec).
    void Compare(const char* what, std::size_t index, double keptRa, double keptDec, const double* keptUnit,
                 double ra, double dec)
    {
        double unit[3];
        DirectionToVector(ra, dec, unit);
        ++checked;
        if (keptRa == ra && keptDec == dec && keptUnit[0] == unit[0] && keptUnit[1] == unit[1] && keptUnit[2] == unit[2])
            return;
        if (stale++ == 0)
            firstStale = std::string(what) + " " + std::to_string(index);
    }
    // A kept array that is missing or of the wrong size.
    void Missing(const char* what)
    {
        ++checked;
        if (stale++ == 0)
            firstStale = std::string(what) + " missing";
    }
    // A kept vector alone (the boundaries keep no angles).
    void Compare(const char* what, std::size_t index, const double* keptUnit, double ra, double dec)
    {
        Compare(what, index, ra, dec, keptUnit, ra, dec);
    }
};

template <class Units>
inline void CheckKeptOutline(SKeptPlaces& kept, const char* what, const COrbeluneDoc& doc,
                             const std::vector<SOutlinePoint>& points, const Units& units)
{
    SJ2000Precession fresh;
    fresh.SetDate(doc.m_jde);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SOutlinePoint& point = points[i];
        if (!doc.m_skyCells.IsVisible(point.skyCell))
            continue;
        double ra = 0.0;
        double dec = 0.0;
        fresh.ToDate(point.ra, point.dec, ra, dec);
        kept.Compare(what, i, point.raOfDate, point.decOfDate, &units[3 * i], ra, dec);
    }
}

inline void CheckKeptFigures(SKeptPlaces& kept, const char* what, const COrbeluneDoc& doc, const CFigureSet& figures)
{
    SJ2000Precession fresh;
    fresh.SetDate(doc.m_jde);
    const std::vector<double>& units = figures.FigureUnitsOfDate();
    for (std::size_t i = 0; i < figures.m_figures.size(); ++i) {
        const SFigureSegment& s = figures.m_figures[i];
        double ra = 0.0;
        double dec = 0.0;
        fresh.ToDate(s.ra1, s.dec1, ra, dec);
        kept.Compare(what, i, s.ra1OfDate, s.dec1OfDate, &units[6 * i], ra, dec);
        fresh.ToDate(s.ra2, s.dec2, ra, dec);
        kept.Compare(what, i, s.ra2OfDate, s.dec2OfDate, &units[6 * i + 3], ra, dec);
    }
    const std::vector<double>& labels = figures.LabelUnitsOfDate();
    for (std::size_t k = 0; k < figures.m_labelRa.size(); ++k) {
        double ra = 0.0;
        double dec = 0.0;
        fresh.ToDate(figures.m_labelRa[k], figures.m_labelDec[k], ra, dec);
        kept.Compare(what, k, figures.m_labelRaOfDate[k], figures.m_labelDecOfDate[k], &labels[3 * k], ra, dec);
    }
}

// Checks what the last render of the document's chart kept. A kept array that
// is missing or of the wrong size counts as one stale place.
inline SKeptPlaces CheckKeptPlaces(const COrbeluneDoc& doc)
{
    SKeptPlaces kept;
    const auto sized = [&kept](const char* what, std::size_t size, std::size_t expected) {
        if (size == expected)
            return true;
        kept.Missing(what);
        return false;
    };
    if (doc.m_showMilkyWay) {
        const bool shown[kMilkyWayLevelCount] = {doc.m_milkyWayLevel1, doc.m_milkyWayLevel2, doc.m_milkyWayLevel3,
                                                 doc.m_milkyWayLevel4, doc.m_milkyWayLevel5};
        for (int i = 0; i < kMilkyWayLevelCount; ++i) {
            const CMilkyWayLevel& level = doc.m_milkyWayLevels[i];
            if (shown[i] && sized("Milky Way vectors", level.UnitsOfDate().size(), 3 * level.m_points.size()))
                CheckKeptOutline(kept, "Milky Way point", doc, level.m_points, level.UnitsOfDate());
        }
    }
    if (doc.m_dsosOutlines) {
        for (int slot = 1; slot < kOutlineSlots; ++slot) {
            const std::vector<SOutlinePoint>& points = doc.m_dsoOutlines.m_points[static_cast<std::size_t>(slot)];
            if (sized("outline vectors", doc.m_dsoOutlines.UnitsOfDate(slot).size(), 3 * points.size()))
                CheckKeptOutline(kept, "outline point", doc, points, doc.m_dsoOutlines.UnitsOfDate(slot));
        }
    }
    if (doc.m_constelsBoundaries) {
        const std::vector<double>& units = doc.m_constellations.BoundaryUnitsOfDate();
        const std::vector<SBoundarySegment>& boundaries = doc.m_constellations.m_boundaries;
        if (sized("boundary vectors", units.size(), 3 * (kBoundarySteps + 1) * boundaries.size())) {
            SRotation fresh;
            PrecessionMatrix(fresh, kJdB1875, doc.m_jde);
            for (std::size_t i = 0; i < boundaries.size(); ++i) {
                const auto steps = BoundaryStepPoints(boundaries[i]);
                for (std::size_t k = 0; k < steps.size(); ++k) {
                    double ra = 0.0;
                    double dec = 0.0;
                    ApplyMatrixToRaDec(fresh, ra, dec, steps[k][0], steps[k][1]);
                    kept.Compare("boundary step", i, &units[3 * ((kBoundarySteps + 1) * i + k)], ra, dec);
                }
            }
        }
    }
    const auto figuresKept = [&](const char* what, const CFigureSet& figures) {
        if (sized(what, figures.FigureUnitsOfDate().size(), 6 * figures.m_figures.size())
            && sized(what, figures.LabelUnitsOfDate().size(), 3 * figures.m_labelRa.size()))
            CheckKeptFigures(kept, what, doc, figures);
    };
    if (doc.m_constelsBoundaries || doc.m_constelsFigures || doc.m_constelsLabels)
        figuresKept("constellation figures", doc.m_constellations);
    if (doc.m_asterismsFigures || doc.m_asterismsLabels)
        figuresKept("asterism figures", doc.m_asterisms);
    return kept;
}
