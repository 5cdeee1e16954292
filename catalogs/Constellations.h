#pragma once

#include "CatalogRecords.h"
#include "Constants.h"
#include "Rotation.h"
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

    // Releases the segments and the names; the label positions and the
    // cached date stay.
    void Free();

    // Precesses both ends of every figure segment and every label position
    // from J2000.0 to the Julian ephemeris date jde (TT) into their fields of
    // date, right ascensions in [0, 2 pi). The chart and the searches call it
    // before every use, so it does nothing while the date stays the cached
    // one (a NaN never does). The labels are brought to the date even when no
    // figure was read, so they never stand at their unset places.
    void UpdatePositions(double jde);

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

    // The Julian ephemeris date of the last update; kEmptyCacheKey before it.
    double m_cachedJd = kEmptyCacheKey;
    // The precession of the last update, J2000.0 to m_cachedJd.
    SRotation m_matrix;
};
