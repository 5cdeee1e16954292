#pragma once

#include "CatalogRecords.h"
#include "Precession.h"

#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

// One line of a constellation or asterism figure.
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
    // An asterism's line, which has no flag.
    static SFigureSegment FromFileRecord(const SAsterismFileRecord& record);
};

// The flag of a figure line that the zodiac-only mode hides: the character 0.
inline constexpr std::uint8_t kZodiacHiddenFlag = 0x30;

// What the constellations and the asterisms share: figure lines, and for each
// entry a name and a label position, read from the same kinds of file and
// brought to the date together. Line k of the names and coordinates files
// belongs to entry k.
class CFigureSet {
public:
    // The reading halves of the loaders. A fixed-layout file shorter than its
    // count yields the records it holds; a negative count yields none. A text
    // file with fewer lines than entries fills the entries it has.
    void ReadNames(QIODevice& file);
    void ReadCoordinates(QIODevice& file);

    // Releases the segments and the names; the label positions and the
    // cached date stay.
    void Free();

    // Precesses both ends of every figure segment and every label position
    // from J2000.0 to the Julian ephemeris date jde (TT) into their fields of
    // date, right ascensions in [0, 2 pi), and keeps the unit vector of each
    // place of date, as the chart projects it. The chart and the searches
    // call it before every use, so it does nothing while the date stays the
    // cached one (a NaN never does) and the figures and labels stay those it
    // brought to that date. The labels are brought to the date even when no
    // figure was read, so they never stand at their unset places.
    void UpdatePositions(double jde);

    // The unit vectors of date of the figure ends, six values a segment (the
    // first end, then the second), and of the labels, three a label; sized
    // by the first update.
    const std::vector<double>& FigureUnitsOfDate() const { return m_figureUnits; }
    const std::vector<double>& LabelUnitsOfDate() const { return m_labelUnits; }

    // The number of entries (89 constellation parts, 27 asterisms).
    int EntryCount() const { return static_cast<int>(m_names.size()); }

    std::vector<SFigureSegment> m_figures;
    // Name of each entry; null when the file gave none.
    std::vector<QString> m_names;
    // Label position of each entry, J2000.0, radians.
    std::vector<double> m_labelRa;
    std::vector<double> m_labelDec;
    // The label positions precessed to the date of the last update.
    std::vector<double> m_labelRaOfDate;
    std::vector<double> m_labelDecOfDate;

    // The precession of the last update; its date is kEmptyCacheKey before it.
    SJ2000Precession m_precession;

protected:
    explicit CFigureSet(int entries);
    // The figures or the labels were read again: the next update brings them
    // to its date whatever the cached one.
    void ForgetDate() { m_precession = SJ2000Precession(); }
    // Opens `relative` below the data folder and hands it to `read`; a file
    // that cannot be opened is reported with its full path.
    void Load(const QString& dataFolder, const char* relative, void (CFigureSet::*read)(QIODevice&));

private:
    std::vector<double> m_figureUnits;
    std::vector<double> m_labelUnits;
};
