#include "Asterisms.h"

#include "CatalogFile.h"

#include <QFile>

#include <array>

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

QString GetAsterismConstellation(int asterism)
{
    if (asterism < 0 || asterism >= kAsterismCount)
        return QString();
    return QString::fromLatin1(kAsterismConstellations[static_cast<std::size_t>(asterism)]);
}

CAsterisms::CAsterisms()
    : CFigureSet(kAsterismCount)
{
}

void CAsterisms::LoadFigures(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kFiguresFile))
        ReadFigures(file);
}

void CAsterisms::LoadNames(const QString& dataFolder)
{
    Load(dataFolder, kNamesFile, &CFigureSet::ReadNames);
}

void CAsterisms::LoadCoordinates(const QString& dataFolder)
{
    Load(dataFolder, kCoordinatesFile, &CFigureSet::ReadCoordinates);
}

void CAsterisms::ReadFigures(QIODevice& file)
{
    ReadCountedRecords(file, SAsterismFileRecord::kSize, m_figures,
        [](const char* bytes) { return SFigureSegment::FromFileRecord(SAsterismFileRecord::Decode(bytes)); });
    ForgetDate();
}
