/*
 * Tests the binary locations file and the conversion between its records and CLocation places. The
 * file is a little-endian 32-bit count followed by that many 118-byte records. ReadLocationsFile
 * fills a vector and the count, with optional spare empty records, and WriteLocationsFile writes
 * the first count records back. LocationFromRecord and RecordFromLocation convert the degree,
 * minute and second fields with their west and south flags into signed radians and back, rounding
 * and clamping into the record's ranges. Damaged or missing files are reported through a message
 * the recorder captures.
 */
#include "LocationsFile.h"

#include "Location.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Expects the read to succeed and, since no spare records are asked for, the vector to hold
// exactly count records.
std::vector<SLocationRecord> ReadPlaces(const QString& path)
{
    std::vector<SLocationRecord> records;
    int count = -1;
    EXPECT_TRUE(ReadLocationsFile(path, records, count));
    EXPECT_EQ(static_cast<int>(records.size()), count);
    return records;
}

// Four little-endian bytes, the way the file stores its count.
QByteArray Int32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

TEST(LocationsFile, TheRecordIs118BytesInItsOrder)
{
    SLocationRecord record;
    record.SetName(QStringLiteral(u"Zé"));
    record.m_longitudeDegrees = 1;
    record.m_longitudeMinutes = 2;
    record.m_longitudeSeconds = 3;
    record.m_longitudeWest = 1;
    record.m_latitudeDegrees = 4;
    record.m_latitudeMinutes = 5;
    record.m_latitudeSeconds = 6;
    record.m_latitudeSouth = 1;
    record.m_timeZoneWest = 1;
    record.m_timeZoneHours = 7;
    record.m_timeZoneMinutes = 30;
    record.m_elevation = 1.5;
    record.m_elevationUnit = 1;

    const QByteArray bytes = EncodeLocations({record}, 1);
    ASSERT_EQ(bytes.size(), 4 + 118);
    EXPECT_EQ(bytes.left(4), Int32(1));
    const QByteArray body = bytes.mid(4);
    // The name is UTF-16 little-endian. Z, é and a zero terminator take the first 6 bytes, and the
    // name area runs to byte 98, room for 48 units plus the terminator.
    EXPECT_EQ(body.left(6), QByteArray("Z\0\xE9\0\0\0", 6));
    EXPECT_EQ(body.mid(6, 92), QByteArray(92, '\0')) << "zeros after the terminator";
    // Bytes 98 to 108 hold the eleven one-byte fields in order: longitude degrees, minutes,
    // seconds and west; latitude degrees, minutes, seconds and south; then zone west, hours and
    // minutes, where 30 is 0x1E.
    EXPECT_EQ(body.mid(98, 11), QByteArray("\1\2\3\1\4\5\6\1\1\7\x1E", 11));
    EXPECT_EQ(body.mid(109, 8), QByteArray("\0\0\0\0\0\0\xF8\x3F", 8)); // 1.5, little-endian
    // The elevation unit is the record's last byte, 117.
    EXPECT_EQ(body.at(117), '\1');
}

TEST(LocationsFile, RoundTripIsByteForByte)
{
    CMessageRecorder recorder;
    // The fixture holds three places and reading it must produce no message.
    const std::vector<SLocationRecord> places = ReadPlaces(UserFixturePath("Locations.dat"));
    ASSERT_EQ(places.size(), 3u);
    EXPECT_TRUE(recorder.Ids().empty());
    EXPECT_EQ(places[0].Name(), QStringLiteral("Greenwich"));
    EXPECT_EQ(places[0].m_longitudeSeconds, 5);
    EXPECT_EQ(places[0].m_longitudeWest, 1);
    EXPECT_EQ(places[0].m_latitudeDegrees, 51);
    EXPECT_EQ(places[1].Name(), QStringLiteral(u"Mauna Kea été ★"));
    EXPECT_EQ(places[1].m_timeZoneWest, 1);
    EXPECT_EQ(places[1].m_timeZoneHours, 10);
    EXPECT_EQ(places[1].m_elevation, 13796.0);
    EXPECT_EQ(places[1].m_elevationUnit, 1);
    EXPECT_EQ(places[2].m_latitudeSouth, 1);
    EXPECT_EQ(places[2].m_elevation, 1798.5);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Locations.dat"));
    // Writing the places just read must reproduce the fixture exactly, count included, as checked
    // below.
    ASSERT_TRUE(WriteLocationsFile(path, places, 3));
    const QByteArray written = ReadFileBytes(path);
    EXPECT_EQ(written.size(), 4 + 118 * 3);
    EXPECT_EQ(written, ReadFileBytes(UserFixturePath("Locations.dat")));
}

TEST(LocationsFile, SpareSlotsAndAnEmptiedList)
{
    std::vector<SLocationRecord> records;
    int count = 0;
    // With 64 spare slots the vector grows to the 3 places read plus 64 empty records, while count
    // stays 3.
    ASSERT_TRUE(ReadLocationsFile(UserFixturePath("Locations.dat"), records, count, 64));
    EXPECT_EQ(count, 3);
    ASSERT_EQ(records.size(), 67u);
    EXPECT_TRUE(records.back().Name().isEmpty());

    // Deleting every place writes an empty list rather than keeping the old one.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Locations.dat"));
    ASSERT_TRUE(WriteLocationsFile(path, records, count));
    // A count of 0 writes only the four-byte count, whatever the vector still holds.
    ASSERT_TRUE(WriteLocationsFile(path, records, 0));
    EXPECT_EQ(ReadFileBytes(path), Int32(0));
    EXPECT_TRUE(ReadPlaces(path).empty());
}

TEST(LocationsFile, DamagedFilesKeepOnlyCompleteRecords)
{
    const QByteArray whole = ReadFileBytes(UserFixturePath("Locations.dat"));
    const QByteArray records = whole.mid(4);
    // Fills all 49 name units, 98 bytes past the 4-byte count, with 'A' and no terminator; the
    // reader keeps 48 of them, as the last check shows.
    QByteArray unterminated = Int32(1) + records.left(118);
    for (int i = 0; i < 98; i += 2) {
        unterminated[i + 4] = 'A';
        unterminated[i + 5] = '\0';
    }
    QByteArray badElevation = Int32(1) + records.left(118);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Puts a NaN in the elevation, at record offset 109.
    std::memcpy(badElevation.data() + 4 + 109, &nan, sizeof nan);

    QTemporaryDir folder;
    // A file whose size does not fit its count is said to be damaged; one
    // whose records are only odd inside is not.
    const struct {
        const char* what;
        QByteArray bytes;
        int count;
        bool damaged;
    } cases[] = {
        {"empty file", QByteArray(), 0, true},
        {"count cut short", QByteArray("\3\0", 2), 0, true},
        {"negative count", Int32(-5) + records, 0, true},
        {"count beyond the records", ReadFileBytes(UserFixturePath("Locations truncated.dat")), 2, true},
        {"huge count", Int32(0x7FFFFFFF) + records, 3, true},
        {"fewer than the records", Int32(1) + records, 1, true},
        {"no terminator", unterminated, 1, false},
        {"elevation not a number", badElevation, 1, false},
    };
    CMessageRecorder recorder;
    for (const auto& c : cases) {
        // Cleared before each case so that only that case's messages are checked.
        recorder.Clear();
        const QString path = WriteTestFile(folder, QStringLiteral("Locations.dat"), c.bytes);
        const std::vector<SLocationRecord> places = ReadPlaces(path);
        ASSERT_EQ(static_cast<int>(places.size()), c.count) << c.what;
        for (const SLocationRecord& place : places) {
            // Even odd records must come out with a name of at most 48 units and a finite
            // elevation.
            EXPECT_LE(place.Name().size(), 48) << c.what;
            EXPECT_TRUE(std::isfinite(place.m_elevation)) << c.what;
        }
        // A damaged file gives exactly one message naming its path; the others give none.
        EXPECT_EQ(recorder.Ids(), c.damaged ? std::vector<int> { 16395 } : std::vector<int> {}) << c.what;
        if (c.damaged) {
            EXPECT_TRUE(recorder.Messages().front().text.contains(path)) << c.what;
        }
    }
    recorder.Clear();
    EXPECT_EQ(ReadPlaces(WriteTestFile(folder, QStringLiteral("Locations.dat"), unterminated))[0].Name(), QString(48, u'A'));
}

TEST(LocationsFile, AMissingFileIsReported)
{
    CMessageRecorder recorder;
    std::vector<SLocationRecord> records(2);
    int count = 5;
    const QString missing = UserFixturePath("no Locations.dat");
    // A failed read resets count to 0 and empties the vector, even when spare slots are asked for.
    EXPECT_FALSE(ReadLocationsFile(missing, records, count, 64));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(records.empty());
    ASSERT_EQ(recorder.Ids(), std::vector<int>{16387});
    EXPECT_TRUE(recorder.Messages().front().text.contains(missing));
}

TEST(LocationsFile, NamesKeepAtMost48Units)
{
    SLocationRecord record;
    const struct {
        QString name;
        QString kept;
    } cases[] = {
        {QStringLiteral("Paris"), QStringLiteral("Paris")},
        {QString(60, u'x'), QString(48, u'x')},
        // A character outside the basic plane is never cut in half.
        {QString(47, u'x') + QStringLiteral(u"\U0001F52D"), QString(47, u'x')},
        {QString(46, u'x') + QStringLiteral(u"\U0001F52D"), QString(46, u'x') + QStringLiteral(u"\U0001F52D")},
    };
    for (const auto& c : cases) {
        // Setting a longer name first checks that a shorter one replaces it fully, with no old
        // characters left behind.
        record.SetName(QString(70, u'#')); // what was there before must go
        record.SetName(c.name);
        EXPECT_EQ(record.Name(), c.kept);
        // Index 48 always holds the terminator, so the name array has 49 units.
        EXPECT_EQ(record.m_name[48], u'\0');
    }
}

TEST(LocationsFile, RecordsBecomePlacesAndBackByteForByte)
{
    // Every place of the file, turned into an observing place and back, gives
    // the same 118 bytes, the sign of a west or south zero included.
    std::vector<SLocationRecord> places = ReadPlaces(UserFixturePath("Locations.dat"));
    ASSERT_EQ(places.size(), 3u);
    SLocationRecord zero;
    zero.SetName(QStringLiteral("Null Island west"));
    zero.m_longitudeWest = 1;
    zero.m_latitudeSouth = 1;
    zero.m_timeZoneWest = 1;
    zero.m_elevationUnit = 1;
    places.push_back(zero);
    SLocationRecord extreme;
    // 48 units of é fill the name exactly to its limit.
    extreme.SetName(QString(48, QChar(u'é')));
    extreme.m_longitudeDegrees = 180;
    extreme.m_latitudeDegrees = 89;
    extreme.m_latitudeMinutes = 59;
    extreme.m_latitudeSeconds = 59;
    extreme.m_timeZoneHours = 23;
    extreme.m_timeZoneMinutes = 59;
    extreme.m_elevation = 99999.0;
    places.push_back(extreme);

    std::vector<SLocationRecord> back;
    for (const SLocationRecord& record : places)
        back.push_back(RecordFromLocation(LocationFromRecord(record)));
    const int count = static_cast<int>(places.size());
    EXPECT_EQ(EncodeLocations(back, count), EncodeLocations(places, count));
    EXPECT_EQ(EncodeLocations(back, count).size(), 4 + 118 * count);
}

TEST(LocationsFile, RecordFieldsGiveThePlace)
{
    SLocationRecord record;
    record.SetName(QStringLiteral(u"  Observatoire été  "));
    record.m_longitudeDegrees = 1;
    record.m_longitudeMinutes = 2;
    record.m_longitudeSeconds = 3;
    record.m_longitudeWest = 1;
    record.m_latitudeDegrees = 45;
    record.m_latitudeSouth = 1;
    record.m_timeZoneWest = 1;
    record.m_timeZoneHours = 3;
    record.m_timeZoneMinutes = 30;
    record.m_elevation = 1000.0;
    record.m_elevationUnit = 1;

    const CLocation place = LocationFromRecord(record);
    const double deg = M_PI / 180.0;
    // Leading and trailing spaces are trimmed from the name.
    EXPECT_EQ(place.m_name, "Observatoire été");
    // West longitude, south latitude and a west zone all come out negative: 1°02'03" west is about
    // -1.0342 degrees.
    EXPECT_NEAR(place.m_longitude, -(1.0 + 2.0 / 60.0 + 3.0 / 3600.0) * deg, 1e-15);
    EXPECT_NEAR(place.m_latitude, -45.0 * deg, 1e-15);
    EXPECT_EQ(place.m_timeZone, -3.5);
    EXPECT_EQ(place.m_elevation, 1000.0) << "feet stay feet";
    EXPECT_EQ(place.m_elevationUnit, 1);
    // The geocentric place is computed from the elevation in metres: 1000 feet is 304.8 metres, so
    // it must match a place set at 304.8 metres.
    CLocation metres;
    metres.Set("", 0.0, -45.0 * deg, 0.0, 304.8, 0);
    EXPECT_NEAR(place.m_geocentricLatitude, metres.m_geocentricLatitude, 1e-15);
    EXPECT_NEAR(place.m_geocentricRadius, metres.m_geocentricRadius, 1e-15);
    // The geocentric latitude is about -44.8076 degrees, smaller in size than the geodetic -45.
    EXPECT_NEAR(place.m_geocentricLatitude / deg, -44.8076, 1e-4);
}

TEST(LocationsFile, PlacesAreRoundedIntoTheRecordsRanges)
{
    const double deg = M_PI / 180.0;
    // Worked roundings: -0.5° is 0°30'00" west. 45.99999° rounds its seconds up and carries to
    // 46°00'00". -73.98564° is 73°59'08.3", so 8 seconds. 190° wraps to 170° west and -370° to 10°
    // west. Latitude 95° is clamped to 90°, a 30 h zone is held to 23 h 59 m, and -0.004 h is 0.24
    // min, which rounds to 0 with no west flag.
    const struct {
        double longitude, latitude, zone; // degrees, hours
        int unit;
        int lon[4], lat[4], tz[3], unitByte; // d, m, s, west; d, m, s, south; west, h, m
    } cases[] = {
        {-0.5, 45.99999, 5.75, 0, {0, 30, 0, 1}, {46, 0, 0, 0}, {0, 5, 45}, 0},
        {-73.98564, -33.4489, -3.5, 1, {73, 59, 8, 1}, {33, 26, 56, 1}, {1, 3, 30}, 1},
        {190.0, 95.0, 30.0, 255, {170, 0, 0, 1}, {90, 0, 0, 0}, {0, 23, 59}, 255},
        {-360.0 - 10.0, -90.0, -0.004, 2, {10, 0, 0, 1}, {90, 0, 0, 1}, {0, 0, 0}, 2},
        {3e-7, -1e-7, 0.0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}, 0}, // no "south" 0 0 0
    };
    for (const auto& c : cases) {
        CLocation place;
        place.Set("Somewhere", c.longitude * deg, c.latitude * deg, c.zone, 12.0, c.unit);
        const SLocationRecord r = RecordFromLocation(place);
        const int lon[4] = {r.m_longitudeDegrees, r.m_longitudeMinutes, r.m_longitudeSeconds,
                            r.m_longitudeWest};
        const int lat[4] = {r.m_latitudeDegrees, r.m_latitudeMinutes, r.m_latitudeSeconds,
                            r.m_latitudeSouth};
        const int tz[3] = {r.m_timeZoneWest, r.m_timeZoneHours, r.m_timeZoneMinutes};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lon[i], c.lon[i]) << c.longitude << " part " << i;
            EXPECT_EQ(lat[i], c.lat[i]) << c.latitude << " part " << i;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tz[i], c.tz[i]) << c.zone << " part " << i;
        // The elevation unit byte is copied as given, even 255.
        EXPECT_EQ(r.m_elevationUnit, c.unitByte);
        EXPECT_EQ(r.m_elevation, 12.0);
        EXPECT_EQ(r.Name(), QStringLiteral("Somewhere"));
    }

    CLocation wild;
    // With NaN in every number, each field falls back to 0 and the 60-character name is cut to 48.
    wild.Set(std::string(60, 'x'), std::nan(""), std::nan(""), std::nan(""), std::nan(""), 0);
    const SLocationRecord r = RecordFromLocation(wild);
    EXPECT_EQ(r.Name().size(), 48);
    EXPECT_EQ(r.m_longitudeDegrees + r.m_latitudeDegrees + r.m_timeZoneHours, 0);
    EXPECT_EQ(r.m_elevation, 0.0);
}
