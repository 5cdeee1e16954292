// The user's folders: made and filled at the first start, the catalogues
// topped up with a default file that went missing at every later start, never
// over a file the user has, the sample maps never again, and a failure
// reported.

#include "MainFrame.h"
#include "OrbeluneApp.h"
#include "OrbeluneDoc.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// A program folder with one default file per user folder, but no comets.
class CProgramFolderFixture {
public:
    CProgramFolderFixture()
    {
        const QDir root(m_dir.path());
        for (const char* sub : {"Data/Asteroids", "Data/Locations", "Data/Meteor Showers", "Sample Maps"}) {
            root.mkpath(QString::fromLatin1(sub));
            QFile file(root.filePath(QString::fromLatin1(sub) + QStringLiteral("/default.txt")));
            file.open(QIODevice::WriteOnly);
            file.write(sub);
        }
        setenv("ORBELUNE_DATA", m_dir.path().toLocal8Bit().constData(), 1);
    }
    ~CProgramFolderFixture() { RestoreTestProgramFolder(); }

private:
    QTemporaryDir m_dir;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override { QDir(GetUserFolder()).removeRecursively(); }
    void TearDown() override { QDir(GetUserFolder()).removeRecursively(); }

    CProgramFolderFixture program;
    QDir user {GetUserFolder()};
};

} // namespace

TEST_F(FirstRun, MakesAndFillsTheUsersFolders)
{
    CMessageRecorder messages;
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_TRUE(messages.Ids().empty());
    for (const char* file : {"Data/Asteroids/default.txt", "Data/Locations/default.txt",
                             "Data/Meteor Showers/default.txt", "Sample Maps/default.txt"})
        EXPECT_TRUE(user.exists(QString::fromLatin1(file))) << file;
    EXPECT_EQ(ReadAll(user.filePath(QStringLiteral("Data/Asteroids/default.txt"))), QByteArray("Data/Asteroids"));
    // No comets in the program folder: the folder is still made, empty, silently.
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Comets")));
    EXPECT_TRUE(QDir(user.filePath(QStringLiteral("Data/Comets"))).isEmpty());
}

TEST_F(FirstRun, ALaterStartCopiesOnlyADefaultFileThatWentMissing)
{
    COrbeluneApp::SetUpUserDataFolders();
    const QString asteroids = user.filePath(QStringLiteral("Data/Asteroids/default.txt"));
    const QString locations = user.filePath(QStringLiteral("Data/Locations/default.txt"));
    const QString sample = user.filePath(QStringLiteral("Sample Maps/default.txt"));
    QFile::remove(asteroids);
    WriteAll(locations, "the user's own places");
    WriteAll(user.filePath(QStringLiteral("Data/Comets/mine.txt")), "the user's comets");
    QFile::remove(sample);

    CMessageRecorder messages;
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(ReadAll(asteroids), QByteArray("Data/Asteroids")) << "a missing default comes back";
    EXPECT_EQ(ReadAll(locations), QByteArray("the user's own places")) << "a user's file is never replaced";
    EXPECT_EQ(ReadAll(user.filePath(QStringLiteral("Data/Comets/mine.txt"))), QByteArray("the user's comets"));
    EXPECT_FALSE(QFile::exists(sample)) << "sample maps are the user's to delete";

    // The whole folder of sample maps deleted stays deleted too.
    ASSERT_TRUE(QDir(user.filePath(QStringLiteral("Sample Maps"))).removeRecursively());
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_FALSE(user.exists(QStringLiteral("Sample Maps")));
}

// A user's folder that exists already is not new: it gets the catalogues it
// lacks but no sample maps.
TEST_F(FirstRun, AnExistingEmptyUserFolderGetsTheCataloguesButNoSampleMaps)
{
    ASSERT_TRUE(QDir().mkpath(GetUserFolder()));
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Meteor Showers/default.txt")));
    EXPECT_FALSE(user.exists(QStringLiteral("Sample Maps")));
}

TEST_F(FirstRun, AFailureIsReportedAndTheNextStartTriesAgain)
{
    // A file where a folder must go: the folder cannot be made.
    ASSERT_TRUE(user.mkpath(QStringLiteral("Data")));
    WriteAll(user.filePath(QStringLiteral("Data/Locations")), "in the way");
    {
        CMessageRecorder messages;
        COrbeluneApp::SetUpUserDataFolders();
        ASSERT_EQ(messages.Ids().size(), 1u) << "the first failure of a start, once";
        EXPECT_EQ(messages.Ids()[0], 16438) << "said as a folder";
        EXPECT_TRUE(messages.Messages()[0].text.contains(QStringLiteral("Locations")));
    }
    // The other folders are filled all the same.
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Asteroids/default.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Meteor Showers/default.txt")));

    QFile::remove(user.filePath(QStringLiteral("Data/Locations")));
    CMessageRecorder messages;
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Locations/default.txt")));
}

TEST_F(FirstRun, FindsTheShippedDefaultUserFiles)
{
    const CProgramFolderOverride shipped(QStringLiteral(ORBELUNE_SOURCE_DIR));
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Asteroids/Asteroids.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Comets/Comets.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Meteor Showers/Meteor Showers.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Locations/Locations.dat")));
}

namespace {

// Whether this process can make a folder in `folder` (root can, whatever
// the folder's permissions say).
bool CanWriteIn(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/probe");
    const bool made = QDir().mkdir(probe);
    QDir().rmdir(probe);
    return made;
}

} // namespace

// The first start in a home where the user's folder cannot be made (the
// Documents folder read-only, or a file standing where a folder must go):
// the start says once that it cannot create the folder, naming it, and not
// "reinstall to restore" for each of the user's catalogues it could not put
// there; the window comes up on the shipped sky.
TEST(FirstStart, AUsersFolderThatCannotBeMadeIsSaidOnce)
{
    auto* app = qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const CProgramFolderOverride shipped(QStringLiteral(ORBELUNE_SOURCE_DIR));
    const QString user = QDir::cleanPath(GetUserFolder());
    const QString documents = QFileInfo(user).absolutePath();
    const struct {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    } cases[] = {
        {"a read-only Documents folder",
         [&] {
             QDir().mkpath(documents);
             QFile::setPermissions(documents, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [&] {
             QFile::setPermissions(documents,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
         }},
        {"a file where the Documents folder goes",
         [&] {
             QDir(documents).removeRecursively();
             QFile file(documents);
             file.open(QIODevice::WriteOnly);
         },
         [&] {
             QFile::remove(documents);
             QDir().mkpath(documents);
         }},
    };
    for (const auto& c : cases) {
        QDir(user).removeRecursively();
        c.block();
        // Undone however the round ends, so that later tests find a home.
        struct SUndo {
            const std::function<void()>& undo;
            ~SUndo() { undo(); }
        } const unblock {c.unblock};
        if (QFileInfo(documents).isDir() && CanWriteIn(documents)) {
            std::printf("skipped %s: this user may write there all the same\n", c.what);
            continue;
        }
        CMessageRecorder messages;
        ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")})) << c.what;
        EXPECT_TRUE(app->MainFrame()->isVisible()) << c.what;
        EXPECT_GT(app->Document()->m_starCatalog.Count(), 0) << c.what;
        ASSERT_EQ(messages.Ids(), std::vector<int>({16438})) << c.what;
        EXPECT_TRUE(messages.Messages().front().text.contains(QDir::toNativeSeparators(GetUserFolder())))
            << c.what << ": " << qPrintable(messages.Messages().front().text);
        app->MainFrame()->close();
    }
    QDir(user).removeRecursively();
}
