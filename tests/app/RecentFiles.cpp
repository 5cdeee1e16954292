// The File menu's recent maps and the installed file type.

#include "AppTestSupport.h"
#include "OrbeluneApp.h"
#include "RecentFileList.h"
#include "RegistryKey.h"
#include "TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

TEST(RecentFileList, KeepsNinePathsMostRecentFirstInTheSettings)
{
    ResetStore();
    CRecentFileList list;
    for (int i = 1; i <= 10; ++i)
        list.Add(QStringLiteral("/maps/%1.orbelunemap").arg(i));
    ASSERT_EQ(list.Count(), CRecentFileList::kSize);
    EXPECT_EQ(list.Path(0), QStringLiteral("/maps/10.orbelunemap"));
    EXPECT_EQ(list.Path(8), QStringLiteral("/maps/2.orbelunemap"));
    list.Add(QStringLiteral("/maps/5.orbelunemap"));
    EXPECT_EQ(list.Path(0), QStringLiteral("/maps/5.orbelunemap"));
    EXPECT_EQ(list.Count(), 9);
    list.Remove(1);
    EXPECT_EQ(list.Path(1), QStringLiteral("/maps/9.orbelunemap"));
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /maps/5.orbelunemap"));

    CRecentFileList loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Paths(), list.Paths());
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Recent File List")));
    QString first;
    ASSERT_TRUE(key.Read(QStringLiteral("File1"), first));
    EXPECT_EQ(first, QStringLiteral("/maps/5.orbelunemap"));
    EXPECT_FALSE(key.Contains(QStringLiteral("File9")));
}

TEST(RecentFileList, ALongPathIsShownShortened)
{
    struct SCase {
        const char* path;
        int maxLength;
        const char* shown;
    };
    const SCase cases[] = {
        {"/maps/Orion.orbelunemap", 60, "/maps/Orion.orbelunemap"},
        {"/home/ann/Documents/Orbelune 5/Sample Maps/The Moon in March 2026.orbelunemap", 60,
         "/.../Sample Maps/The Moon in March 2026.orbelunemap"},
        {"/a/bb/ccc/dddd/e.map", 16, "/.../dddd/e.map"},
        {"/a/bb/ccc/dddd/e.map", 20, "/a/bb/ccc/dddd/e.map"},
        {"/a/bb/ccc/dddd/e.map", 19, "/.../ccc/dddd/e.map"},
        {"maps/bb/ccc/e.map", 15, "maps/.../e.map"},
        {"/charts/A name far too long for any menu.orbelunemap", 20, "A name fa...elunemap"},
        {"A name far too long for any menu.orbelunemap", 20, "A name fa...elunemap"},
    };
    for (const SCase& c : cases) {
        const QString shown = AbbreviatePath(QString::fromUtf8(c.path), c.maxLength);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.path << " " << c.maxLength;
        EXPECT_LE(shown.size(), c.maxLength) << c.path;
    }
}

// A recent map deep in folders keeps the File menu within the screen, so the
// other items' keys stay on view beside them.
TEST(RecentFileList, ALongRecentPathLeavesTheFileMenuOnTheScreen)
{
    ResetStore();
    auto* app = qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
    ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")}));
    QString deep = QStringLiteral("/home/ann/Documents/Orbelune 5");
    for (int i = 0; i < 12; ++i)
        deep += QStringLiteral("/A folder of charts kept for the winter of the year %1").arg(2000 + i);
    const QString path = deep + QStringLiteral("/Orion & Taurus.orbelunemap");
    app->RecentFiles().Add(path);
    QMenu* file = FindMenu(*app->MainFrame(), {"File"});
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    const QRect screen = app->MainFrame()->screen()->availableGeometry();
    EXPECT_LE(file->sizeHint().width(), screen.width());
    EXPECT_EQ(FindItem(file, QStringLiteral("New"))->text(), QStringLiteral("&New\tCtrl+N"));
    QAction* recent = FindItem(file, QStringLiteral("1 /.../Orion & Taurus.orbelunemap"));
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isEnabled());
    // The entry still opens the whole path.
    {
        CMessageRecorder messages;
        app->MainFrame()->Commands().Execute(57616);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_TRUE(messages.Messages()[0].text.contains(path));
    }
    app->MainFrame()->close();
}

TEST(RecentFileList, AMapThatCannotBeOpenedLeavesTheList)
{
    ResetStore();
    auto* app = qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
    ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")}));
    app->RecentFiles().Add(QStringLiteral("/maps/gone.orbelunemap"));
    app->RecentFiles().Add(QStringLiteral("/maps/kept.orbelunemap"));
    app->RecentFiles().Add(QStringLiteral("/maps/also gone.orbelunemap"));
    {
        CMessageRecorder messages;
        app->MainFrame()->Commands().Execute(57616);
        EXPECT_EQ(messages.Ids(), std::vector<int>({61720}));
    }
    EXPECT_EQ(app->RecentFiles().Paths(), QStringList({"/maps/kept.orbelunemap", "/maps/gone.orbelunemap"}));
    app->MainFrame()->close();
}

TEST(FileType, TheDesktopEntryAndTheMimeTypeAgree)
{
    QFile desktop(QStringLiteral(ORBELUNE_SOURCE_DIR "/res/orbelune.desktop"));
    QFile mime(QStringLiteral(ORBELUNE_SOURCE_DIR "/res/orbelune-mime.xml"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    const QString type = QString::fromUtf8(mime.readAll());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nType=Application\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=orbelune %f\n")));
    const QRegularExpressionMatch mimeType = QRegularExpression(QStringLiteral("\\nMimeType=([^;\\n]+);")).match(entry);
    ASSERT_TRUE(mimeType.hasMatch());
    EXPECT_TRUE(type.contains(QStringLiteral("<mime-type type=\"%1\">").arg(mimeType.captured(1))));
    EXPECT_TRUE(type.contains(QStringLiteral("<glob pattern=\"*.orbelunemap\"/>")));
    EXPECT_TRUE(type.contains(QStringLiteral("<comment>Orbelune Map</comment>")));
}
