#pragma once

#include "CatalogRecords.h"
#include "Constants.h"
#include "Rotation.h"

#include <QString>

#include <array>
#include <vector>

class QIODevice;

// The asterisms: star patterns other than the constellations, shown as
// figure lines and labels and found by name.
inline constexpr int kAsterismCount = 27;

// One line of an asterism figure.
struct SAsterismSegment {
    double ra1 = 0;   // J2000.0, radians
    double dec1 = 0;
    double ra2 = 0;
    double dec2 = 0;
    double ra1OfDate = 0;  // the ends precessed to the date of the last update
    double dec1OfDate = 0;
    double ra2OfDate = 0;
    double dec2OfDate = 0;

    static SAsterismSegment FromFileRecord(const SAsterismFileRecord& record);
};

// The constellation an asterism lies in (its Latin name), or "Multiple" for
// one that spans several; empty outside 0 to 26.
QString GetAsterismConstellation(int asterism);

// The asterism data of the chart, read once from "Asterisms/" below the data
// folder. Line k of each text file belongs to asterism k.
class CAsterisms {
public:
    // Each reads its file below the data folder (the program's when empty).
    // A file that cannot be opened is reported with its full path and that
    // part stays empty.
    void LoadFigures(const QString& dataFolder = QString());
    void LoadNames(const QString& dataFolder = QString());
    void LoadCoordinates(const QString& dataFolder = QString());

    // The reading halves of the loaders, as for the constellations.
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

    std::vector<SAsterismSegment> m_figures;
    // Name of each asterism; null when the file gave none.
    std::array<QString, kAsterismCount> m_names;
    // Label position of each asterism, J2000.0, radians.
    std::array<double, kAsterismCount> m_labelRa{};
    std::array<double, kAsterismCount> m_labelDec{};
    // The label positions precessed to the date of the last update.
    std::array<double, kAsterismCount> m_labelRaOfDate{};
    std::array<double, kAsterismCount> m_labelDecOfDate{};

    // The Julian ephemeris date of the last update; kEmptyCacheKey before it.
    double m_cachedJd = kEmptyCacheKey;
    // The precession of the last update, J2000.0 to m_cachedJd.
    SRotation m_matrix;
};
