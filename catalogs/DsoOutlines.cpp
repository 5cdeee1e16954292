/*
 * Reads the deep-sky outline blocks into slots 1 to 127 and brings their points to a date,
 * precessing only points in visible sky sub-cells. For one date, COutlinePlacesOfDate records
 * which sub-cells are already done. UpdatePositions sizes each slot's vector array, begins the
 * date and returns early when the visible sub-cells are covered. Otherwise it precesses the rest
 * through UpdateOutlinePoints, then marks the visible sub-cells current. Changing the points or
 * their cells calls Forget, so the next update redoes them.
 */
#include "DsoOutlines.h"

#include "CatalogFile.h"
#include "CatalogRecords.h"
#include "DsoCatalog.h"
#include "Rotation.h"
#include "SkyCellIndex.h"

#include <QFile>

#include <algorithm>
#include <new>

namespace {

const char* const kOutlinesFile = "Deep-Sky Objects/Outlines.dat";

} // namespace

bool ReadOutlinePoints(CBinaryReader& reader, qint64 count, std::vector<SOutlinePoint>& points)
{
    points.clear();
    // Trust the count only as far as the file can back it.
    count = std::min<qint64>(count, reader.Remaining() / SFlaggedPoint::kSize);
    // An empty block returns true and a negative count returns false. A clamped count also returns
    // true, for example 600 points read of 1000, so the caller compares the size with the count.
    if (count <= 0)
        return count == 0;
    try {
        points.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (qint64 i = 0; i < count; ++i) {
        const char* bytes = reader.Take(SFlaggedPoint::kSize);
        if (!bytes)
            return false;
        const SFlaggedPoint flagged = SFlaggedPoint::Decode(bytes);
        SOutlinePoint& point = points.emplace_back();
        point.penFlag = flagged.penFlag;
        point.ra = flagged.position.RightAscension();
        point.dec = flagged.position.Declination();
    }
    return true;
}

void AssignOutlineSkyCells(std::vector<SOutlinePoint>& points)
{
    for (SOutlinePoint& point : points)
        point.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(point.ra, point.dec));
}

void COutlinePlacesOfDate::Begin(double jde)
{
    // The same date with marks present keeps them. A new date, or the empty array left by Forget,
    // resets all kSkySubCellCount marks to zero.
    if (jde == m_jde && !m_current.empty())
        return;
    m_jde = jde;
    m_current.assign(kSkySubCellCount, 0);
}

bool COutlinePlacesOfDate::CoversVisible(const CSkyCellIndex& skyCells) const
{
    const std::vector<std::uint32_t>& visible = skyCells.VisibleFlags();
    // An array smaller than the visible flags, as before any Begin, counts as not covering.
    if (m_current.size() < visible.size())
        return false;
    for (std::size_t s = 0; s < visible.size(); ++s) {
        if (visible[s] != 0 && m_current[s] == 0)
            return false;
    }
    return true;
}

void COutlinePlacesOfDate::MarkVisibleCurrent(const CSkyCellIndex& skyCells)
{
    const std::vector<std::uint32_t>& visible = skyCells.VisibleFlags();
    // The OR keeps marks from earlier renders at the same date, so coverage grows as the view
    // moves.
    for (std::size_t s = 0; s < m_current.size() && s < visible.size(); ++s)
        m_current[s] |= visible[s] != 0 ? 1 : 0;
}

void COutlinePlacesOfDate::Forget()
{
    m_jde = kEmptyCacheKey;
    // Swapping with an empty vector releases the storage, which clear would keep.
    std::vector<std::uint8_t>().swap(m_current);
}

void UpdateOutlinePoints(std::vector<SOutlinePoint>& points, OutlineUnits& units, SJ2000Precession& precession,
                         const CSkyCellIndex& skyCells, const COutlinePlacesOfDate& current)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        SOutlinePoint& point = points[i];
        // Three doubles are written at 3 × i, so units must already hold 3 × points.size() values.
        if (!skyCells.IsVisible(point.skyCell) || current.IsCurrent(point.skyCell))
            continue;
        precession.ToDate(point.ra, point.dec, point.raOfDate, point.decOfDate);
        DirectionToVector(point.raOfDate, point.decOfDate, &units[3 * i]);
    }
}

void CDsoOutlines::Load(const QString& dataFolder)
{
    Free();
    QFile file;
    if (OpenDataFile(file, dataFolder, kOutlinesFile))
        Read(file);
}

void CDsoOutlines::Read(QIODevice& file)
{
    Free();
    CBinaryReader reader(file);
    for (int slot = 1; slot < kOutlineSlots; ++slot) {
        const char* header1 = reader.Take(SOutlineBlockHeader::kSize);
        if (!header1)
            return;
        const int object = SOutlineBlockHeader::Decode(header1);
        const char* header2 = reader.Take(SOutlineBlockHeader::kSize);
        if (!header2)
            return;
        const int count = SOutlineBlockHeader::Decode(header2);
        if (count < 0)
            return;
        m_objectNumbers[static_cast<std::size_t>(slot)] = object;
        // m_blockCount is set before the points are read, so a block cut short still counts as
        // filled.
        m_blockCount = slot;
        std::vector<SOutlinePoint>& points = m_points[static_cast<std::size_t>(slot)];
        if (!ReadOutlinePoints(reader, count, points) || static_cast<int>(points.size()) < count)
            return;
    }
}

void CDsoOutlines::Free()
{
    m_blockCount = 0;
    m_objectNumbers.fill(0);
    for (std::vector<SOutlinePoint>& points : m_points)
        std::vector<SOutlinePoint>().swap(points);
    for (OutlineUnits& units : m_unitsOfDate)
        OutlineUnits().swap(units);
    m_placesOfDate.Forget();
}

void CDsoOutlines::AssignSkyCells()
{
    for (std::vector<SOutlinePoint>& points : m_points)
        AssignOutlineSkyCells(points);
    m_placesOfDate.Forget();
}

void CDsoOutlines::UpdatePositions(double jde, const CSkyCellIndex& skyCells)
{
    // The date is set first because UpdateOutlinePoints precesses to the date last set.
    m_precession.SetDate(jde);
    // Resizing leaves the new values unwritten because OutlineUnits does not zero. Forgetting the
    // marks makes every visible point be written again before anything reads it.
    for (std::size_t slot = 0; slot < m_points.size(); ++slot) {
        // Points that have no unit vectors yet have no places kept either.
        if (m_unitsOfDate[slot].size() != 3 * m_points[slot].size()) {
            m_unitsOfDate[slot].resize(3 * m_points[slot].size());
            m_placesOfDate.Forget();
        }
    }
    m_placesOfDate.Begin(jde);
    if (m_placesOfDate.CoversVisible(skyCells))
        return;
    for (std::size_t slot = 0; slot < m_points.size(); ++slot)
        UpdateOutlinePoints(m_points[slot], m_unitsOfDate[slot], m_precession, skyCells, m_placesOfDate);
    m_placesOfDate.MarkVisibleCurrent(skyCells);
}

void CDsoOutlines::LinkObjects(CDsoCatalog& catalog) const
{
    // Slots are walked upward, so a later slot naming the same object wins. Every slot is at most
    // 127, which fits the 8-bit outline number.
    for (int slot = 1; slot <= m_blockCount; ++slot) {
        const int object = m_objectNumbers[static_cast<std::size_t>(slot)];
        if (object >= 0 && object < catalog.Count())
            catalog.m_dsos[static_cast<std::size_t>(object)].m_outline = static_cast<std::uint8_t>(slot);
    }
}
