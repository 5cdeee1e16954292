#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "LocationsFile.h"
#include "MeteorShower.h"
#include "TestSupport.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

// The default user catalogues shipped in the program folder, read by the
// program's own readers.
namespace {

QString Shipped(const QString& relative)
{
    return QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/") + relative;
}

template <typename Record>
bool HasName(const std::vector<Record>& records, int count, const QString& part)
{
    return std::any_of(records.begin(), records.begin() + count,
                       [&](const Record& r) { return r.m_name.contains(part); });
}

} // namespace

TEST(ShippedUserFiles, ReadWithoutAMessage)
{
    CMessageRecorder messages;

    std::vector<CAsteroidElems> asteroids;
    int asteroidCount = 0;
    ASSERT_TRUE(CAsteroidCatalog::Read(Shipped(QStringLiteral("Asteroids/Asteroids.txt")), asteroids,
                                       asteroidCount));
    // What an observer points a telescope at: asteroids bright at opposition and the
    // well-known near-Earth ones, nothing beyond Neptune.
    EXPECT_GT(asteroidCount, 500);
    EXPECT_LT(asteroidCount, 2000);
    for (const char* name : {"Ceres", "Vesta", "Eros", "Phaethon", "Apophis", "Icarus", "Bennu"})
        EXPECT_TRUE(HasName(asteroids, asteroidCount, QString::fromUtf8(name))) << name;
    EXPECT_TRUE(std::all_of(asteroids.begin(), asteroids.begin() + asteroidCount,
                            [](const CAsteroidElems& a) { return a.m_semiMajorAxis < 30.0; }));

    std::vector<CCometElems> comets;
    int cometCount = 0;
    ASSERT_TRUE(CCometCatalog::Read(Shipped(QStringLiteral("Comets/Comets.txt")), comets, cometCount));
    EXPECT_GT(cometCount, 500);
    EXPECT_TRUE(HasName(comets, cometCount, QStringLiteral("Halley")));

    std::vector<CMeteorShower> showers;
    int showerCount = 0;
    ASSERT_TRUE(ReadMeteorShowerFile(Shipped(QStringLiteral("Meteor Showers/Meteor Showers.txt")),
                                     showers, showerCount));
    EXPECT_GT(showerCount, 30);
    EXPECT_TRUE(HasName(showers, showerCount, QStringLiteral("Perseids")));

    std::vector<SLocationRecord> locations;
    int locationCount = 0;
    ASSERT_TRUE(ReadLocationsFile(Shipped(QStringLiteral("Locations/Locations.dat")), locations,
                                  locationCount));
    EXPECT_GT(locationCount, 3000);
    // Hong Kong on land at Victoria Harbour, not at sea 100 km away.
    const auto hongKong = std::find_if(locations.begin(), locations.begin() + locationCount,
                                       [](const SLocationRecord& r) {
                                           return QString::fromUtf16(r.m_name) == QStringLiteral("Hong Kong, China");
                                       });
    ASSERT_NE(hongKong, locations.begin() + locationCount);
    const double latitude = hongKong->m_latitudeDegrees + hongKong->m_latitudeMinutes / 60.0
                            + hongKong->m_latitudeSeconds / 3600.0;
    const double longitude = hongKong->m_longitudeDegrees + hongKong->m_longitudeMinutes / 60.0
                             + hongKong->m_longitudeSeconds / 3600.0;
    EXPECT_NEAR(latitude, 22.28, 0.1);
    EXPECT_NEAR(longitude, 114.15, 0.1);

    EXPECT_TRUE(messages.Ids().empty());
}

// The place list shows names alone: each name of the shipped list is one
// place. Lusaka, which the place table gives twice, is one entry at its
// published place (15 deg 25' S, 28 deg 17' E, 1279 m).
TEST(ShippedUserFiles, EachPlaceIsListedOnce)
{
    std::vector<SLocationRecord> locations;
    int count = 0;
    ASSERT_TRUE(ReadLocationsFile(Shipped(QStringLiteral("Locations/Locations.dat")), locations, count));
    QSet<QString> names;
    QStringList repeated;
    for (int i = 0; i < count; ++i) {
        const QString name = locations[static_cast<std::size_t>(i)].Name();
        if (names.contains(name))
            repeated << name;
        names.insert(name);
    }
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QStringLiteral("; ")).toStdString();

    const auto end = locations.begin() + count;
    const auto lusaka = std::find_if(locations.begin(), end, [](const SLocationRecord& r) {
        return r.Name() == QStringLiteral("Lusaka, Zambia");
    });
    ASSERT_NE(lusaka, end);
    const double latitude = lusaka->m_latitudeDegrees + lusaka->m_latitudeMinutes / 60.0
                            + lusaka->m_latitudeSeconds / 3600.0;
    const double longitude = lusaka->m_longitudeDegrees + lusaka->m_longitudeMinutes / 60.0
                             + lusaka->m_longitudeSeconds / 3600.0;
    EXPECT_EQ(lusaka->m_latitudeSouth, 1);
    EXPECT_EQ(lusaka->m_longitudeWest, 0);
    EXPECT_NEAR(latitude, 15.0 + 25.0 / 60.0, 0.05);
    EXPECT_NEAR(longitude, 28.0 + 17.0 / 60.0, 0.05);
    EXPECT_EQ(lusaka->m_elevationUnit, 0);
    EXPECT_NEAR(lusaka->m_elevation, 1279.0, 50.0);
}

// Each shipped catalogue read and written back unchanged is the same file,
// byte for byte: nothing the program does not read is lost on the way (the
// asteroids' numbers and daily motions, the comets' designations, element
// epochs and references). Whatever the shipped files hold, their sizes are
// not assumed.
TEST(ShippedUserFiles, WriteBackByteForByte)
{
    QTemporaryDir folder;
    CMessageRecorder messages;

    const QString asteroidFile = Shipped(QStringLiteral("Asteroids/Asteroids.txt"));
    std::vector<CAsteroidElems> asteroids;
    int asteroidCount = 0;
    ASSERT_TRUE(CAsteroidCatalog::Read(asteroidFile, asteroids, asteroidCount));
    const QString asteroidCopy = folder.filePath(QStringLiteral("Asteroids.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(asteroidCopy, asteroids, asteroidCount));
    EXPECT_TRUE(ReadFileBytes(asteroidCopy) == ReadFileBytes(asteroidFile)) << "Asteroids.txt";

    const QString cometFile = Shipped(QStringLiteral("Comets/Comets.txt"));
    std::vector<CCometElems> comets;
    int cometCount = 0;
    ASSERT_TRUE(CCometCatalog::Read(cometFile, comets, cometCount));
    const QString cometCopy = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(CCometCatalog::Write(cometCopy, comets, cometCount));
    EXPECT_TRUE(ReadFileBytes(cometCopy) == ReadFileBytes(cometFile)) << "Comets.txt";

    const QString showerFile = Shipped(QStringLiteral("Meteor Showers/Meteor Showers.txt"));
    std::vector<CMeteorShower> showers;
    int showerCount = 0;
    ASSERT_TRUE(ReadMeteorShowerFile(showerFile, showers, showerCount));
    const QString showerCopy = folder.filePath(QStringLiteral("Meteor Showers.txt"));
    ASSERT_TRUE(WriteMeteorShowerFile(showerCopy, showers, showerCount));
    EXPECT_TRUE(ReadFileBytes(showerCopy) == ReadFileBytes(showerFile)) << "Meteor Showers.txt";

    const QString locationFile = Shipped(QStringLiteral("Locations/Locations.dat"));
    std::vector<SLocationRecord> locations;
    int locationCount = 0;
    ASSERT_TRUE(ReadLocationsFile(locationFile, locations, locationCount));
    const QString locationCopy = folder.filePath(QStringLiteral("Locations.dat"));
    ASSERT_TRUE(WriteLocationsFile(locationCopy, locations, locationCount));
    EXPECT_TRUE(ReadFileBytes(locationCopy) == ReadFileBytes(locationFile)) << "Locations.dat";

    EXPECT_TRUE(messages.Ids().empty());
}

// The shipped text catalogues in the shapes a user's copy may take. Line
// ends of any kind, blank lines and Unicode text with its byte-order mark
// give the same catalogue without a word; a file that is mostly not the
// catalogue (UTF-16 without the mark, random bytes, lines of something else)
// is said to be damaged, once, and gives what it holds of the catalogue.
TEST(ShippedUserFiles, LineEndsBlankLinesAndForeignFiles)
{
    struct SCatalogue {
        const char* file;
        std::function<int(const QString&)> read; // the number of records
    };
    const SCatalogue catalogues[] = {
        { "Asteroids/Asteroids.txt",
          [](const QString& path) {
              std::vector<CAsteroidElems> records;
              int count = -1;
              CAsteroidCatalog::Read(path, records, count);
              return count;
          } },
        { "Comets/Comets.txt",
          [](const QString& path) {
              std::vector<CCometElems> records;
              int count = -1;
              CCometCatalog::Read(path, records, count);
              return count;
          } },
        { "Meteor Showers/Meteor Showers.txt",
          [](const QString& path) {
              std::vector<CMeteorShower> records;
              int count = -1;
              ReadMeteorShowerFile(path, records, count);
              return count;
          } },
    };
    std::mt19937 random(15);
    QByteArray noise(64 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());

    QTemporaryDir folder;
    for (const SCatalogue& catalogue : catalogues) {
        // Each catalogue has its file, as the user's have: the same damage
        // of one file is said once.
        const QString path = folder.filePath(QFileInfo(QString::fromLatin1(catalogue.file)).fileName());
        const auto write = [&path](const QByteArray& bytes) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            return path;
        };
        const QByteArray shipped = ReadFileBytes(Shipped(QString::fromLatin1(catalogue.file)));
        const bool header = QByteArray(catalogue.file).startsWith("Meteor");
        CMessageRecorder messages;
        const int count = catalogue.read(write(shipped));
        ASSERT_GT(count, 10) << catalogue.file;
        ASSERT_TRUE(messages.Ids().empty());

        QList<QByteArray> lines = shipped.split('\n');
        for (QByteArray& line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
        }
        if (lines.back().isEmpty())
            lines.removeLast();
        QByteArray blankLines;
        QByteArray mixedEnds;
        QByteArray mostlyForeign;
        QByteArray movedLeft;
        QByteArray movedRight;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            blankLines += lines[i] + "\r\n\r\n  \t \n";
            mixedEnds += lines[i] + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
            mostlyForeign += lines[i] + "\r\n";
            if (i > 0 || !header)
                mostlyForeign += "Not an orbit.\r\nNor this.\r\n";
            // A file whose every line lost, or gained, its first character.
            const bool headerLine = i == 0 && header;
            movedLeft += (headerLine ? lines[i] : lines[i].mid(1)) + "\r\n";
            movedRight += (headerLine ? lines[i] : " " + lines[i]) + "\r\n";
        }
        const struct {
            const char* what;
            QByteArray bytes;
            int count;
            bool damaged;
        } cases[] = {
            { "CR line ends", lines.join('\r'), count, false },
            { "LF line ends", lines.join('\n'), count, false },
            { "CR, LF and CR LF mixed", mixedEnds, count, false },
            { "blank lines between the lines", blankLines, count, false },
            { "a million blank lines", lines.join("\r\n") + QByteArray(1000000, '\n'), count, false },
            { "UTF-16 with its mark", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(
                            QString::fromLatin1(shipped).utf16()), shipped.size() * 2), count, false },
            { "UTF-16 without a mark", QByteArray(reinterpret_cast<const char*>(
                            QString::fromLatin1(shipped).utf16()), shipped.size() * 2), 0, true },
            { "random bytes", (header ? QByteArray("----\r\n") : QByteArray()) + noise, 0, true },
            { "two lines of text to each record", mostlyForeign, count, true },
            { "every line moved a column to the left", movedLeft, 0, true },
            { "every line moved a column to the right", movedRight, 0, true },
        };
        for (const auto& c : cases) {
            messages.Clear();
            EXPECT_EQ(catalogue.read(write(c.bytes)), c.count) << catalogue.file << ": " << c.what;
            EXPECT_EQ(messages.Ids(), c.damaged ? std::vector<int> { 16395 } : std::vector<int> {})
                << catalogue.file << ": " << c.what;
        }
    }
}
