#pragma once

#include "CatalogRecords.h"
#include "FigureSet.h"
#include "ConstellationNames.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QIODevice;

// Boundaries are stored at B1875.0 and drawn in this many steps a segment, so
// that they bend as the sky does.
inline constexpr int kBoundarySteps = 11;

// The corners of a boundary segment's steps, at B1875.0: (ra, dec) of step 0
// (the first end) to kBoundarySteps. A segment whose ends share a meridian is
// stepped in declination; any other runs along the parallel of its first end,
// the short way round in right ascension.
std::array<std::array<double, 2>, kBoundarySteps + 1> BoundaryStepPoints(const SBoundarySegment& segment);

// The constellation data of the chart: boundary segments (of the equinox
// B1875.0, along whose meridians and parallels the boundaries run), figure
// segments, English names and label positions of the 89 constellation parts
// (ConstellationIndex), read once from "Constellations/" below the data folder.
class CConstellations : public CFigureSet {
public:
    CConstellations();

    // Each reads its file below the data folder (the program's when empty).
    // A file that cannot be opened is reported with its full path and that
    // part stays empty; the others load as usual.
    void LoadBoundaries(const QString& dataFolder = QString());
    void LoadFigures(const QString& dataFolder = QString());
    void LoadNames(const QString& dataFolder = QString());
    void LoadCoordinates(const QString& dataFolder = QString());

    // The reading halves of the loaders (names and coordinates: CFigureSet).
    void ReadBoundaries(QIODevice& file);
    void ReadFigures(QIODevice& file);

    // Releases the boundaries, the segments and the names; the label
    // positions and the cached date stay.
    void Free();

    // Brings the step points of every boundary segment (BoundaryStepPoints)
    // from B1875.0 to the Julian ephemeris date jde (TT) and keeps the unit
    // vector of each place of date, as the chart projects it: a one-entry
    // cache keyed by the date, empty (kEmptyCacheKey) until the first call
    // and after the boundaries are read again, so that charts of one date
    // (a drag) precess nothing. A date that compares unequal to everything
    // (a NaN) is always done anew. It relies on the single UI thread.
    void UpdateBoundaryPoints(double jde);
    // The unit vectors of date of the step points, three values a point,
    // kBoundarySteps + 1 points a segment in the order of m_boundaries; empty
    // before UpdateBoundaryPoints.
    const std::vector<double>& BoundaryUnitsOfDate() const { return m_boundaryUnits; }

    std::vector<SBoundarySegment> m_boundaries;

private:
    // The date of m_boundaryUnits.
    double m_boundaryJde = kEmptyCacheKey;
    std::vector<double> m_boundaryUnits;
};
