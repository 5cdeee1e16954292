#include "InstalledData.h"

#include "CatalogFile.h"
#include "CatalogRecords.h"
#include "PackedRaDec.h"
#include "RegularFile.h"

#include <QFile>

#include <optional>

namespace {

constexpr int kCountSize = 4;

// Files that start with a 32-bit count of fixed-size records.
struct SCountedFile {
    const char* path;
    int recordSize;
};
constexpr SCountedFile kCountedFiles[] = {
    { "Stars/Stars.dat", SStarFileRecord::kSize },
    { "Deep-Sky Objects/Deep-Sky Objects.dat", SDsoFileRecord::kSize },
    { "Constellations/Boundaries.dat", SBoundarySegment::kSize },
    { "Constellations/Figures.dat", SFigureFileRecord::kSize },
    { "Asterisms/Figures.dat", SAsterismFileRecord::kSize },
    { "Milky Way/Level 1.dat", SFlaggedPoint::kSize },
    { "Milky Way/Level 2.dat", SFlaggedPoint::kSize },
    { "Milky Way/Level 3.dat", SFlaggedPoint::kSize },
    { "Milky Way/Level 4.dat", SFlaggedPoint::kSize },
    { "Milky Way/Level 5.dat", SFlaggedPoint::kSize },
};

// Files of records without a count; `perStar` files hold record i for star
// i, so they cannot hold more records than there are stars.
struct SRecordFile {
    const char* path;
    int recordSize;
    bool perStar;
};
constexpr SRecordFile kRecordFiles[] = {
    { "Stars/Flamsteed Numbers.dat", SFlamsteedFileRecord::kSize, false },
    { "Stars/Bayer Letters.dat", SBayerFileRecord::kSize, false },
    { "Stars/Spectral Types.dat", SSpectralTypeFileRecord::kSize, false },
    { "Stars/Tycho-2 Numbers.dat", STycho2FileRecord::kSize, true },
    { "Stars/Hipparcos Numbers.dat", kCatalogNumberRecordSize, true },
    { "Stars/Henry Draper Numbers.dat", kCatalogNumberRecordSize, true },
    { "Stars/ASCC-2.5 Numbers.dat", kCatalogNumberRecordSize, true },
};

constexpr char kOutlinesFile[] = "Deep-Sky Objects/Outlines.dat";
constexpr char kStarsFile[] = "Stars/Stars.dat";

// Every file of the program's catalogues, by the parts of the chart.
constexpr const char* kInstalledFiles[] = {
    "Stars/Stars.dat",
    "Stars/Flamsteed Numbers.dat",
    "Stars/Bayer Letters.dat",
    "Stars/Names.txt",
    "Stars/Tycho-2 Numbers.dat",
    "Stars/Hipparcos Numbers.dat",
    "Stars/Henry Draper Numbers.dat",
    "Stars/ASCC-2.5 Numbers.dat",
    "Stars/Spectral Types.dat",
    "Constellations/Boundaries.dat",
    "Constellations/Figures.dat",
    "Constellations/Names.txt",
    "Constellations/Coordinates.txt",
    "Asterisms/Figures.dat",
    "Asterisms/Names.txt",
    "Asterisms/Coordinates.txt",
    "Deep-Sky Objects/Deep-Sky Objects.dat",
    "Deep-Sky Objects/Names.txt",
    "Deep-Sky Objects/Outlines.dat",
    "Milky Way/Level 1.dat",
    "Milky Way/Level 2.dat",
    "Milky Way/Level 3.dat",
    "Milky Way/Level 4.dat",
    "Milky Way/Level 5.dat",
};

// The count a counted file gives, when its size fits it exactly; nullopt for
// a file that does not fit, and -1 for a missing file.
std::optional<qint64> FittingCount(const QString& path, int recordSize)
{
    QFile file;
    if (!QFile::exists(path))
        return -1;
    if (!OpenRegularFile(file, path))
        return -1; // the reader reports a file it cannot open
    const QByteArray header = file.read(kCountSize);
    if (header.size() < kCountSize)
        return std::nullopt;
    const qint64 count = GetI32(header.constData());
    if (count < 0 || file.size() != kCountSize + count * recordSize)
        return std::nullopt;
    return count;
}

// Whether the outlines file is a run of whole blocks: two headers, the
// second giving the number of points that follow.
bool OutlinesFit(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return true;
    const qint64 size = file.size();
    qint64 position = 0;
    char headers[2 * SOutlineBlockHeader::kSize];
    while (position < size) {
        if (!file.seek(position) || file.read(headers, sizeof headers) != qint64(sizeof headers))
            return false;
        const int points = SOutlineBlockHeader::Decode(headers + SOutlineBlockHeader::kSize);
        if (points < 0)
            return false;
        position += qint64(sizeof headers) + qint64(points) * SFlaggedPoint::kSize;
    }
    return position == size;
}

// The full paths of every binary file whose size does not fit its records,
// in the order FindDamagedDataFile looks at them.
QStringList FindDamagedDataFiles(const QString& dataFolder)
{
    const QString folder = DataFolderOr(dataFolder);
    QStringList damaged;
    qint64 stars = -1;
    for (const SCountedFile& counted : kCountedFiles) {
        const QString path = folder + QLatin1String(counted.path);
        const std::optional<qint64> count = FittingCount(path, counted.recordSize);
        if (!count)
            damaged << path;
        else if (QLatin1String(counted.path) == QLatin1String(kStarsFile))
            stars = *count;
    }
    for (const SRecordFile& records : kRecordFiles) {
        const QString path = folder + QLatin1String(records.path);
        QFile file(path);
        if (!file.exists())
            continue;
        const qint64 size = file.size();
        const bool tooMany = records.perStar && stars >= 0 && size / records.recordSize > stars;
        if (size % records.recordSize != 0 || tooMany)
            damaged << path;
    }
    const QString outlines = folder + QLatin1String(kOutlinesFile);
    if (QFile::exists(outlines) && !OutlinesFit(outlines))
        damaged << outlines;
    return damaged;
}

} // namespace

QString FindDamagedDataFile(const QString& dataFolder)
{
    const QStringList damaged = FindDamagedDataFiles(dataFolder);
    return damaged.isEmpty() ? QString() : damaged.front();
}

QStringList InstalledDataFiles()
{
    QStringList files;
    for (const char* file : kInstalledFiles)
        files << QLatin1String(file);
    return files;
}

QStringList FindUnreadableDataFiles(const QString& dataFolder)
{
    const QString folder = DataFolderOr(dataFolder);
    const QStringList damaged = FindDamagedDataFiles(folder);
    QStringList unreadable;
    for (const char* relative : kInstalledFiles) {
        const QString path = folder + QLatin1String(relative);
        QFile file;
        if (!OpenRegularFile(file, path) || damaged.contains(path))
            unreadable << QLatin1String(relative);
    }
    return unreadable;
}

bool CheckInstalledDataFiles(const QString& dataFolder)
{
    const QString damaged = FindDamagedDataFile(dataFolder);
    if (damaged.isEmpty())
        return true;
    ReportUnreadableFile(damaged);
    return false;
}
