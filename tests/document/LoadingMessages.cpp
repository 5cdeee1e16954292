// What the start says of the catalogue files it could not read: a data
// folder missing or broken as a whole in one message, a single file in its
// own, and nothing again of the user's files whose folder the start could not
// make.

#include "LoadingMessages.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kCannotRead = 16387;
constexpr int kDamaged = 16395;
constexpr int kMapUnreadable = 61721;

SHeldMessage Said(int id, const QString& path)
{
    return {id, {path}};
}

std::vector<int> Ids(const SLoadingReport& report)
{
    std::vector<int> ids;
    for (const SHeldMessage& message : report.messages)
        ids.push_back(message.id);
    return ids;
}

// A program's data folder, a copy of the shipped one, and a user's data
// folder with its catalogue folders, empty.
class LoadingMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyFolder(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data"), m_data));
        for (const char* folder : {"Asteroids", "Comets", "Meteor Showers"})
            QDir(m_user.path()).mkpath(QStringLiteral("Data/") + QLatin1String(folder));
    }

    QTemporaryDir m_program;
    QTemporaryDir m_user;
    const QString m_data = m_program.path() + QStringLiteral("/Data/");
    const QString m_userData = m_user.path() + QStringLiteral("/Data/");
};

} // namespace

// The data folder not there: its files, the Milky Way that the first New
// would miss and the user's catalogue that had nothing to be copied from are
// one message, where the first of them was; other messages keep their place.
TEST_F(LoadingMessagesTest, AMissingDataFolderIsOneMessage)
{
    const QString gone = m_program.path() + QStringLiteral("/gone/Data/");
    const std::vector<SHeldMessage> said = {
        Said(kMapUnreadable, QStringLiteral("/maps/x.orbelunemap")),
        Said(kCannotRead, gone + QStringLiteral("Stars/Stars.dat")),
        Said(kCannotRead, gone + QStringLiteral("Deep-Sky Objects/Outlines.dat")),
        Said(kCannotRead, m_userData + QStringLiteral("Comets/Comets.txt")),
    };
    const SLoadingReport report = GatherLoadingMessages(said, gone, m_userData, false);
    ASSERT_EQ(Ids(report), std::vector<int>({kMapUnreadable, 16436}));
    const QStringList& args = report.messages[1].args;
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0], QDir::toNativeSeparators(gone));
    EXPECT_EQ(args[1],
              QStringLiteral("stars, constellations, asterisms, deep-sky objects, Milky Way and comets"));
    EXPECT_TRUE(report.milkyWaySaid);
}

// In a data folder that is there: one failed file keeps its own message;
// two or more are one message that counts them.
TEST_F(LoadingMessagesTest, OneFileIsSaidAloneAndMoreTogether)
{
    const SHeldMessage names = Said(kCannotRead, m_data + QStringLiteral("Constellations/Names.txt"));
    SLoadingReport report = GatherLoadingMessages({names}, m_data, m_userData, false);
    ASSERT_EQ(Ids(report), std::vector<int>({kCannotRead}));
    EXPECT_EQ(report.messages[0].args, names.args);
    EXPECT_FALSE(report.milkyWaySaid);

    report = GatherLoadingMessages({names, Said(kDamaged, m_data + QStringLiteral("Asterisms/Figures.dat"))}, m_data,
                                   m_userData, false);
    ASSERT_EQ(Ids(report), std::vector<int>({16437}));
    EXPECT_EQ(report.messages[0].args,
              QStringList({QDir::toNativeSeparators(m_data), QStringLiteral("2"),
                           QStringLiteral("Constellations/Names.txt\nAsterisms/Figures.dat"),
                           QStringLiteral("constellations and asterisms")}));
    EXPECT_FALSE(report.milkyWaySaid);

    // One file and the Milky Way missing too are two.
    QFile::remove(m_data + QStringLiteral("Milky Way/Level 3.dat"));
    report = GatherLoadingMessages({names}, m_data, m_userData, false);
    ASSERT_EQ(Ids(report), std::vector<int>({16437}));
    EXPECT_EQ(report.messages[0].args[1], QStringLiteral("2"));
    EXPECT_EQ(report.messages[0].args[2], QStringLiteral("Constellations/Names.txt\nMilky Way/Level 3.dat"));
    EXPECT_EQ(report.messages[0].args[3], QStringLiteral("constellations and Milky Way"));
    EXPECT_TRUE(report.milkyWaySaid);
}

// With one file said, the whole folder is looked at: files that no reader
// has opened (missing, or whose size does not fit their records, as junk
// written over a file leaves it) are counted and named with it, in the
// order of the folder's parts.
TEST_F(LoadingMessagesTest, EveryMissingOrDamagedFileOfTheFolderIsNamed)
{
    ASSERT_TRUE(QFile::remove(m_data + QStringLiteral("Stars/Tycho-2 Numbers.dat")));
    ASSERT_TRUE(QFile::remove(m_data + QStringLiteral("Milky Way/Level 2.dat")));
    for (const char* junk : {"Milky Way/Level 4.dat", "Deep-Sky Objects/Outlines.dat"}) {
        QFile file(m_data + QLatin1String(junk));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("These are not the points of an outline.\n");
    }
    const SLoadingReport report = GatherLoadingMessages(
        {Said(kCannotRead, m_data + QStringLiteral("Constellations/Boundaries.dat"))}, m_data, m_userData, false);
    ASSERT_EQ(Ids(report), std::vector<int>({16437}));
    EXPECT_EQ(report.messages[0].args,
              QStringList({QDir::toNativeSeparators(m_data), QStringLiteral("5"),
                           QStringLiteral("Stars/Tycho-2 Numbers.dat\nConstellations/Boundaries.dat\n"
                                          "Deep-Sky Objects/Outlines.dat\nMilky Way/Level 2.dat\n"
                                          "Milky Way/Level 4.dat"),
                           QStringLiteral("stars, constellations, deep-sky objects and Milky Way")}));
    EXPECT_TRUE(report.milkyWaySaid);
}

// The user's catalogues: one whose folder the start could not make (and
// said so) is not said again; one that is there but cannot be read, or that
// is missing while the program folder is whole, is said as before.
TEST_F(LoadingMessagesTest, TheUsersFilesAreSaidUnlessTheirFolderWasSaid)
{
    QDir(m_userData).removeRecursively();
    const SHeldMessage asteroids = Said(kCannotRead, m_userData + QStringLiteral("Asteroids/Asteroids.txt"));
    EXPECT_TRUE(GatherLoadingMessages({asteroids}, m_data, m_userData, true).messages.empty());
    EXPECT_EQ(Ids(GatherLoadingMessages({asteroids}, m_data, m_userData, false)), std::vector<int>({kCannotRead}));

    QDir().mkpath(m_userData + QStringLiteral("Asteroids"));
    QDir().mkpath(m_data + QStringLiteral("Asteroids"));
    QFile copy(m_data + QStringLiteral("Asteroids/Asteroids.txt"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    EXPECT_EQ(Ids(GatherLoadingMessages({asteroids}, m_data, m_userData, true)), std::vector<int>({kCannotRead}));
    QDir().mkpath(m_userData + QStringLiteral("Asteroids/Asteroids.txt")); // there, but no file
    const std::vector<SHeldMessage> broken = {Said(kCannotRead, m_data + QStringLiteral("Stars/Stars.dat")),
                                              Said(kCannotRead, m_data + QStringLiteral("Stars/Names.txt")),
                                              asteroids};
    EXPECT_EQ(Ids(GatherLoadingMessages(broken, m_data, m_userData, true)), std::vector<int>({16437, kCannotRead}));
}
