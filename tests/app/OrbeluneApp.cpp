/*
 * Tests the first start's copying of default user files and the main window's start, status panes,
 * close and remembered size. A fixture points ORBELUNE_DATA at a temporary program folder with one
 * default file per user subfolder but none for comets, so SetUpUserDataFolders copies from there
 * instead of a real installation. Each first-run test removes the user folder before and after, so
 * none sees another's copies. The MainFrame tests use the running application instance, while the
 * placement test expects one closed frame's geometry to come back through the next frame's
 * RestoreWindowPosition.
 */
#include "MainFrame.h"
#include "OrbeluneApp.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A program folder with one default file per user subfolder but no comets.
class CProgramFolderFixture {
public:
    // Each subfolder gets a default.txt whose contents are the subfolder's own path, such as
    // "Sample Maps"; Data/Comets is not among them, which lets the test check that an empty folder
    // is still made.
    CProgramFolderFixture()
    {
        const QDir root(m_dir.path());
        for (const char* sub : { "Data/Asteroids", "Data/Locations", "Data/Meteor Showers", "Sample Maps" }) {
            root.mkpath(QString::fromLatin1(sub));
            QFile file(root.filePath(QString::fromLatin1(sub) + QStringLiteral("/default.txt")));
            file.open(QIODevice::WriteOnly);
            file.write(sub);
        }
        // The third argument 1 overwrites any value an earlier test left, so the defaults come
        // from this folder; the destructor unsets it.
        setenv("ORBELUNE_DATA", m_dir.path().toLocal8Bit().constData(), 1);
    }
    ~CProgramFolderFixture() { unsetenv("ORBELUNE_DATA"); }

private:
    // The only member, destroyed after the destructor body has unset the variable, taking the
    // temporary folder and its files with it.
    QTemporaryDir m_dir;
};

void RemoveUserFolder()
{
    // Deletes the user folder and everything in it, giving the "no user folder yet" state in which
    // setup copies the defaults.
    QDir(GetUserFolder()).removeRecursively();
}

} // namespace

TEST(FirstRun, CopiesTheDefaultFilesOnce)
{
    CProgramFolderFixture program;
    RemoveUserFolder();
    COrbeluneApp::SetUpUserDataFolders();

    const QDir user(GetUserFolder());
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Asteroids/default.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Locations/default.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Meteor Showers/default.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Sample Maps/default.txt")));
    // No comets in the program folder: the folder is still made, empty.
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Comets")));
    EXPECT_TRUE(QDir(user.filePath(QStringLiteral("Data/Comets"))).isEmpty());

    // A user's change survives later starts: nothing is copied again.
    QFile::remove(user.filePath(QStringLiteral("Data/Asteroids/default.txt")));
    // A second setup after deleting a copied file: the file staying absent shows that an existing
    // user folder stops any copying.
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_FALSE(user.exists(QStringLiteral("Data/Asteroids/default.txt")));
    RemoveUserFolder();
}

TEST(FirstRun, AnExistingEmptyUserFolderIsLeftAlone)
{
    CProgramFolderFixture program;
    RemoveUserFolder();
    // The folder exists but is empty; setup must take its existence alone as "not a first start"
    // and copy nothing into it.
    ASSERT_TRUE(QDir().mkpath(GetUserFolder()));
    COrbeluneApp::SetUpUserDataFolders();
    EXPECT_TRUE(QDir(GetUserFolder()).isEmpty());
    RemoveUserFolder();
}

TEST(FirstRun, FindsTheShippedDefaultUserFiles)
{
    // Points the program folder at ORBELUNE_SOURCE_DIR, so the shipped files rather than the
    // fixture's default.txt are copied; Locations holds a .dat file, the others .txt files named
    // after their folder.
    setenv("ORBELUNE_DATA", ORBELUNE_SOURCE_DIR, 1);
    RemoveUserFolder();
    COrbeluneApp::SetUpUserDataFolders();
    const QDir user(GetUserFolder());
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Asteroids/Asteroids.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Comets/Comets.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Meteor Showers/Meteor Showers.txt")));
    EXPECT_TRUE(user.exists(QStringLiteral("Data/Locations/Locations.dat")));
    unsetenv("ORBELUNE_DATA");
    RemoveUserFolder();
}

TEST(MainFrame, StartsShowsAndClosesCleanly)
{
    auto* app = qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Map - Orbelune 5"));
    // The chart's initial update filled the place panes with the home place.
    const auto texts = StatusPaneTexts(app->Document()->m_location);
    const CMainFrame::StatusPane panes[] = {CMainFrame::PaneName, CMainFrame::PaneCoordinates,
                                            CMainFrame::PaneTimeZone, CMainFrame::PaneElevation};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame->PaneText(panes[i]), texts[i]) << "pane " << panes[i];
    EXPECT_TRUE(frame->PaneText(CMainFrame::PaneCoordinates).startsWith(QStringLiteral("Lon: ")));
    EXPECT_TRUE(frame->PaneText(CMainFrame::PaneElevation).endsWith(QStringLiteral(" above sea level")));

    // A change of place reaches the panes through the view.
    app->Document()->m_location.SetFromDms("Quito", -78, 30, 0, 0, -13, 0, -5.0, 2850.0, 0);
    frame->GetActiveView()->UpdateStatusPanes();
    EXPECT_EQ(frame->PaneText(CMainFrame::PaneName), QStringLiteral("Quito"));
    EXPECT_EQ(frame->PaneText(CMainFrame::PaneCoordinates),
              QStringLiteral("Lon: 078° 30′ 00″ W, Lat: 00° 13′ 00″ S"));
    EXPECT_EQ(frame->PaneText(CMainFrame::PaneTimeZone), QStringLiteral("GMT-05:00"));
    EXPECT_EQ(frame->PaneText(CMainFrame::PaneElevation), QStringLiteral("2850 meters above sea level"));

    // Closing through the event loop ends the application.
    QTimer::singleShot(0, frame, &QWidget::close);
    EXPECT_EQ(app->exec(), 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST(MainFrame, RemembersItsPlacement)
{
    {
        // This frame lives in its own scope, so it is closed and destroyed before the second frame
        // restores anything.
        CMainFrame frame;
        frame.RestoreWindowPosition();
        frame.setGeometry(40, 50, 640, 480);
        frame.close();
    }
    CMainFrame frame;
    frame.RestoreWindowPosition();
    // The second frame never had setGeometry called, so 640×480 can come only from the stored
    // placement; the position is not checked.
    EXPECT_EQ(frame.size(), QSize(640, 480));
    frame.close();
}
