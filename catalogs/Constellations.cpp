#include "Constellations.h"

#include "CatalogFile.h"

#include <QFile>

namespace {

const char* const kBoundariesFile = "Constellations/Boundaries.dat";
const char* const kFiguresFile = "Constellations/Figures.dat";
const char* const kNamesFile = "Constellations/Names.txt";
const char* const kCoordinatesFile = "Constellations/Coordinates.txt";

} // namespace

CConstellations::CConstellations()
    : CFigureSet(kConstellationCount)
{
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
    Load(dataFolder, kNamesFile, &CFigureSet::ReadNames);
}

void CConstellations::LoadCoordinates(const QString& dataFolder)
{
    Load(dataFolder, kCoordinatesFile, &CFigureSet::ReadCoordinates);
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

void CConstellations::Free()
{
    std::vector<SBoundarySegment>().swap(m_boundaries);
    CFigureSet::Free();
}
