#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ProgramFolder, EnvironmentVariableWinsAndEndsWithSlash)
{
    QTemporaryDir data;
    setenv("ORBELUNE_DATA", data.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(GetProgramFolder(), QDir(data.path()).absolutePath() + u'/');
    unsetenv("ORBELUNE_DATA");
}

TEST(ProgramFolder, FallsBackToTheExecutableFolderOnlyWhenItHoldsData)
{
    unsetenv("ORBELUNE_DATA");
    const QString executableFolder = QCoreApplication::applicationDirPath() + u'/';
    const bool hasData = QDir(executableFolder + QStringLiteral("Data")).exists();
    EXPECT_EQ(GetProgramFolder() == executableFolder, hasData);
    EXPECT_TRUE(GetProgramFolder().endsWith(u'/'));
}

TEST(ProgramFolder, UserFolderIsBelowDocuments)
{
    EXPECT_TRUE(GetUserFolder().startsWith(TestHomeFolder()));
    EXPECT_TRUE(GetUserFolder().endsWith(QStringLiteral("/Orbelune 5/")));
}
