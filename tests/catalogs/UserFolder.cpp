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
    ASSERT_TRUE(WriteUserFile(path, old));

    // A file size limit makes the write fail part way, as a full disk does
    // (root ignores permissions, a limit holds for everyone).
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CMessageRecorder recorder;
    const bool written = WriteUserFile(path, QByteArray(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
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
    for (const QString& path : { pipe, dir.path(), QStringLiteral("/dev/zero") }) {
        for (const auto& reader : readers) {
            CMessageRecorder messages;
            int count = -1;
            EXPECT_FALSE(reader.read(path, count)) << reader.what << " " << qPrintable(path);
            EXPECT_EQ(count, 0) << reader.what;
            ASSERT_EQ(messages.Ids(), std::vector<int> { 16387 }) << reader.what << " " << qPrintable(path);
            EXPECT_TRUE(messages.Messages().front().text.contains(path)) << reader.what;
        }
    }
}
