#include "CommandTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// The source folders of the program's libraries.
const char* const kLibraryFolders[] = {"almanac", "app",     "catalogs", "catalogsui", "chart",     "commands",
                                       "doc",     "engine",  "objects",  "platform",   "platformui"};

QString ReadSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A named whole-number constant or enumerator: "kName = 123;" or "kName = 123,".
const QRegularExpression kDeclaration(QStringLiteral(R"(\b(k\w+)\s*=\s*(\d+)\s*[,;])"));

class CommandIdsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(table.Load(QStringLiteral(":/commands.txt"), QStringLiteral(":/menus.txt"), &error))
            << qPrintable(error);
    }

    CCommandTable table;
};

} // namespace

TEST_F(CommandIdsTest, EverySharedIdIsACommandOfTheTable)
{
    const QString header = ReadSource(QStringLiteral(ORBELUNE_SOURCE_DIR "/platformui/CommandIds.h"));
    ASSERT_FALSE(header.isEmpty());
    std::map<int, QString> names;
    for (const QRegularExpressionMatch& match : kDeclaration.globalMatch(header)) {
        const int id = match.captured(2).toInt();
        const QString name = match.captured(1);
        EXPECT_NE(table.Info(id), nullptr) << qPrintable(name) << " = " << id << " is not in res/commands.txt";
        EXPECT_TRUE(names.emplace(id, name).second)
            << id << " is declared as " << qPrintable(names[id]) << " and " << qPrintable(name);
    }
    EXPECT_GE(names.size(), 30u);
}

TEST_F(CommandIdsTest, NoCommandIdIsDeclaredTwice)
{
    // Every named constant or enumerator of the libraries whose value is a
    // command id of the table counts as a declaration of that id.
    std::map<int, QStringList> places;
    for (const char* folder : kLibraryFolders) {
        const QDir dir(QStringLiteral(ORBELUNE_SOURCE_DIR "/") + QString::fromLatin1(folder));
        const QStringList files = dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << folder;
        for (const QString& file : files) {
            const QStringList lines = ReadSource(dir.filePath(file)).split(QLatin1Char('\n'));
            for (qsizetype n = 0; n < lines.size(); ++n) {
                for (const QRegularExpressionMatch& match : kDeclaration.globalMatch(lines[n])) {
                    const int id = match.captured(2).toInt();
                    if (table.Info(id) != nullptr)
                        places[id].push_back(QStringLiteral("%1/%2:%3 %4")
                                                 .arg(QLatin1String(folder), file)
                                                 .arg(n + 1)
                                                 .arg(match.captured(1)));
                }
            }
        }
    }
    EXPECT_GE(places.size(), 100u) << "the search found the program's declarations";
    for (const auto& [id, where] : places)
        EXPECT_EQ(where.size(), 1) << id << " is declared at " << qPrintable(where.join(QStringLiteral(", ")))
                                    << "; one declaration, in platformui/CommandIds.h when several files name it";
}
