#include "Constellations.h"

#include "CatalogFile.h"
#include "LabelFiles.h"

#include "Precession.h"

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

void CConstellations::UpdatePositions(double jde)
{
    if (jde == m_cachedJd)
        return;
    m_cachedJd = jde;
    PrecessionMatrix(m_matrix, kJ2000, jde);
    for (SFigureSegment& segment : m_figures) {
        ApplyMatrixToRaDec(m_matrix, segment.ra1OfDate, segment.dec1OfDate, segment.ra1, segment.dec1);
        ApplyMatrixToRaDec(m_matrix, segment.ra2OfDate, segment.dec2OfDate, segment.ra2, segment.dec2);
    }
    for (std::size_t k = 0; k < m_labelRa.size(); ++k)
        ApplyMatrixToRaDec(m_matrix, m_labelRaOfDate[k], m_labelDecOfDate[k], m_labelRa[k], m_labelDec[k]);
}
