#include "StarCatalog.h"

#include "CatalogFile.h"
#include "CatalogRecords.h"
#include "RegularFile.h"
#include "SkyCellIndex.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Where the star files lie below the data folder.
const char* const kStarsFile = "Stars/Stars.dat";
const char* const kFlamsteedFile = "Stars/Flamsteed Numbers.dat";
const char* const kBayerFile = "Stars/Bayer Letters.dat";
const char* const kNamesFile = "Stars/Names.txt";
const char* const kLookupFiles[] = {
    "Stars/Tycho-2 Numbers.dat",
    "Stars/Hipparcos Numbers.dat",
    "Stars/Henry Draper Numbers.dat",
    "Stars/ASCC-2.5 Numbers.dat",
    "Stars/Spectral Types.dat",
};

// The niceness of the thread that decodes the faint stars after the first
// chart (Linux sets it per thread).
constexpr int kRestNiceness = 10;

// The file's scale of parallaxes and proper motions (values x 100000), and
// seconds of arc per second of time.
constexpr float kFileScale = 100000.0f;
constexpr float kArcsecondsPerTimeSecond = 15.0f;

// Upper B - V x 1000 bounds of the colour classes 11 down to 1; anything
// redder is class 0.
struct SColorBound {
    int below;
    int colorClass;
};
constexpr SColorBound kColorBounds[] = {
    {-296, 11}, {-249, 10}, {-206, 9}, {-124, 8}, {42, 7}, {246, 6},
    {449, 5}, {720, 4}, {1192, 3}, {1690, 2}, {1860, 1},
};

// Asks the system to back a large array with large pages where it can: the
// star records are some 40 MB written once at start, and a page fault per
// 4 KB is a good part of the start's time. Only a hint; nothing changes where
// the system cannot or will not.
void PreferLargePages(void* start, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = 2u << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

// One record of the star file as the catalogue keeps it (no sub-cell yet).
SStar DecodeStar(const char* bytes)
{
    const SStarFileRecord record = SStarFileRecord::Decode(bytes);
    SStar star;
    star.ra = record.position.RightAscension();
    star.dec = record.position.Declination();
    star.parallax = record.parallax / kFileScale;
    star.pmRa = record.pmRa / kFileScale / kArcsecondsPerTimeSecond;
    star.pmDec = record.pmDec / kFileScale;
    star.v = record.v;
    if (record.b == SStarFileRecord::kNoB) {
        star.bMinusV = kNoBMinusV;
    } else {
        // The difference is kept in 16 bits as the file's producer did;
        // only a damaged file can overflow it.
        star.bMinusV = static_cast<std::int16_t>(record.b - record.v);
    }
    star.colorClass = static_cast<std::uint8_t>(ColorClassFromBMinusV(star.bMinusV));
    return star;
}

// Reserves room for `count` records, backed by large pages where the system
// gives them; false when there is no room.
bool ReserveStars(std::vector<SStar>& stars, qint64 count)
{
    try {
        stars.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    PreferLargePages(stars.data(), stars.capacity() * sizeof(SStar));
    return true;
}

void ApplyFlamsteedNumbers(std::vector<SStar>& stars, QIODevice& file)
{
    CBinaryReader reader(file);
    while (const char* bytes = reader.Take(SFlamsteedFileRecord::kSize)) {
        const SFlamsteedFileRecord record = SFlamsteedFileRecord::Decode(bytes);
        if (record.star < 0 || static_cast<std::size_t>(record.star) >= stars.size())
            continue;
        SStar& star = stars[static_cast<std::size_t>(record.star)];
        star.flamsteed = record.number;
        star.constellation = record.constellation;
    }
}

void ApplyBayerLetters(std::vector<SStar>& stars, QIODevice& file)
{
    CBinaryReader reader(file);
    while (const char* bytes = reader.Take(SBayerFileRecord::kSize)) {
        const SBayerFileRecord record = SBayerFileRecord::Decode(bytes);
        if (record.star < 0 || static_cast<std::size_t>(record.star) >= stars.size())
            continue;
        SStar& star = stars[static_cast<std::size_t>(record.star)];
        star.bayerLetter = record.letter;
        star.bayerIndex = record.index;
        star.constellation = record.constellation;
    }
}

// Gives the stars their name numbers and `names` the names of those stars.
void ApplyNames(std::vector<SStar>& stars, QIODevice& file, std::array<QString, kStarNameSlots>& names)
{
    const std::vector<SNameListLine> lines = ReadNameList(file, kStarNameSlots - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int nameNumber = static_cast<int>(i) + 1;
        const SNameListLine& line = lines[i];
        if (line.index < 0 || static_cast<std::size_t>(line.index) >= stars.size())
            continue;
        stars[static_cast<std::size_t>(line.index)].nameNumber = static_cast<std::uint16_t>(nameNumber);
        names[static_cast<std::size_t>(nameNumber)] = line.name;
    }
}

void ApplySideFile(std::vector<SStar>& stars, const QByteArray& bytes,
                   void (*apply)(std::vector<SStar>&, QIODevice&))
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    apply(stars, buffer);
}

} // namespace

// The stars of the file beyond the bright ones the catalogue holds at the
// start: the second thread decodes them into `all`, a whole catalogue of its
// own, which nothing else touches until `done`.
struct CStarCatalog::SStarsToCome {
    std::mutex mutex;
    std::condition_variable changed;
    bool brightDecoded = false; // `all` holds the bright stars; the thread waits for `go`
    bool go = false;
    bool cancel = false;
    bool done = false;
    QFile file;
    std::vector<SStar> all;
    std::size_t brightCount = 0;
    int brightV = 0;
    // The side files as read on the owning thread, for the whole catalogue.
    QByteArray flamsteed;
    QByteArray bayer;
    QByteArray names;
    // The proper names of the whole catalogue: those of the stars to come
    // as well as the bright ones'.
    std::array<QString, kStarNameSlots> allNames;
    std::function<void()> decoded;
    std::thread thread;

    ~SStarsToCome()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            cancel = true;
            go = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
    }

    void Decode()
    {
        CBinaryReader reader(file);
        const qint64 count = TakeRecordCount(reader, SStarFileRecord::kSize);
        bool room = ReserveStars(all, count);
        qint64 left = room ? count : 0;
        qint64 taken = 0;
        const char* bytes = nullptr;
        // The bright stars, up to the first fainter one (the file is sorted by V).
        bool bright = true;
        while (bright && left > 0 && (bytes = reader.TakeRecords(SStarFileRecord::kSize, left, taken)) != nullptr) {
            left -= taken;
            for (qint64 i = 0; i < taken; ++i, bytes += SStarFileRecord::kSize) {
                SStar star = DecodeStar(bytes);
                if (bright && star.v > brightV) {
                    bright = false;
                    brightCount = all.size();
                }
                star.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(star.ra, star.dec));
                all.push_back(star);
            }
        }
        if (bright)
            brightCount = all.size();
        std::function<void()> whenDecoded;
        {
            std::unique_lock<std::mutex> lock(mutex);
            brightDecoded = true;
            changed.notify_all();
            changed.wait(lock, [this] { return go; });
            if (cancel)
                return;
            whenDecoded = decoded;
        }
#if defined(__linux__)
        // The rest is background work: the window and the display server,
        // busy with the first chart, go first.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kRestNiceness);
#endif
        while (left > 0 && (bytes = reader.TakeRecords(SStarFileRecord::kSize, left, taken)) != nullptr) {
            left -= taken;
            for (qint64 i = 0; i < taken; ++i, bytes += SStarFileRecord::kSize) {
                SStar star = DecodeStar(bytes);
                star.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(star.ra, star.dec));
                all.push_back(star);
            }
        }
        file.close();
        ApplySideFile(all, flamsteed, ApplyFlamsteedNumbers);
        ApplySideFile(all, bayer, ApplyBayerLetters);
        QBuffer namesBuffer(&names);
        namesBuffer.open(QIODevice::ReadOnly);
        ApplyNames(all, namesBuffer, allNames);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        changed.notify_all();
        if (whenDecoded)
            whenDecoded();
    }
};

QString SStar::BayerText() const
{
    QString text;
    if (bayerLetter == 0)
        return text;
    text += QChar(bayerLetter);
    if (bayerIndex != 0)
        text += QChar(bayerIndex);
    return text;
}

int ColorClassFromBMinusV(std::int16_t bMinusV)
{
    if (bMinusV == kNoBMinusV)
        return 5;
    for (const SColorBound& bound : kColorBounds) {
        if (bMinusV < bound.below)
            return bound.colorClass;
    }
    return 0;
}

void CStarCatalog::Load(const QString& dataFolder)
{
    Load(dataFolder, {});
}

void CStarCatalog::Load(const QString& dataFolder, const std::function<void()>& alongside)
{
    m_toCome.reset();
    m_dataFolder = DataFolderOr(dataFolder);
    InvalidatePositions();
    m_stars.clear();
    m_names.fill(QString());
    m_reportedMissing.fill(false);
    m_spectralTypeBytes.clear();
    m_spectralTypeIndex.clear();
    m_spectralTypesRead = false;

    QFile stars;
    if (!OpenDataFile(stars, m_dataFolder, kStarsFile)) {
        if (alongside)
            alongside();
        return;
    }
    if (alongside) {
        // The second thread touches only the opened file and this catalogue's
        // records, which nothing else reads before it has been joined.
        const auto decode = [this, &stars] {
            ReadStars(stars);
            AssignSkyCells();
        };
        std::thread decoder;
        try {
            decoder = std::thread(decode);
        } catch (const std::system_error&) {
            decode();
        }
        alongside();
        if (decoder.joinable())
            decoder.join();
    } else {
        ReadStars(stars);
    }
    stars.close();

    QFile flamsteed;
    if (OpenDataFile(flamsteed, m_dataFolder, kFlamsteedFile))
        ReadFlamsteedNumbers(flamsteed);
    QFile bayer;
    if (OpenDataFile(bayer, m_dataFolder, kBayerFile))
        ReadBayerLetters(bayer);
    QFile names;
    if (OpenDataFile(names, m_dataFolder, kNamesFile))
        ReadNames(names);
}

void CStarCatalog::ReadStars(QIODevice& file)
{
    m_toCome.reset();
    InvalidatePositions();
    m_stars.clear();
    CBinaryReader reader(file);
    const qint64 count = TakeRecordCount(reader, SStarFileRecord::kSize);
    if (!ReserveStars(m_stars, count))
        return;
    // The records are decoded a read-ahead block at a time, straight from
    // the bytes.
    qint64 left = count;
    qint64 taken = 0;
    while (const char* bytes = reader.TakeRecords(SStarFileRecord::kSize, left, taken)) {
        left -= taken;
        for (qint64 i = 0; i < taken; ++i, bytes += SStarFileRecord::kSize)
            m_stars.push_back(DecodeStar(bytes));
    }
    // New records hold no place of date yet.
    m_currentStars = m_stars.data();
    m_currentCount = m_stars.size();
    m_unitsOfDate.resize(3 * m_stars.size());
    ForgetCurrentCells();
    m_keysFor = nullptr;
}

void CStarCatalog::ReadFlamsteedNumbers(QIODevice& file)
{
    ApplyFlamsteedNumbers(m_stars, file);
}

void CStarCatalog::ReadBayerLetters(QIODevice& file)
{
    ApplyBayerLetters(m_stars, file);
}

void CStarCatalog::ReadNames(QIODevice& file)
{
    ApplyNames(m_stars, file, m_names);
}

void CStarCatalog::LoadBrightFirst(const QString& dataFolder, int brightV, const std::function<void()>& alongside,
                                   std::function<void()> decoded)
{
    m_toCome.reset();
    m_dataFolder = DataFolderOr(dataFolder);
    InvalidatePositions();
    m_stars.clear();
    m_names.fill(QString());
    m_reportedMissing.fill(false);
    m_spectralTypeBytes.clear();
    m_spectralTypeIndex.clear();
    m_spectralTypesRead = false;

    auto toCome = std::make_shared<SStarsToCome>();
    toCome->brightV = brightV;
    toCome->decoded = std::move(decoded);
    if (!OpenDataFile(toCome->file, m_dataFolder, kStarsFile)) {
        if (alongside)
            alongside();
        return;
    }
    try {
        toCome->thread = std::thread([to = toCome.get()] { to->Decode(); });
    } catch (const std::system_error&) {
        // No second thread: the whole catalogue at once.
        toCome->file.close();
        Load(m_dataFolder, alongside);
        return;
    }
    if (alongside)
        alongside();
    {
        std::unique_lock<std::mutex> lock(toCome->mutex);
        toCome->changed.wait(lock, [&toCome] { return toCome->brightDecoded; });
    }
    // The thread now waits: its bright stars are copied without a lock.
    m_stars.assign(toCome->all.begin(),
                   toCome->all.begin() + static_cast<std::ptrdiff_t>(toCome->brightCount));
    m_currentStars = m_stars.data();
    m_currentCount = m_stars.size();
    m_unitsOfDate.resize(3 * m_stars.size());
    ForgetCurrentCells();
    m_keysFor = nullptr;

    // The side files are read here (and reported here), once, for both.
    const auto readSide = [this](const char* name, QByteArray& bytes,
                                 void (*apply)(std::vector<SStar>&, QIODevice&)) {
        QFile file;
        if (!OpenDataFile(file, m_dataFolder, name))
            return;
        bytes = file.readAll();
        ApplySideFile(m_stars, bytes, apply);
    };
    readSide(kFlamsteedFile, toCome->flamsteed, ApplyFlamsteedNumbers);
    readSide(kBayerFile, toCome->bayer, ApplyBayerLetters);
    QFile names;
    if (OpenDataFile(names, m_dataFolder, kNamesFile)) {
        toCome->names = names.readAll();
        QBuffer buffer(&toCome->names);
        buffer.open(QIODevice::ReadOnly);
        ApplyNames(m_stars, buffer, m_names);
    }
    m_toCome = std::move(toCome);
}

int CStarCatalog::StarsCompleteTo() const
{
    return m_toCome != nullptr ? m_toCome->brightV : INT_MAX;
}

void CStarCatalog::DecodeRemainingStars()
{
    if (m_toCome == nullptr)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_toCome->mutex);
        m_toCome->go = true;
    }
    m_toCome->changed.notify_all();
}

bool CStarCatalog::TakeRemainingStars()
{
    if (m_toCome == nullptr)
        return false;
    DecodeRemainingStars();
    const std::shared_ptr<SStarsToCome> toCome = std::move(m_toCome);
    m_toCome.reset();
    {
        std::unique_lock<std::mutex> lock(toCome->mutex);
        toCome->changed.wait(lock, [&toCome] { return toCome->done; });
    }
    if (toCome->thread.joinable())
        toCome->thread.join();
    // A new array: the position update starts it afresh.
    InvalidatePositions();
    m_stars.swap(toCome->all);
    // The stars that came have name numbers too: the table must hold their
    // names, not only the bright stars' it was read with.
    m_names = std::move(toCome->allNames);
    m_unitsOfDate.resize(3 * m_stars.size());
    ForgetCurrentCells();
    return true;
}

void CStarCatalog::AssignSkyCells()
{
    // The records stay and so do their places; only the sub-cells change.
    ForgetCurrentCells();
    for (SStar& star : m_stars)
        star.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(star.ra, star.dec));
}

QString CStarCatalog::GetStarName(int nameNumber) const
{
    if (nameNumber < 0 || nameNumber >= kStarNameSlots)
        return QString();
    return m_names[static_cast<std::size_t>(nameNumber)];
}

QString CStarCatalog::LookupPath(LookupFile which) const
{
    const QString folder = m_dataFolder.isEmpty() ? DefaultDataFolder() : m_dataFolder;
    return folder + QLatin1String(kLookupFiles[which]);
}

bool CStarCatalog::OpenLookupFile(LookupFile which, QFile& file, bool reportMissing) const
{
    const QString path = LookupPath(which);
    if (OpenRegularFile(file, path))
        return true;
    if (reportMissing && !m_reportedMissing[which]) {
        m_reportedMissing[which] = true;
        ReportUnreadableFile(path);
    }
    return false;
}

bool CStarCatalog::ReadIndexedRecord(LookupFile which, int star, int recordSize, char* record,
                                     bool reportMissing) const
{
    QFile file;
    if (!OpenLookupFile(which, file, reportMissing) || star < 0)
        return false;
    const qint64 offset = static_cast<qint64>(star) * recordSize;
    if (offset + recordSize > file.size() || !file.seek(offset))
        return false;
    return file.read(record, recordSize) == recordSize;
}

QString CStarCatalog::FormatNumber(LookupFile which, const char* prefix, int star, bool reportMissing) const
{
    char record[kCatalogNumberRecordSize];
    if (!ReadIndexedRecord(which, star, kCatalogNumberRecordSize, record, reportMissing))
        return QString();
    const std::int32_t number = GetI32(record);
    if (number <= 0)
        return QString();
    return QLatin1String(prefix) + QString::number(number);
}

QString CStarCatalog::GetTycho2Number(int star, bool reportMissing) const
{
    char bytes[STycho2FileRecord::kSize];
    if (!ReadIndexedRecord(Tycho2File, star, STycho2FileRecord::kSize, bytes, reportMissing))
        return QString();
    const STycho2FileRecord record = STycho2FileRecord::Decode(bytes);
    if (record.tyc1 <= 0 || record.tyc2 <= 0 || record.tyc3 <= 0)
        return QString();
    return QStringLiteral("TYC %1-%2-%3").arg(record.tyc1).arg(record.tyc2).arg(record.tyc3);
}

QString CStarCatalog::GetHipparcosNumber(int star, bool reportMissing) const
{
    return FormatNumber(HipparcosFile, "HIP ", star, reportMissing);
}

QString CStarCatalog::GetHenryDraperNumber(int star, bool reportMissing) const
{
    return FormatNumber(HenryDraperFile, "HD ", star, reportMissing);
}

QString CStarCatalog::GetAscc25Number(int star, bool reportMissing) const
{
    return FormatNumber(Ascc25File, "ASCC ", star, reportMissing);
}

QString CStarCatalog::GetTycho2Number(int star) const { return GetTycho2Number(star, true); }
QString CStarCatalog::GetHipparcosNumber(int star) const { return GetHipparcosNumber(star, true); }
QString CStarCatalog::GetHenryDraperNumber(int star) const { return GetHenryDraperNumber(star, true); }
QString CStarCatalog::GetAscc25Number(int star) const { return GetAscc25Number(star, true); }
QString CStarCatalog::GetSpectralType(int star) const { return GetSpectralType(star, true); }

bool CStarCatalog::ReadLookupRecords(LookupFile which, int recordSize, QByteArray& records) const
{
    records.clear();
    QFile file;
    if (!OpenLookupFile(which, file, true))
        return false;
    // Records past the last star name no star.
    records = file.read(static_cast<qint64>(Count()) * recordSize);
    return true;
}

bool CStarCatalog::ReadAllNumbers(LookupFile which, std::vector<std::int32_t>& numbers) const
{
    numbers.assign(m_stars.size(), 0);
    QByteArray records;
    if (!ReadLookupRecords(which, kCatalogNumberRecordSize, records))
        return false;
    const qsizetype stars = records.size() / kCatalogNumberRecordSize;
    for (qsizetype i = 0; i < stars; ++i) {
        const std::int32_t number = GetI32(records.constData() + i * kCatalogNumberRecordSize);
        numbers[static_cast<std::size_t>(i)] = number > 0 ? number : 0;
    }
    return true;
}

bool CStarCatalog::ReadAllHipparcosNumbers(std::vector<std::int32_t>& numbers) const
{
    return ReadAllNumbers(HipparcosFile, numbers);
}

bool CStarCatalog::ReadAllHenryDraperNumbers(std::vector<std::int32_t>& numbers) const
{
    return ReadAllNumbers(HenryDraperFile, numbers);
}

bool CStarCatalog::ReadAllAscc25Numbers(std::vector<std::int32_t>& numbers) const
{
    return ReadAllNumbers(Ascc25File, numbers);
}

bool CStarCatalog::ReadAllTycho2Numbers(std::vector<std::array<std::int32_t, 3>>& numbers) const
{
    numbers.assign(m_stars.size(), {0, 0, 0});
    QByteArray records;
    if (!ReadLookupRecords(Tycho2File, STycho2FileRecord::kSize, records))
        return false;
    const qsizetype stars = records.size() / STycho2FileRecord::kSize;
    for (qsizetype i = 0; i < stars; ++i) {
        const STycho2FileRecord record
            = STycho2FileRecord::Decode(records.constData() + i * STycho2FileRecord::kSize);
        if (record.tyc1 > 0 && record.tyc2 > 0 && record.tyc3 > 0)
            numbers[static_cast<std::size_t>(i)] = {record.tyc1, record.tyc2, record.tyc3};
    }
    return true;
}

bool CStarCatalog::ReadSpectralTypes(bool reportMissing) const
{
    if (m_spectralTypesRead)
        return true;
    QFile file;
    if (!OpenLookupFile(SpectralTypeFile, file, reportMissing)) {
        // Once reported, the file is not looked for again in this run; a
        // lookup that did not report it tries again next time.
        m_spectralTypesRead = m_reportedMissing[SpectralTypeFile];
        return false;
    }
    m_spectralTypesRead = true;
    m_spectralTypeBytes = file.readAll();
    const qint64 count = m_spectralTypeBytes.size() / SSpectralTypeFileRecord::kSize;
    m_spectralTypeIndex.clear();
    try {
        m_spectralTypeIndex.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        m_spectralTypeBytes.clear();
        return false;
    }
    for (qint64 i = 0; i < count; ++i) {
        const char* bytes = m_spectralTypeBytes.constData() + i * SSpectralTypeFileRecord::kSize;
        m_spectralTypeIndex.emplace_back(GetI32(bytes), static_cast<std::int32_t>(i));
    }
    // A stable sort keeps the file's first record for a star ahead of later ones.
    std::stable_sort(m_spectralTypeIndex.begin(), m_spectralTypeIndex.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

QString CStarCatalog::GetSpectralType(int star, bool reportMissing) const
{
    if (!ReadSpectralTypes(reportMissing) || star < 0)
        return QString();
    const auto found = std::lower_bound(m_spectralTypeIndex.begin(), m_spectralTypeIndex.end(), star,
                                        [](const auto& entry, int value) { return entry.first < value; });
    if (found == m_spectralTypeIndex.end() || found->first != star)
        return QString();
    const char* bytes = m_spectralTypeBytes.constData()
        + static_cast<qint64>(found->second) * SSpectralTypeFileRecord::kSize;
    return SSpectralTypeFileRecord::Decode(bytes).type;
}
