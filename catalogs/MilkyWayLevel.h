#pragma once

#include "DsoOutlines.h"

#include <QString>

#include <vector>

class CSkyCellIndex;
class QIODevice;

// The number of Milky Way levels, from the faint outer boundary (level 1) to
// the brightest parts (level 5).
inline constexpr int kMilkyWayLevelCount = 5;

// The Milky Way is drawn as five nested outline levels; each is a polyline of
// flagged points read from "Milky Way/Level n.dat".
class CMilkyWayLevel {
public:
    explicit CMilkyWayLevel(int level = 0)
        : m_level(level)
    {
    }

    // Reads the level's file below the data folder (the program's when
    // empty); a file that cannot be opened is reported with its full path and
    // the level stays empty. Reading again replaces what was read before.
    void Load(const QString& dataFolder = QString());

    // The reading half of Load: a 32-bit count, then that many flagged points;
    // a short file yields the points it holds.
    void Read(QIODevice& file);

    // Stores the `SkyCellNumber` of every point.
    void AssignSkyCells();

    // Brings the points in visible sub-cells to their mean places of the
    // Julian ephemeris date jde (TT); the others keep their older places, and
    // the points of a sub-cell already brought to jde are left as they are.
    void UpdatePositions(double jde, const CSkyCellIndex& skyCells);

    void Free();

    int Count() const { return static_cast<int>(m_points.size()); }

    // Forgets the places kept for the date, for points changed by hand: the
    // next update brings every visible point to its date again.
    void InvalidatePositions() { m_placesOfDate.Forget(); }

    // The unit vectors of the points' places of date (see OutlineUnits);
    // empty before the first update.
    const OutlineUnits& UnitsOfDate() const { return m_unitsOfDate; }

    // 1 to 5: selects the file, the colour and the printed line width.
    int m_level = 0;
    std::vector<SOutlinePoint> m_points;
    // The J2000.0-to-date precession of the last update.
    SJ2000Precession m_precession;

private:
    OutlineUnits m_unitsOfDate;
    // The sub-cells whose points hold places of the last date.
    COutlinePlacesOfDate m_placesOfDate;
};
