#include "AsteroidCatalog.h"

#include "Location.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

std::vector<CAsteroidElems> ReadRecords(const QString& path, int spare = 0)
{
    std::vector<CAsteroidElems> records;
    int count = -1;
    EXPECT_TRUE(CAsteroidCatalog::Read(path, records, count, spare));
    EXPECT_EQ(static_cast<int>(records.size()), count + spare);
    records.resize(static_cast<std::size_t>(count));
    return records;
}

void ExpectSame(const CAsteroidElems& a, const CAsteroidElems& b)
{
    EXPECT_EQ(a.m_name, b.m_name);
    EXPECT_EQ(a.m_epochYear, b.m_epochYear);
    EXPECT_EQ(a.m_epochMonth, b.m_epochMonth);
    EXPECT_EQ(a.m_epochDay, b.m_epochDay);
    EXPECT_EQ(a.m_meanAnomaly, b.m_meanAnomaly);
    EXPECT_EQ(a.m_perihelionArg, b.m_perihelionArg);
    EXPECT_EQ(a.m_node, b.m_node);
    EXPECT_EQ(a.m_inclination, b.m_inclination);
    EXPECT_EQ(a.m_eccentricity, b.m_eccentricity);
    EXPECT_EQ(a.m_semiMajorAxis, b.m_semiMajorAxis);
    EXPECT_EQ(a.m_absoluteMagnitude, b.m_absoluteMagnitude);
    EXPECT_EQ(a.m_slope, b.m_slope);
}

} // namespace

TEST(AsteroidCatalog, ReadsThePublishedLayout)
{
    CMessageRecorder recorder;
    const std::vector<CAsteroidElems> records = ReadRecords(UserFixturePath("Asteroids published.txt"), 3);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(recorder.Ids().empty());

    const CAsteroidElems& ceres = records[0];
    EXPECT_EQ(ceres.m_name, QStringLiteral("(1) Ceres"));
    EXPECT_EQ(ceres.m_absoluteMagnitude, 3.34);
    EXPECT_EQ(ceres.m_slope, 0.15);
    EXPECT_EQ(ceres.m_epochYear, 2024);
    EXPECT_EQ(ceres.m_epochMonth, 9);
    EXPECT_EQ(ceres.m_epochDay, 11);
    EXPECT_EQ(ceres.m_meanAnomaly, 145.84905);
    EXPECT_EQ(ceres.m_perihelionArg, 73.29863);
    EXPECT_EQ(ceres.m_node, 80.25475);
    EXPECT_EQ(ceres.m_inclination, 10.58769);
    EXPECT_EQ(ceres.m_eccentricity, 0.0791225);
    EXPECT_EQ(ceres.m_semiMajorAxis, 2.7656182);

    EXPECT_EQ(records[1].m_epochYear, 1996);
    EXPECT_EQ(records[1].m_epochMonth, 10);
    EXPECT_EQ(records[1].m_epochDay, 1);
    // Blank H and G read as 0; the name stops at its last column.
    EXPECT_EQ(records[2].m_absoluteMagnitude, 0.0);
    EXPECT_EQ(records[2].m_slope, 0.0);
    EXPECT_EQ(records[2].m_epochYear, 1899);
    EXPECT_EQ(records[2].m_name, QStringLiteral("(123456) A name cut by the l"));
}

TEST(AsteroidCatalog, SpareRecordsFollowTheReadOnesEmpty)
{
    std::vector<CAsteroidElems> records;
    int count = 0;
    ASSERT_TRUE(CAsteroidCatalog::Read(UserFixturePath("Asteroids published.txt"), records, count, 3));
    ASSERT_EQ(count, 3);
    ASSERT_EQ(records.size(), 6u);
    for (std::size_t i = 3; i < records.size(); ++i)
        EXPECT_TRUE(records[i].m_name.isEmpty());
}

TEST(AsteroidCatalog, DamagedLinesGiveClampedRecords)
{
    // Four of the six lines hold an asteroid, so the file is not taken for
    // damaged: every line but the blank one is a record, as it reads.
    CMessageRecorder recorder;
    const std::vector<CAsteroidElems> records = ReadRecords(UserFixturePath("Asteroids faults.txt"));
    EXPECT_TRUE(recorder.Ids().empty());
    ASSERT_EQ(records.size(), 6u) << "one record per line, the overlong one too; the blank one skipped";

    const CAsteroidElems& shortLine = records[0];
    EXPECT_EQ(shortLine.m_absoluteMagnitude, 12.34);
    EXPECT_EQ(shortLine.m_epochYear, 2024);
    EXPECT_EQ(shortLine.m_perihelionArg, 30.0);
    EXPECT_EQ(shortLine.m_node, 0.0);
    EXPECT_TRUE(shortLine.m_name.isEmpty());

    const CAsteroidElems& junk = records[1];
    EXPECT_EQ(junk.m_absoluteMagnitude, 0.0);
    EXPECT_EQ(junk.m_slope, 0.0) << "nan is not a magnitude slope";
    EXPECT_EQ(junk.m_meanAnomaly, 0.0);
    EXPECT_EQ(junk.m_eccentricity, 0.9999999) << "no hyperbolic asteroid";

    EXPECT_EQ(records[2].m_name, QStringLiteral("(4) Vesta"));
    EXPECT_EQ(records[2].m_semiMajorAxis, 2.36);

    EXPECT_EQ(records[3].m_eccentricity, 0.0);
    EXPECT_GT(records[3].m_semiMajorAxis, 0.0);
    EXPECT_EQ(records[3].m_name, QStringLiteral(u"(5) Asträa"));
    EXPECT_EQ(records[4].m_name, QStringLiteral(u"(6) Hébé"));
    EXPECT_EQ(records[5].m_name, QStringLiteral(u"(7) Irís")) << "UTF-8 read as such";
}

TEST(AsteroidCatalog, PackedEpochsReadAndWriteBack)
{
    const struct {
        const char* packed;
        int year, month, day;
    } cases[] = {
        {"K249B", 2024, 9, 11}, {"J96A1", 1996, 10, 1}, {"I9901", 1899, 0, 1},
        {"K00CV", 2000, 12, 31}, {"0000A", 0, 0, 10},
    };
    for (const auto& c : cases) {
        int year = -1, month = -1, day = -1;
        UnpackEpoch(c.packed, year, month, day);
        EXPECT_EQ(year, c.year) << c.packed;
        EXPECT_EQ(month, c.month) << c.packed;
        EXPECT_EQ(day, c.day) << c.packed;
        EXPECT_EQ(PackEpoch(c.year, c.month, c.day), c.packed);
    }
    int year = -1, month = -1, day = -1;
    UnpackEpoch("k2", year, month, day); // lower case and a short field are not digits
    EXPECT_EQ(year, 2);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(day, 0);

    // The last date the packed form holds, and none after it: a date it
    // cannot hold gives no epoch rather than one that reads back as another.
    EXPECT_EQ(PackEpoch(3599, 12, 31), "Z99CV");
    const struct {
        int year, month, day;
    } unpackable[] = {{3600, 1, 1}, {9999, 12, 31}, {-1, 1, 1}, {2024, 36, 1}, {2024, 1, -1}, {99999, 99, -4}};
    for (const auto& c : unpackable) {
        EXPECT_FALSE(CanPackEpoch(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(PackEpoch(c.year, c.month, c.day), QByteArray()) << c.year << "-" << c.month << "-" << c.day;
    }
}

// A record dated past what the file can hold is not written as another date:
// the write fails with its message and the old file stays.
TEST(AsteroidCatalog, AnEpochTheFileCannotHoldIsNotWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    const QByteArray old = ReadFileBytes(UserFixturePath("Asteroids written.txt"));
    WriteTestFile(folder, QStringLiteral("Asteroids.txt"), old);
    std::vector<CAsteroidElems> records = ReadRecords(path);
    ASSERT_EQ(records.size(), 3u);
    CAsteroidElems late = records[0];
    late.m_fileLine.clear();
    late.m_epochYear = 9999;
    late.m_epochMonth = 12;
    late.m_epochDay = 31;
    EXPECT_TRUE(FormatAsteroidLine(late).isEmpty());
    EXPECT_TRUE(AsteroidLineToWrite(late).isEmpty());
    records.push_back(late);

    CMessageRecorder recorder;
    EXPECT_FALSE(CAsteroidCatalog::Write(path, records, 4));
    ASSERT_EQ(recorder.Ids(), std::vector<int>{16388});
    EXPECT_TRUE(recorder.Messages().front().text.contains(path));
    EXPECT_EQ(ReadFileBytes(path), old);

    // The last day it holds is written and reads back as that day.
    records.back().m_epochYear = 3599;
    ASSERT_TRUE(CAsteroidCatalog::Write(path, records, 4));
    const std::vector<CAsteroidElems> back = ReadRecords(path);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[3].m_epochYear, 3599);
    EXPECT_EQ(back[3].m_epochMonth, 12);
    EXPECT_EQ(back[3].m_epochDay, 31);
}

TEST(AsteroidCatalog, WritesTheColumnsByteForByte)
{
    const QByteArray expected = ReadFileBytes(UserFixturePath("Asteroids written.txt"));
    const std::vector<CAsteroidElems> records = ReadRecords(UserFixturePath("Asteroids written.txt"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].m_name, QStringLiteral(u"(3) Juno été €"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, records, 3));
    EXPECT_EQ(ReadFileBytes(path), expected);

    // Without the lines they were read from (as new records), the records
    // are formatted into the same lines.
    QByteArray formatted;
    for (const CAsteroidElems& record : records)
        formatted += FormatAsteroidLine(record) + "\r\n";
    EXPECT_EQ(formatted, expected);

    // The published layout comes back in the columns the program keeps.
    const std::vector<CAsteroidElems> published = ReadRecords(UserFixturePath("Asteroids published.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, published, 99));
    const std::vector<CAsteroidElems> again = ReadRecords(path);
    ASSERT_EQ(again.size(), published.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        ExpectSame(again[i], published[i]);
}

// The published orbit lines hold far more than the program reads: the
// number, the daily motion, the orbit's reference, observations and flags,
// the date of the last observation. A record left alone goes back as its
// line; an edited one gets its fields in their columns and every other
// column of its line back.
TEST(AsteroidCatalog, EditsKeepTheColumnsTheProgramDoesNotRead)
{
    std::vector<CAsteroidElems> records = ReadRecords(UserFixturePath("Asteroids published.txt"));
    ASSERT_GE(records.size(), 2u);
    const QByteArray original = records[0].m_fileLine;
    ASSERT_TRUE(original.startsWith("00001    3.34"));
    records[0].m_name = QStringLiteral("(1) Ceres, renamed");
    records[0].m_meanAnomaly = 1.5;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, records, static_cast<int>(records.size())));
    const QList<QByteArray> lines = ReadFileBytes(path).split('\n');
    const QByteArray edited = lines[0].chopped(1); // without its CR
    ASSERT_EQ(edited.size(), original.size());
    for (int column = 1; column <= original.size(); ++column) {
        const bool changed = (column >= 27 && column <= 35) || (column >= 167 && column <= 194);
        if (!changed) {
            EXPECT_EQ(edited[column - 1], original[column - 1]) << "column " << column;
        }
    }
    EXPECT_EQ(edited.mid(26, 9), "  1.50000");
    EXPECT_EQ(edited.mid(166, 28), QByteArray("(1) Ceres, renamed").leftJustified(28, ' '));
    EXPECT_EQ(lines[1].chopped(1), records[1].m_fileLine) << "an unchanged record is its line";

    const std::vector<CAsteroidElems> back = ReadRecords(path);
    EXPECT_EQ(back[0].m_name, records[0].m_name);
    EXPECT_EQ(back[0].m_meanAnomaly, 1.5);
}

TEST(AsteroidCatalog, WildValuesStayInTheirColumns)
{
    CAsteroidElems wild;
    wild.m_name = QStringLiteral("A name far longer than its twenty-eight columns");
    wild.m_absoluteMagnitude = 1234.5;
    wild.m_slope = -77.0;
    wild.m_meanAnomaly = 1e30;
    wild.m_eccentricity = std::nan("");
    const QByteArray line = FormatAsteroidLine(wild);
    EXPECT_EQ(line.size(), 194);
    const CAsteroidElems back = ParseAsteroidLine(line);
    EXPECT_EQ(back.m_absoluteMagnitude, 99.99);
    EXPECT_EQ(back.m_slope, -9.99);
    EXPECT_EQ(back.m_meanAnomaly, 999.99999);
    EXPECT_EQ(back.m_name, QStringLiteral("A name far longer than its t"));
}

TEST(AsteroidCatalog, ReloadSizesEveryResultArrayToTheRecords)
{
    CMessageRecorder recorder;
    CAsteroidCatalog catalog(UserFixturePath("Asteroids published.txt"));
    ASSERT_EQ(catalog.Count(), 3);
    SMinorBodyResults results = catalog.Results();
    EXPECT_EQ(results.m_raTopocentric.size(), 3u);
    EXPECT_EQ(results.m_decTopocentric.size(), 3u);
    EXPECT_EQ(results.m_magnitude.size(), 3u);
    EXPECT_EQ(results.m_distance.size(), 3u);

    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(empty, {}, 0));
    EXPECT_TRUE(catalog.Reload(empty));
    EXPECT_EQ(catalog.Count(), 0);
    results = catalog.Results();
    EXPECT_TRUE(results.m_raTopocentric.empty());
    EXPECT_TRUE(results.m_decTopocentric.empty());
    EXPECT_TRUE(results.m_magnitude.empty());
    EXPECT_TRUE(results.m_distance.empty());
    EXPECT_TRUE(recorder.Ids().empty());

    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    EXPECT_FALSE(catalog.Reload(missing));
    EXPECT_EQ(catalog.Count(), 0);
    ASSERT_EQ(recorder.Ids(), std::vector<int>{16387});
    EXPECT_TRUE(recorder.Messages().front().text.contains(missing));
}

TEST(AsteroidCatalog, AnEmptiedCatalogueEmptiesTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    const std::vector<CAsteroidElems> records = ReadRecords(UserFixturePath("Asteroids written.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, records, 3));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, records, 0));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ReadFileBytes(path), QByteArray());
}

TEST(AsteroidCatalog, MagnitudeFollowsTheHgSystemUpTo120Degrees)
{
    const double h = 3.34, g = 0.15, r = 2.5, delta = 1.6;
    // At opposition both phase functions are 1.
    EXPECT_NEAR(AsteroidMagnitude(h, g, r, delta, 0.0), h + 5.0 * std::log10(r * delta), 1e-12);
    // 120 degrees still uses the phase functions, beyond it the distance law.
    const double t = std::tan(60.0 * M_PI / 180.0);
    const double phase = (1.0 - g) * std::exp(-3.33 * std::pow(t, 0.63))
        + g * std::exp(-1.87 * std::pow(t, 1.22));
    EXPECT_NEAR(AsteroidMagnitude(h, g, r, delta, 120.0),
                h + 5.0 * std::log10(r * delta) - 2.5 * std::log10(phase), 1e-12);
    EXPECT_NEAR(AsteroidMagnitude(h, g, r, delta, 120.001),
                h + 5.0 * std::log10(delta) + 2.5 * g * std::log10(r), 1e-12);
    // Degenerate input gives a number, not an infinity.
    EXPECT_TRUE(std::isfinite(AsteroidMagnitude(h, 5.0, 0.0, 0.0, 90.0)));
}

TEST(AsteroidCatalog, AFolderInPlaceOfTheFileIsUnreadable)
{
    QTemporaryDir folder;
    CMessageRecorder recorder;
    std::vector<CAsteroidElems> records;
    int count = -1;
    EXPECT_FALSE(CAsteroidCatalog::Read(folder.path(), records, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(recorder.Ids(), std::vector<int>{16387});
}


namespace {

// Every record's place as the update keeps it and as PlaceOf gives it.
void ExpectFinitePlaces(const CMinorBodyCatalog& catalog)
{
    const SMinorBodyResults& results = catalog.Results();
    for (int i = 0; i < catalog.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_TRUE(std::isfinite(results.m_raTopocentric[k]));
        EXPECT_TRUE(std::isfinite(results.m_decTopocentric[k]));
        EXPECT_TRUE(std::isfinite(results.m_magnitude[k]));
        EXPECT_TRUE(std::isfinite(results.m_distance[k]));
        const SMinorBodyDetail detail = catalog.PlaceOf(i);
        double fields[sizeof(SApparentPlace) / sizeof(double)];
        static_assert(sizeof(fields) == sizeof(SApparentPlace));
        std::memcpy(fields, &detail.m_place, sizeof(fields));
        for (const double field : fields)
            EXPECT_TRUE(std::isfinite(field));
        EXPECT_TRUE(std::isfinite(detail.m_magnitude));
    }
}

} // namespace

TEST(AsteroidCatalog, DamagedRecordsStillGiveFinitePlaces)
{
    // Junk and clamped orbits (a of 1e-7 AU, e just below 1, epochs of day 0)
    // are computed like any other record.
    CAsteroidCatalog catalog(UserFixturePath("Asteroids faults.txt"));
    ASSERT_EQ(catalog.Count(), 6);
    CLocation place;
    place.Set("Pole", 0.0, M_PI / 2.0, 0.0, 0.0, 0);
    for (const double jde : {2460564.5, 2451545.0, 2488069.5}) {
        catalog.Update(place, 1.0, 0.2, 0.99, jde, jde);
        ExpectFinitePlaces(catalog);
    }

    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(empty, {}, 0));
    CAsteroidCatalog none(empty);
    none.Update(place, 1.0, 0.2, 0.99, 2460564.5, 2460564.5);
    EXPECT_EQ(none.SiderealTime(), 0.0);
}

// The catalogue keeps its records compact; record for record it gives back
// what the editors read from the same file (their file lines aside), names
// included, also when a mostly damaged file leaves only some of its lines.
TEST(AsteroidCatalog, CompactRecordsGiveBackWhatTheEditorsRead)
{
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("damaged.txt"));
    {
        const std::vector<CAsteroidElems> published = ReadRecords(UserFixturePath("Asteroids published.txt"));
        QByteArray text = "not an asteroid\n" + published[2].m_fileLine + "\nnor this\n\nnor this either\n"
            + published[0].m_fileLine + "\n" + "junk\n";
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    for (const QString& path : {UserFixturePath("Asteroids published.txt"), UserFixturePath("Asteroids faults.txt"),
                                damaged}) {
        SCOPED_TRACE(path.toStdString());
        CMessageRecorder recorder;
        std::vector<CAsteroidElems> records;
        int count = 0;
        CAsteroidCatalog::Read(path, records, count);
        const CAsteroidCatalog catalog(path);
        ASSERT_EQ(catalog.Count(), count);
        ASSERT_GT(count, 1);
        for (int i = 0; i < count; ++i) {
            CAsteroidElems expected = records[static_cast<std::size_t>(i)];
            expected.m_fileLine.clear();
            EXPECT_EQ(catalog.Elements(i), expected) << "record " << i;
            EXPECT_EQ(catalog.Name(i), expected.m_name) << "record " << i;
        }
        EXPECT_EQ(catalog.Elements(count), CAsteroidElems());
        EXPECT_EQ(catalog.Name(-1), QString());
    }
}
