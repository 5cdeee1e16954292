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
    const CProgramFolderOverride pinned(data.path());
    EXPECT_EQ(GetProgramFolder(), QDir(data.path()).absolutePath() + u'/');
}

TEST(ProgramFolder, FallsBackToTheExecutableFolderOnlyWhenItHoldsData)
{
    unsetenv("ORBELUNE_DATA");
    const QString executableFolder = QCoreApplication::applicationDirPath() + u'/';
    const bool hasData = QDir(executableFolder + QStringLiteral("Data")).exists();
    EXPECT_EQ(GetProgramFolder() == executableFolder, hasData);
    EXPECT_TRUE(GetProgramFolder().endsWith(u'/'));
    RestoreTestProgramFolder();
}

TEST(ProgramFolder, TestsReadTheirOwnProgramFolder)
{
    EXPECT_EQ(GetProgramFolder(), TestProgramFolder() + u'/');
}

TEST(ProgramFolder, UserFolderIsBelowDocuments)
{
    EXPECT_TRUE(GetUserFolder().startsWith(TestHomeFolder()));
    EXPECT_TRUE(GetUserFolder().endsWith(QStringLiteral("/Orbelune 5/")));
}
