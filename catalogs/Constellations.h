#pragma once

#include "CatalogRecords.h"
#include "ConstellationNames.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QIODevice;

// One line of a constellation figure.
struct SFigureSegment {
    double ra1 = 0;   // J2000.0, radians
    double dec1 = 0;
    double ra2 = 0;
    double dec2 = 0;
    double ra1OfDate = 0;  // the ends precessed to the date of the last update
    double dec1OfDate = 0;
    double ra2OfDate = 0;
    double dec2OfDate = 0;
    std::uint8_t flag = 0;  // kZodiacHiddenFlag: hidden in zodiac-only mode

    static SFigureSegment FromFileRecord(const SFigureFileRecord& record);
};

// The flag of a figure line that the zodiac-only mode hides: the character 0.
inline constexpr std::uint8_t kZodiacHiddenFlag = 0x30;

// The constellation data of the chart: boundary segments (of the equinox
// B1875.0, along whose meridians and parallels the boundaries run), figure
// segments, English names and label positions of the 89 constellation parts,
// read once from "Constellations/" below the data folder.
class CConstellations {
public:
    // Each reads its file below the data folder (the program's when empty).
    // A file that cannot be opened is reported with its full path and that
    // part stays empty; the others load as usual.
    void LoadBoundaries(const QString& dataFolder = QString());
    void LoadFigures(const QString& dataFolder = QString());
    void LoadNames(const QString& dataFolder = QString());
    void LoadCoordinates(const QString& dataFolder = QString());

    // The reading halves of the loaders. A fixed-layout file shorter than its
    // count yields the records it holds; a negative count yields none. A text
    // file with fewer than 89 lines fills the entries it has.
    void ReadBoundaries(QIODevice& file);
    void ReadFigures(QIODevice& file);
    void ReadNames(QIODevice& file);
    void ReadCoordinates(QIODevice& file);

    // Releases the segments and the names; the label positions stay.
    void Free();

    std::vector<SBoundarySegment> m_boundaries;
    std::vector<SFigureSegment> m_figures;
    // English name of each ConstellationIndex; null when the file gave none.
    std::array<QString, kConstellationCount> m_names;
    // Label position of each ConstellationIndex, J2000.0, radians.
    std::array<double, kConstellationCount> m_labelRa{};
    std::array<double, kConstellationCount> m_labelDec{};
    // The label positions precessed to the date of the last update.
    std::array<double, kConstellationCount> m_labelRaOfDate{};
    std::array<double, kConstellationCount> m_labelDecOfDate{};
};
