/*
 * Tests where the user's catalogues live below the user folder and how they are written and read
 * when something goes wrong. The cases cover folders created only for writing, write errors mapped
 * to message ids, failed writes that keep the old file, files that are not regular files being
 * refused, catalogues saved as Unicode, and damage messages given once per state of the file. A
 * CMessageRecorder captures the messages raised while it lives, so tests compare ids and text.
 * ForgetSaidDamage clears the memory of damage already reported, and it is called at the start of
 * each case.
 */
#include "UserFolder.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "LocationsFile.h"
#include "MeteorShower.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a comparison with the expected bytes
// fails visibly.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(UserFolder, EachCatalogueHasItsFolderBelowTheUsersData)
{
    const QString data = GetUserFolder() + QStringLiteral("Data/");
    const struct {
        QString (*path)(bool);
        const char* relative;
    } cases[] = {
        {&CAsteroidCatalog::GetPath, "Asteroids/Asteroids.txt"},
        {&CCometCatalog::GetPath, "Comets/Comets.txt"},
        {&GetMeteorShowerFilePath, "Meteor Showers/Meteor Showers.txt"},
        {&GetLocationsFilePath, "Locations/Locations.dat"},
    };
    // Starts with no Data folder. The loop checks path(false) before path(true) for each
    // catalogue, because path(true) creates that catalogue's folder.
    QDir(data).removeRecursively();
    for (const auto& c : cases) {
        const QString expected = data + QString::fromLatin1(c.relative);
        EXPECT_EQ(c.path(false), expected);
        EXPECT_FALSE(QFileInfo(expected).dir().exists()) << "reading creates no folder";
        EXPECT_EQ(c.path(true), expected);
        EXPECT_TRUE(QFileInfo(expected).dir().exists()) << "writing creates the folders";
    }
}

TEST(UserFolder, WriteErrorsPickTheirMessage)
{
    // The permission and read-only errors share one id, the space, quota and size errors share
    // another, and I/O, not-a-directory and 0 share a third.
    const int cases[][2] = {{EACCES, 16389}, {EPERM, 16389}, {EROFS, 16389}, {ENOSPC, 16390},
                            {EDQUOT, 16390}, {EFBIG, 16390}, {EIO, 16388},   {ENOTDIR, 16388},
                            {0, 16388}};
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureMessageId(c[0]), c[1]) << c[0];
}

TEST(UserFolder, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    const QByteArray old = "the user's old catalogue\r\n";
    // The old contents must be in place before the failing write, so that the test can show they
    // survive.
    ASSERT_TRUE(WriteUserFile(path, old));

    // A file size limit makes the write fail part way, as a full disk does
    // (root ignores permissions, a limit holds for everyone).
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // A 64-byte limit lets the file be created but stops the 4096-byte write part way.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CMessageRecorder recorder;
    const bool written = WriteUserFile(path, QByteArray(4096, 'x'));
    // The limit and the handler are restored before any assertion that could return early, so
    // later tests run without them.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    // The size-limit error takes the same id as EFBIG and ENOSPC in the table above. The message
    // must name the path, and the file must still hold the old bytes.
    ASSERT_EQ(recorder.Ids(), std::vector<int>{16390});
    EXPECT_TRUE(recorder.Messages().front().text.contains(path));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Asteroids.txt")})
        << "no temporary file is left behind";
}

TEST(UserFolder, AnUncreatableFileIsReported)
{
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(WriteUserFile(notAFolder, "x"));
    CMessageRecorder recorder;
    // "plain" is a regular file, so a path below it cannot be created, which maps to the third id.
    // The file itself is left as it was.
    EXPECT_FALSE(WriteUserFile(notAFolder + QStringLiteral("/Comets.txt"), "y"));
    EXPECT_EQ(recorder.Ids(), std::vector<int>{16388});
    EXPECT_EQ(ReadAll(notAFolder), "x");
}

// A named pipe (or a folder, a device) in place of one of the user's
// catalogues is refused at once with the can't-read message and gives an
// empty catalogue; reading it as a file would wait for a writer forever.
TEST(UserFolder, APipeInPlaceOfACatalogueIsReportedAsUnreadable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("catalogue"));
    // mkfifo puts a named pipe at the path. Opening it for reading would block until a writer
    // appears, which is why it must be refused first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char* what;
        bool (*read)(const QString& path, int& count);
    } readers[] = {
        { "asteroids",
          [](const QString& path, int& count) {
              std::vector<CAsteroidElems> records;
              return CAsteroidCatalog::Read(path, records, count);
          } },
        { "comets",
          [](const QString& path, int& count) {
              std::vector<CCometElems> records;
              return CCometCatalog::Read(path, records, count);
          } },
        { "meteor showers",
          [](const QString& path, int& count) {
              std::vector<CMeteorShower> records;
              return ReadMeteorShowerFile(path, records, count);
          } },
        { "locations",
          [](const QString& path, int& count) {
              std::vector<SLocationRecord> records;
              return ReadLocationsFile(path, records, count);
          } },
    };
    // Three paths that are not regular files: the pipe, a folder and a character device.
    for (const QString& path : { pipe, dir.path(), QStringLiteral("/dev/zero") }) {
        for (const auto& reader : readers) {
            // A fresh recorder for each reader keeps the ids of one read from adding to the next.
            CMessageRecorder messages;
            // Count starts at -1, so the check of 0 below shows the reader sets it even when it
            // refuses.
            int count = -1;
            EXPECT_FALSE(reader.read(path, count)) << reader.what << " " << qPrintable(path);
            EXPECT_EQ(count, 0) << reader.what;
            ASSERT_EQ(messages.Ids(), std::vector<int> { 16387 }) << reader.what << " " << qPrintable(path);
            EXPECT_TRUE(messages.Messages().front().text.contains(path)) << reader.what;
        }
    }
}

namespace {

// One of the user's three text catalogues read as a whole: the lines its
// records came from, in file order, and the lines its reader left out.
struct SReadCatalogue {
    // Holds the reader's result, the source line of each record it kept, and the number of lines
    // it left out. Unread stays -1 unless the reader sets it.
    bool read = false;
    std::vector<QByteArray> lines;
    int unread = -1;
};

struct SCatalogueReader {
    const char* what;
    SReadCatalogue (*read)(const QString& path);
};

// Takes the source line of only the first `count` records, the number the reader reports filling,
// rather than the vector's size.
template <typename Record>
SReadCatalogue LinesOfRecords(bool read, const std::vector<Record>& records, int count, int unread)
{
    SReadCatalogue result{read, {}, unread};
    for (int i = 0; i < count; ++i)
        result.lines.push_back(records[static_cast<std::size_t>(i)].m_fileLine);
    return result;
}

// Each reader gets the address of `unread` so it can report how many lines it skipped.
const SCatalogueReader kAsteroidReader{"asteroids", [](const QString& path) {
    std::vector<CAsteroidElems> records;
    int count = 0;
    int unread = -1;
    const bool read = CAsteroidCatalog::Read(path, records, count, 0, &unread);
    return LinesOfRecords(read, records, count, unread);
}};
const SCatalogueReader kCometReader{"comets", [](const QString& path) {
    std::vector<CCometElems> records;
    int count = 0;
    int unread = -1;
    const bool read = CCometCatalog::Read(path, records, count, 0, &unread);
    return LinesOfRecords(read, records, count, unread);
}};
const SCatalogueReader kMeteorShowerReader{"meteor showers", [](const QString& path) {
    std::vector<CMeteorShower> records;
    int count = 0;
    int unread = -1;
    const bool read = ReadMeteorShowerFile(path, records, count, 0, &unread);
    return LinesOfRecords(read, records, count, unread);
}};

} // namespace

// A catalogue an editor saved as Unicode text with a byte-order mark is read
// whole, without a word: its records are those of the code-page file.
TEST(UserFolder, CataloguesSavedAsUnicodeReadWhole)
{
    const struct {
        const SCatalogueReader& reader;
        const char* original;
        const char* unicode;
    } cases[] = {
        {kAsteroidReader, "Asteroids published.txt", "Asteroids UTF-8.txt"},
        {kAsteroidReader, "Asteroids published.txt", "Asteroids UTF-16LE.txt"},
        {kAsteroidReader, "Asteroids published.txt", "Asteroids UTF-16BE.txt"},
        {kCometReader, "Comets published.txt", "Comets UTF-8.txt"},
        {kCometReader, "Comets published.txt", "Comets UTF-16LE.txt"},
        {kCometReader, "Comets published.txt", "Comets UTF-16BE.txt"},
        {kMeteorShowerReader, "Meteor Showers.txt", "Meteor Showers UTF-8.txt"},
        {kMeteorShowerReader, "Meteor Showers.txt", "Meteor Showers UTF-16LE.txt"},
        {kMeteorShowerReader, "Meteor Showers.txt", "Meteor Showers UTF-16BE.txt"},
    };
    for (const auto& c : cases) {
        // The recorder spans both reads, so the code-page fixture must also read without a
        // message.
        CMessageRecorder messages;
        // Reading the code-page fixture with the same reader gives the lines to compare against.
        const SReadCatalogue expected = c.reader.read(UserFixturePath(c.original));
        const SReadCatalogue read = c.reader.read(UserFixturePath(c.unicode));
        EXPECT_TRUE(read.read) << c.unicode;
        EXPECT_GE(read.lines.size(), 3u) << c.unicode;
        EXPECT_EQ(read.lines, expected.lines) << c.unicode;
        EXPECT_EQ(read.unread, 0) << c.unicode;
        EXPECT_TRUE(messages.Messages().empty()) << c.unicode;
    }
}

// A damaged catalogue is read again and again (its editor, the reload after
// the editor's OK, every rise and set search): it is said once while it stays
// as it is, and again once it has changed, once the program has written it,
// or at a new start.
TEST(UserFolder, ADamagedCatalogueIsSaidOnceWhileItStaysAsItIs)
{
    const struct {
        const SCatalogueReader& reader;
        const char* fixture;
        int unread;
    } cases[] = {
        {kAsteroidReader, "Asteroids damaged.txt", 3},
        {kCometReader, "Comets damaged.txt", 4},
        {kMeteorShowerReader, "Meteor Showers damaged.txt", 6},
    };
    for (const auto& c : cases) {
        // Clearing the memory for each case keeps the previous catalogue's message from affecting
        // this one.
        ForgetSaidDamage();
        QTemporaryDir folder;
        const QByteArray damaged = ReadAll(UserFixturePath(c.fixture));
        const QString path = WriteTestFile(folder, QStringLiteral("catalogue.txt"), damaged);
        CMessageRecorder messages;
        // Three reads of the unchanged file bring a single message. Each read still succeeds,
        // keeps no record, and counts every line as unread.
        for (int i = 0; i < 3; ++i) {
            const SReadCatalogue read = c.reader.read(path);
            EXPECT_TRUE(read.read) << c.fixture;
            EXPECT_TRUE(read.lines.empty()) << c.fixture;
            EXPECT_EQ(read.unread, c.unread) << c.fixture;
        }
        ASSERT_EQ(messages.Ids(), std::vector<int>{16395}) << c.fixture;
        EXPECT_TRUE(messages.Messages().front().text.contains(path)) << c.fixture;

        // Changed, and damaged still.
        WriteTestFile(folder, QStringLiteral("catalogue.txt"), damaged + "more junk\r\n");
        c.reader.read(path);
        c.reader.read(path);
        EXPECT_EQ(messages.Ids(), (std::vector<int>{16395, 16395})) << c.fixture;

        // Written by the program, then damaged again as it first was.
        ASSERT_TRUE(WriteUserCatalogueLines(path, "----", 0, [](std::size_t) { return QByteArray(); }));
        WriteTestFile(folder, QStringLiteral("catalogue.txt"), damaged);
        c.reader.read(path);
        EXPECT_EQ(messages.Ids(), (std::vector<int>{16395, 16395, 16395})) << c.fixture;

        // A new start.
        ForgetSaidDamage();
        c.reader.read(path);
        EXPECT_EQ(messages.Ids(), (std::vector<int>{16395, 16395, 16395, 16395})) << c.fixture;
    }
}
