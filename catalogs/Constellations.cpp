#include "Constellations.h"

#include "CatalogFile.h"
#include "LabelFiles.h"

#include <QFile>

namespace {

const char* const kBoundariesFile = "Constellations/Boundaries.dat";
const char* const kFiguresFile = "Constellations/Figures.dat";
const char* const kNamesFile = "Constellations/Names.txt";
const char* const kCoordinatesFile = "Constellations/Coordinates.txt";

} // namespace

SFigureSegment SFigureSegment::FromFileRecord(const SFigureFileRecord& record)
{
    SFigureSegment segment;
    segment.ra1 = record.end1.RightAscension();
    segment.dec1 = record.end1.Declination();
    segment.ra2 = record.end2.RightAscension();
    segment.dec2 = record.end2.Declination();
    segment.flag = record.flag;
    return segment;
}

void CConstellations::LoadBoundaries(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kBoundariesFile))
        ReadBoundaries(file);
}

void CConstellations::LoadFigures(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kFiguresFile))
        ReadFigures(file);
}

void CConstellations::LoadNames(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kNamesFile))
        ReadNames(file);
}

void CConstellations::LoadCoordinates(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kCoordinatesFile))
        ReadCoordinates(file);
}

void CConstellations::ReadBoundaries(QIODevice& file)
{
    ReadCountedRecords(file, SBoundarySegment::kSize, m_boundaries,
        [](const char* bytes) { return SBoundarySegment::Decode(bytes); });
}

void CConstellations::ReadFigures(QIODevice& file)
{
    ReadCountedRecords(file, SFigureFileRecord::kSize, m_figures,
        [](const char* bytes) { return SFigureSegment::FromFileRecord(SFigureFileRecord::Decode(bytes)); });
}

void CConstellations::ReadNames(QIODevice& file)
{
    ReadLabelNames(file, m_names.data(), kConstellationCount);
}

void CConstellations::ReadCoordinates(QIODevice& file)
{
    ReadLabelCoordinates(file, m_labelRa.data(), m_labelDec.data(), kConstellationCount);
}

void CConstellations::Free()
{
    std::vector<SBoundarySegment>().swap(m_boundaries);
    std::vector<SFigureSegment>().swap(m_figures);
    m_names.fill(QString());
}
