#pragma once

#include "DefaultInitAllocator.h"
#include "Precession.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CBinaryReader;
class CDsoCatalog;
class CSkyCellIndex;
class QIODevice;

// One point of a deep-sky outline or of a Milky Way level.
struct SOutlinePoint {
    std::uint8_t penFlag = 0;  // 0: a new line starts here; else a line is drawn to it
    double ra = 0;             // J2000.0, radians
    double dec = 0;
    double raOfDate = 0;       // meaningful only after an update that found its sub-cell visible
    double decOfDate = 0;
    std::uint16_t skyCell = 0; // `SkyCellNumber` of the J2000.0 place
};

// Reads `count` flagged points into `points`, fewer when the file ends first;
// false when it ended early. Shared by the outlines and the Milky Way levels.
bool ReadOutlinePoints(CBinaryReader& reader, qint64 count, std::vector<SOutlinePoint>& points);

// Stores `GetSkyCellNumber` of each point's J2000.0 place.
void AssignOutlineSkyCells(std::vector<SOutlinePoint>& points);

// The unit vectors of the places of date of a chain of outline points, three
// values a point (x toward the equinox of date, z toward the pole), made from
// the place of date as the chart's projection makes them: a chart that turns
// under the mouse projects them without any trigonometry. Meaningful where
// the place of date is. Never zeroed, so that only what is written becomes
// resident.
using OutlineUnits = std::vector<double, SDefaultInitAllocator<double>>;

// Which sub-cells' outline points hold their places of one date: a one-entry
// cache keyed by the Julian ephemeris date (TT), empty (kEmptyCacheKey, no
// sub-cell current) until the first update and after the points change. The
// chart brings the outlines to the same date render after render while the
// user turns it, so a sub-cell's points are precessed the first time the
// sub-cell is visible at a date and kept from then on; a sub-cell that comes
// into view later is brought to that date when it does. It relies on the
// single UI thread.
class COutlinePlacesOfDate {
public:
    // Starts an update at jde: any other date than the cached one leaves no
    // sub-cell current.
    void Begin(double jde);
    // Whether the points of the sub-cell hold their places of the date.
    bool IsCurrent(int subCell) const
    {
        return subCell >= 0 && static_cast<std::size_t>(subCell) < m_current.size()
            && m_current[static_cast<std::size_t>(subCell)] != 0;
    }
    // Whether every sub-cell marked visible holds its places of the date
    // already: an update then has nothing to do (a drag that shows no new
    // sky).
    bool CoversVisible(const CSkyCellIndex& skyCells) const;
    // Ends the update: every sub-cell marked visible now holds its places of
    // the date.
    void MarkVisibleCurrent(const CSkyCellIndex& skyCells);
    // Nothing is current any more: the points or their sub-cells changed.
    void Forget();

private:
    double m_jde = kEmptyCacheKey;
    std::vector<std::uint8_t> m_current; // by sub-cell: 1 when current
};

// Precesses to the cached date of `precession` every point whose sub-cell
// skyCells has marked visible and `current` does not hold current, and
// stores the unit vector of its place of date in `units` (three values a
// point, sized for all the points); the other points keep their older places.
// Shared by the outlines and the Milky Way levels, whose lines are drawn only
// through visible sub-cells.
void UpdateOutlinePoints(std::vector<SOutlinePoint>& points, OutlineUnits& units, SJ2000Precession& precession,
                         const CSkyCellIndex& skyCells, const COutlinePlacesOfDate& current);

// Outline slots; slot 0 is never filled, so 127 outlines.
inline constexpr int kOutlineSlots = 128;

// The true outlines of large deep-sky objects, drawn besides their symbols.
// Slot s (1 to 127) holds the s-th block of "Deep-Sky Objects/Outlines.dat";
// an object's outline number is the slot of its outline.
class CDsoOutlines {
public:
    // Reads the outline file below the data folder (the program's when
    // empty); a file that cannot be opened is reported with its full path and
    // every slot stays empty. Reading again replaces what was read before.
    void Load(const QString& dataFolder = QString());

    // The reading half of Load: blocks fill slots 1 to 127 in file order and
    // later blocks are ignored. A block cut short keeps the points it holds
    // and ends the reading; a negative point count ends it too.
    void Read(QIODevice& file);

    // Empties every slot.
    void Free();

    // Stores the `SkyCellNumber` of every point.
    void AssignSkyCells();

    // Brings the points in visible sub-cells to their mean places of the
    // Julian ephemeris date jde (TT), as UpdateOutlinePoints; there is no
    // switch for the cull, since only those points are ever drawn. The
    // points of a sub-cell already brought to jde are left as they are.
    void UpdatePositions(double jde, const CSkyCellIndex& skyCells);

    // Forgets the places kept for the date, for points changed by hand: the
    // next update brings every visible point to its date again.
    void InvalidatePositions() { m_placesOfDate.Forget(); }

    // The unit vectors of the places of date of slot s's points (see
    // OutlineUnits); empty before the first update of the slot.
    const OutlineUnits& UnitsOfDate(int slot) const { return m_unitsOfDate[static_cast<std::size_t>(slot)]; }

    // Gives every deep-sky object named by a filled slot that slot as its
    // outline number (a later slot naming the same object wins). Object
    // numbers that name no record, negative ones included, are ignored.
    void LinkObjects(CDsoCatalog& catalog) const;

    // Slots 1 to m_blockCount were filled from the file (a block may hold no
    // points).
    int m_blockCount = 0;
    // Slot s: the deep-sky record index of the object the outline belongs to.
    std::array<int, kOutlineSlots> m_objectNumbers{};
    // Slot s: the outline's points in drawing order.
    std::array<std::vector<SOutlinePoint>, kOutlineSlots> m_points;
    // The J2000.0-to-date precession of the last update.
    SJ2000Precession m_precession;

private:
    // Slot s: the unit vectors of its points' places of date.
    std::array<OutlineUnits, kOutlineSlots> m_unitsOfDate;
    // The sub-cells whose points of every slot hold places of the last date.
    COutlinePlacesOfDate m_placesOfDate;
};
