#include "MilkyWayLevel.h"

#include "CatalogFile.h"
#include "PackedRaDec.h"

#include <QFile>

void CMilkyWayLevel::Load(const QString& dataFolder)
{
    Free();
    QFile file;
    if (OpenDataFile(file, dataFolder, QStringLiteral("Milky Way/Level %1.dat").arg(m_level)))
        Read(file);
}

void CMilkyWayLevel::Read(QIODevice& file)
{
    Free();
    CBinaryReader reader(file);
    ReadOutlinePoints(reader, TakeRecordCount(reader, SFlaggedPoint::kSize), m_points);
}

void CMilkyWayLevel::AssignSkyCells()
{
    AssignOutlineSkyCells(m_points);
    m_placesOfDate.Forget();
}

void CMilkyWayLevel::UpdatePositions(double jde, const CSkyCellIndex& skyCells)
{
    m_precession.SetDate(jde);
    // Points that have no unit vectors yet have no places kept either.
    if (m_unitsOfDate.size() != 3 * m_points.size()) {
        m_unitsOfDate.resize(3 * m_points.size());
        m_placesOfDate.Forget();
    }
    m_placesOfDate.Begin(jde);
    if (m_placesOfDate.CoversVisible(skyCells))
        return;
    UpdateOutlinePoints(m_points, m_unitsOfDate, m_precession, skyCells, m_placesOfDate);
    m_placesOfDate.MarkVisibleCurrent(skyCells);
}

void CMilkyWayLevel::Free()
{
    std::vector<SOutlinePoint>().swap(m_points);
    OutlineUnits().swap(m_unitsOfDate);
    m_placesOfDate.Forget();
}
