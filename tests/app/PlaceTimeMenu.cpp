// The Location, Time, Animation and Catalogs menus through the real main
// window: the menu items, their keys and the status bar's place panes open
// the dialogs, and what the dialogs give reaches the document, the chart and
// the status bar.

#include "AppTestSupport.h"
#include "DownloadCatsDlg.h"
#include "FixedStatusBar.h"
#include "LocationDlg.h"
#include "LocationsFile.h"
#include "ModalDialogs.h"
#include "OrbitCatDlg.h"
#include "TestSupport.h"
#include "TimeDlgJulianDate.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

TEST(PlaceTimeMenu, LocationFromTheMenuAndFromTheStatusBar)
{
    ResetStore();
    // One record, Nairobi at longitude 36 and latitude 1 with m_latitudeSouth set and time zone 3,
    // written with a count of 1 so the dialog's list has exactly one row.
    std::vector<SLocationRecord> records(1);
    records[0].SetName(QStringLiteral("Nairobi"));
    records[0].m_longitudeDegrees = 36;
    records[0].m_latitudeDegrees = 1;
    records[0].m_latitudeSouth = 1;
    records[0].m_timeZoneHours = 3;
    ASSERT_TRUE(WriteLocationsFile(records, 1));

    SFrameFixture f;
    CMainFrame& frame = *f.frame;
    QAction* location = FindItem(FindMenu(frame, {QStringLiteral("Location")}), QStringLiteral("Location"));
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->isEnabled());
    EXPECT_EQ(MenuKey(location), QKeySequence(QStringLiteral("Ctrl+G")));

    CModalScript script;
    // The handler runs when a CLocationDlg opens modally; accepting row 0 must carry Nairobi into
    // the document and panes, time zone 3 showing as "GMT+03:00".
    script.Then<CLocationDlg>([](CLocationDlg& dlg) {
        ASSERT_EQ(dlg.List()->count(), 1);
        dlg.List()->setCurrentRow(0);
        dlg.accept();
    });
    location->trigger();
    // Done confirms the scripted dialog really appeared and was handled, so the checks below
    // follow from its acceptance.
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(f.doc.m_location.m_name, "Nairobi");
    EXPECT_EQ(frame.PaneText(CMainFrame::PaneName), QStringLiteral("Nairobi"));
    EXPECT_EQ(frame.PaneText(CMainFrame::PaneTimeZone), QStringLiteral("GMT+03:00"));

    // A click on a place pane opens the same dialog; Cancel keeps the place.
    CModalScript cancel;
    cancel.Then<CLocationDlg>([](CLocationDlg& dlg) { dlg.reject(); });
    // A click on the coordinates pane's label opens the same dialog; rejecting it leaves
    // m_location as Nairobi.
    QTest::mouseClick(frame.StatusBar()->PaneLabel(CFixedStatusBar::PaneCoordinates), Qt::LeftButton);
    ASSERT_TRUE(cancel.Done());
    EXPECT_EQ(f.doc.m_location.m_name, "Nairobi");

    // The poles and home from the same menu.
    QAction* southPole = FindItem(FindMenu(frame, {QStringLiteral("Location")}), QStringLiteral("South Pole"));
    ASSERT_NE(southPole, nullptr);
    // South Pole opens no dialog, so no script is set up; the pane changes at once.
    southPole->trigger();
    EXPECT_EQ(frame.PaneText(CMainFrame::PaneName), QStringLiteral("South Pole"));
    FindItem(FindMenu(frame, {QStringLiteral("Location")}), QStringLiteral("Return home"))->trigger();
    EXPECT_EQ(f.doc.m_location.m_name, f.doc.m_home.m_name);
}

// On a first start the chart is at the built-in home, named in the manner of
// the built-in sites ("United States, NY, New York"), at the place of the
// shipped list's Denver entry.
TEST(PlaceTimeMenu, TheBuiltInHomeIsTheListsDenverNamedAsTheSitesAre)
{
    ResetStore();
    SFrameFixture f;
    const CLocation home = f.doc.m_home;
    EXPECT_EQ(home.m_name, "United States, CO, Denver");
    EXPECT_EQ(f.doc.m_location.m_name, home.m_name);
    EXPECT_EQ(f.frame->PaneText(CMainFrame::PaneName), QStringLiteral("United States, CO, Denver"));

    std::vector<SLocationRecord> records;
    int count = 0;
    // Only the first count records are valid, so the search ends at records.begin() + count rather
    // than records.end().
    ASSERT_TRUE(ReadLocationsFile(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/Locations/Locations.dat"), records, count));
    const auto end = records.begin() + count;
    const auto entry = std::find_if(records.begin(), end, [](const SLocationRecord& record) {
        return record.Name() == QStringLiteral("Denver, Colorado, USA");
    });
    ASSERT_NE(entry, end);
    const CLocation listed = LocationFromRecord(*entry);
    // The names differ ("Denver, Colorado, USA" in the list, "United States, CO, Denver" at home),
    // but coordinates must agree to 1e-12, time zones exactly and elevation in metres to 0.1.
    EXPECT_NEAR(home.m_longitude, listed.m_longitude, 1e-12);
    EXPECT_NEAR(home.m_latitude, listed.m_latitude, 1e-12);
    EXPECT_EQ(home.m_timeZone, listed.m_timeZone);
    EXPECT_NEAR(home.ElevationInMetres(), listed.ElevationInMetres(), 0.1);
}

TEST(PlaceTimeMenu, TimeAndCatalogCommandsOpenTheirDialogs)
{
    ResetStore();
    SFrameFixture f;
    CMainFrame& frame = *f.frame;
    // Clock mode is switched on first so the Julian date dialog's acceptance can be seen turning
    // it off.
    f.doc.m_timeUseClock = true;

    QAction* julian = FindItem(FindMenu(frame, {QStringLiteral("Time")}), QStringLiteral("Julian date"));
    ASSERT_NE(julian, nullptr);
    CModalScript script;
    script.Then<CJulDateDlg>([](CJulDateDlg& dlg) {
        // The text must parse to exactly 2460676.5, since the document's m_jd is compared with
        // EXPECT_EQ, not within a tolerance.
        dlg.Field()->setText(QStringLiteral("2460676.5"));
        dlg.accept();
    });
    julian->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(f.doc.m_jd, 2460676.5);
    EXPECT_FALSE(f.doc.m_timeUseClock);

    // These items are only checked for being enabled; their dialogs are not opened.
    for (const char* item : {"Local time", "Universal time", "Sidereal time"})
        EXPECT_TRUE(FindItem(FindMenu(frame, {QStringLiteral("Time")}), QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_TRUE(FindItem(FindMenu(frame, {QStringLiteral("Animation")}), QStringLiteral("Time step"))->isEnabled());
    EXPECT_TRUE(FindItem(FindMenu(frame, {QStringLiteral("Location")}), QStringLiteral("Weather"))->isEnabled());

    const QMenu* catalogs = FindMenu(frame, {QStringLiteral("Catalogs")});
    CModalScript editor;
    // The catalog editor is rejected and the download dialog accepted; each script's Done only
    // shows that its dialog opened from the menu item.
    editor.Then<CAsteroidCatDlg>([](CAsteroidCatDlg& dlg) { dlg.reject(); });
    FindItem(catalogs, QStringLiteral("Asteroid catalog"))->trigger();
    ASSERT_TRUE(editor.Done());
    CModalScript download;
    download.Then<CDownloadCatsDlg>([](CDownloadCatsDlg& dlg) { dlg.accept(); });
    FindItem(catalogs, QStringLiteral("Download catalogs"))->trigger();
    ASSERT_TRUE(download.Done());
}
