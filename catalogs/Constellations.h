#pragma once

#include "CatalogRecords.h"
#include "FigureSet.h"
#include "ConstellationNames.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QIODevice;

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

    std::vector<SBoundarySegment> m_boundaries;
};
