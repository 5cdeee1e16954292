#include "Asterisms.h"

#include "CatalogFile.h"
#include "LabelFiles.h"

#include "Precession.h"

#include <QFile>

namespace {

const char* const kFiguresFile = "Asterisms/Figures.dat";
const char* const kNamesFile = "Asterisms/Names.txt";
const char* const kCoordinatesFile = "Asterisms/Coordinates.txt";

// The constellation of each asterism, in the order of the asterism files.
constexpr std::array<const char*, kAsterismCount> kAsterismConstellations = {
    "Orion", "Ursa Major", "Ophiuchus", "Pisces", "Carina", "Multiple", "Scorpius",
    "Andromeda", "Multiple", "Delphinus", "Hercules", "Auriga", "Ursa Minor", "Draco",
    "Aries", "Corvus", "Perseus", "Leo", "Multiple", "Orion", "Sagittarius",
    "Sagittarius", "Sagittarius", "Bootes", "Multiple", "Aquarius", "Multiple",
};

} // namespace

SAsterismSegment SAsterismSegment::FromFileRecord(const SAsterismFileRecord& record)
{
    SAsterismSegment segment;
    segment.ra1 = record.end1.RightAscension();
    segment.dec1 = record.end1.Declination();
    segment.ra2 = record.end2.RightAscension();
    segment.dec2 = record.end2.Declination();
    return segment;
}

QString GetAsterismConstellation(int asterism)
{
    if (asterism < 0 || asterism >= kAsterismCount)
        return QString();
    return QString::fromLatin1(kAsterismConstellations[static_cast<std::size_t>(asterism)]);
}

void CAsterisms::LoadFigures(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kFiguresFile))
        ReadFigures(file);
}

void CAsterisms::LoadNames(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kNamesFile))
        ReadNames(file);
}

void CAsterisms::LoadCoordinates(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kCoordinatesFile))
        ReadCoordinates(file);
}

void CAsterisms::ReadFigures(QIODevice& file)
{
    ReadCountedRecords(file, SAsterismFileRecord::kSize, m_figures,
        [](const char* bytes) { return SAsterismSegment::FromFileRecord(SAsterismFileRecord::Decode(bytes)); });
}

void CAsterisms::ReadNames(QIODevice& file)
{
    ReadLabelNames(file, m_names.data(), kAsterismCount);
}

void CAsterisms::ReadCoordinates(QIODevice& file)
{
    ReadLabelCoordinates(file, m_labelRa.data(), m_labelDec.data(), kAsterismCount);
}

void CAsterisms::Free()
{
    std::vector<SAsterismSegment>().swap(m_figures);
    m_names.fill(QString());
}

void CAsterisms::UpdatePositions(double jde)
{
    if (jde == m_cachedJd)
        return;
    m_cachedJd = jde;
    PrecessionMatrix(m_matrix, kJ2000, jde);
    for (SAsterismSegment& segment : m_figures) {
        ApplyMatrixToRaDec(m_matrix, segment.ra1OfDate, segment.dec1OfDate, segment.ra1, segment.dec1);
        ApplyMatrixToRaDec(m_matrix, segment.ra2OfDate, segment.dec2OfDate, segment.ra2, segment.dec2);
    }
    for (std::size_t k = 0; k < m_labelRa.size(); ++k)
        ApplyMatrixToRaDec(m_matrix, m_labelRaOfDate[k], m_labelDecOfDate[k], m_labelRa[k], m_labelDec[k]);
}
