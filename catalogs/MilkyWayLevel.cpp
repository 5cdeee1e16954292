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
}

void CMilkyWayLevel::UpdatePositions(double jde, const CSkyCellIndex& skyCells)
{
    m_precession.SetDate(jde);
    UpdateOutlinePoints(m_points, m_precession, skyCells);
}

void CMilkyWayLevel::Free()
{
    std::vector<SOutlinePoint>().swap(m_points);
}
