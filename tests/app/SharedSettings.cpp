// Two instances of the program at once on one settings file, each a real
// process started as the user starts it: this test program run again for
// SecondInstance.DoesItsPartWhenToldTo, which starts the application, says
// so, waits for its turn, makes its change through the menus and the
// windows and quits. The settings file is new, as on a first run (a test
// may put a value or two in it first): every other value the two read was
// missing, each took its built-in value, and each must write only what it
// changed itself. Values that a window reads when it opens are at stake
// only while it is open: the instance that leaves such a window as it was
// opens it at its start and closes it at its turn.

#include "CommandTable.h"
#include "DownloadCatsDlg.h"
#include "MainFrame.h"
#include "ModalDialogs.h"
#include "OrbeluneApp.h"
#include "OrbeluneDoc.h"
#include "OrreryDlg.h"
#include "RecentFileList.h"
#include "RegistryKey.h"
#include "SearchHistory.h"
#include "TestSupport.h"
#include "UrlDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr char kSettingsVariable[] = "ORBELUNE_TEST_SHARED_SETTINGS";
constexpr char kChangeVariable[] = "ORBELUNE_TEST_SHARED_CHANGE";
constexpr char kStartedLine[] = "second instance started";

constexpr int kAppExit = 57665;
constexpr int kThemeOffice2000 = 32871;
constexpr int kDownloadCatalogs = 32869;
constexpr int kShowBoundaries = 32899;
constexpr int kShowMilkyWay = 32909;
constexpr int kSaveSettingsNow = 32878;
constexpr int kViewOrrery = 32775;

const QString kCometAddress = QStringLiteral("https://comets.example.org/elements.txt");
const QString kSampleMaps = QStringLiteral(ORBELUNE_SOURCE_DIR "/Sample Maps/");
const QString kOrionMap = kSampleMaps + QStringLiteral("Orion in Winter.orbelunemap");
const QString kJupiterMap = kSampleMaps + QStringLiteral("Jupiter 2025-2026.orbelunemap");
const QString kMoonMap = kSampleMaps + QStringLiteral("The Moon in March 2026.orbelunemap");

COrbeluneApp* App()
{
    return qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
}

// Where the instance that moves its main window puts it: a place of the
// screen's alone, the same in both processes whatever bars each shows.
QRect MovedWindowPlace()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    return screen.adjusted(30, 20, -30, -20);
}

// Where the instance that moves its orrery puts it.
QPoint MovedOrreryPlace()
{
    return QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 50);
}

COrreryDlg* OpenOrrery()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* orrery = qobject_cast<COrreryDlg*>(widget); orrery != nullptr && orrery->isVisible())
            return orrery;
    }
    return nullptr;
}

// Closes the orrery as its close box does; it keeps its settings as it goes.
void CloseOrrery()
{
    COrreryDlg* orrery = OpenOrrery();
    ASSERT_NE(orrery, nullptr);
    orrery->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenOrrery(), nullptr);
}

// What an instance does at its start, before the other one acts: it opens
// the window it will leave as it was.
void StartChange(const QString& changes)
{
    for (const QString& change : changes.split(u'+')) {
        if (change == QLatin1String("orrery left as it was")) {
            ASSERT_TRUE(App()->MainFrame()->Commands().Execute(kViewOrrery)); // View > Orrery
            ASSERT_NE(OpenOrrery(), nullptr);
        }
    }
}

// The changes, each as the user makes it ("a+b" for two of them).
void MakeChange(const QString& changes)
{
    CCommandTable& commands = App()->MainFrame()->Commands();
    for (const QString& change : changes.split(u'+')) {
        if (change == QLatin1String("nothing")) {
        } else if (change == QLatin1String("orrery left as it was")) {
            CloseOrrery();
        } else if (change == QLatin1String("orrery axes")) {
            // View > Orrery, Axes ticked, the window closed.
            ASSERT_TRUE(commands.Execute(kViewOrrery));
            ASSERT_NE(OpenOrrery(), nullptr);
            OpenOrrery()->AxesBox()->click();
            OpenOrrery()->setGeometry(QRect(MovedOrreryPlace(), OpenOrrery()->size()));
            CloseOrrery();
        } else if (change == QLatin1String("window")) {
            // The main window moved and made larger; View > Toolbars > Lines off.
            CMainFrame& frame = *App()->MainFrame();
            frame.showNormal();
            frame.setGeometry(MovedWindowPlace());
            ASSERT_EQ(frame.geometry(), MovedWindowPlace());
            ASSERT_TRUE(commands.Execute(CMainFrame::BarLines));
            ASSERT_FALSE(frame.ToolBar(CMainFrame::BarLines)->isVisible());
        } else if (change == QLatin1String("open orion")) {
            ASSERT_TRUE(App()->OpenDocumentFile(kOrionMap));
        } else if (change == QLatin1String("open jupiter")) {
            ASSERT_TRUE(App()->OpenDocumentFile(kJupiterMap));
        } else if (change == QLatin1String("open moon")) {
            ASSERT_TRUE(App()->OpenDocumentFile(kMoonMap));
        } else if (change == QLatin1String("search vega")) {
            // A name found through the Search menu goes into the search history.
            App()->MainFrame()->AddSearchHistory(QStringLiteral("Vega"));
        } else if (change == QLatin1String("theme")) {
            ASSERT_TRUE(commands.Execute(kThemeOffice2000)); // Themes > Office 2000
        } else if (change == QLatin1String("comet address")) {
            // Catalogs > Download catalogs, URL... of the comets, a new address, OK, Close.
            CModalScript script;
            script.Then<CDownloadCatsDlg>([](CDownloadCatsDlg& dlg) { dlg.UrlButton(DownloadCatalog::Comets)->click(); })
                .Then<CUrlDlg>([](CUrlDlg& url) {
                    url.UrlField()->setText(kCometAddress);
                    url.accept();
                })
                .Then<CDownloadCatsDlg>([](CDownloadCatsDlg& dlg) { dlg.reject(); });
            ASSERT_TRUE(commands.Execute(kDownloadCatalogs));
            ASSERT_TRUE(script.Done());
        } else if (change == QLatin1String("milky way")) {
            ASSERT_TRUE(commands.Execute(kShowMilkyWay));
            ASSERT_TRUE(commands.Execute(kSaveSettingsNow));
        } else if (change == QLatin1String("boundaries")) {
            ASSERT_TRUE(commands.Execute(kShowBoundaries));
            ASSERT_TRUE(commands.Execute(kSaveSettingsNow));
        } else {
            FAIL() << "no such change: " << qPrintable(change);
        }
    }
}

// The other instance: started and past its reading of the settings when
// made; TakeTurn lets it make its change and quit.
class CSecondInstance {
public:
    CSecondInstance(const QString& settings, const QString& change)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSettingsVariable), settings);
        environment.insert(QString::fromLatin1(kChangeVariable), change);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=SecondInstance.DoesItsPartWhenToldTo")});
        m_started = m_process.waitForStarted(-1);
        while (m_started) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine();
                m_output += line;
                if (line.trimmed() == kStartedLine)
                    return;
            }
            // No deadline: it is there as soon as the process says so, or
            // the process has ended, which ends the wait too.
            if (!m_process.waitForReadyRead(-1))
                m_started = false;
        }
        m_output += m_process.readAll();
        ADD_FAILURE() << "the second instance did not start:\n" << m_output.constData();
    }
    ~CSecondInstance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
    }
    CSecondInstance(const CSecondInstance&) = delete;
    CSecondInstance& operator=(const CSecondInstance&) = delete;

    bool Started() const { return m_started; }

    // Its change and its quit; true when it ended well.
    bool TakeTurn()
    {
        m_process.write("go\n");
        m_process.closeWriteChannel();
        const bool finished = m_process.waitForFinished(-1);
        m_output += m_process.readAll();
        const bool ok = finished && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
        if (!ok)
            ADD_FAILURE() << "the second instance failed:\n" << m_output.constData();
        return ok;
    }

private:
    QProcess m_process;
    QByteArray m_output;
    bool m_started = false;
};

// A settings file of the test's own that does not exist yet, as on a first
// run; the test process's file again afterwards.
class CNewSettingsFile {
public:
    CNewSettingsFile()
        : m_previous(SettingsFile())
    {
        SetSettingsFile(m_dir.filePath(QStringLiteral("Orbelune 5.ini")));
    }
    ~CNewSettingsFile() { SetSettingsFile(m_previous); }
    CNewSettingsFile(const CNewSettingsFile&) = delete;
    CNewSettingsFile& operator=(const CNewSettingsFile&) = delete;

    QString Value(const char* path) const
    {
        return QSettings(SettingsFile(), QSettings::IniFormat).value(QLatin1String(path)).toString();
    }

    // A value in the file before either instance starts.
    void Plant(const char* path, const QString& value)
    {
        QSettings(SettingsFile(), QSettings::IniFormat).setValue(QLatin1String(path), value);
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Both instances start; the first to act makes `first` and quits, then the
// other makes `second` and quits. `childFirst` says which of the two
// processes goes first.
void RunBoth(bool childFirst, const QString& first, const QString& second)
{
    CMessageRecorder messages; // the test program folder's missing catalogues
    ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
    StartChange(childFirst ? second : first);
    CSecondInstance child(SettingsFile(), childFirst ? first : second);
    ASSERT_TRUE(child.Started());
    if (childFirst) {
        ASSERT_TRUE(child.TakeTurn());
    }
    MakeChange(childFirst ? second : first);
    ASSERT_TRUE(App()->MainFrame()->Commands().Execute(kAppExit));
    if (!childFirst) {
        ASSERT_TRUE(child.TakeTurn());
    }
}

} // namespace

TEST(SecondInstance, DoesItsPartWhenToldTo)
{
    if (!qEnvironmentVariableIsSet(kSettingsVariable))
        GTEST_SKIP() << "the second instance of the shared-settings tests";
    SetSettingsFile(qEnvironmentVariable(kSettingsVariable));
    CMessageRecorder messages; // its own empty program folder's
    ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
    StartChange(qEnvironmentVariable(kChangeVariable));
    std::printf("%s\n", kStartedLine);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    MakeChange(qEnvironmentVariable(kChangeVariable));
    ASSERT_TRUE(App()->MainFrame()->Commands().Execute(kAppExit));
}

// One instance picks the Office 2000 look and quits; the other, started
// before, changes the comets' download address and quits after it. Neither
// change is lost, whichever process quits first: the one that kept the
// built-in look does not write it over the other's choice.
TEST(SharedSettings, ALookAndAnAddressChangedInTwoInstancesAreBothKept)
{
    for (const bool childFirst : {true, false}) {
        CNewSettingsFile settings;
        RunBoth(childFirst, QStringLiteral("theme"), QStringLiteral("comet address"));
        EXPECT_EQ(settings.Value("Preferences/Theme"), QStringLiteral("0")) << "child first: " << childFirst;
        EXPECT_EQ(settings.Value("Download/CometsUrl"), kCometAddress) << "child first: " << childFirst;
    }
}

// One instance turns the Milky Way on and saves the settings now; the
// other, started before, turns the constellation boundaries on and saves
// now. Both are shown at the next start, whichever saved first.
TEST(SharedSettings, DisplaySettingsSavedNowInTwoInstancesAreBothKept)
{
    for (const bool childFirst : {true, false}) {
        CNewSettingsFile settings;
        RunBoth(childFirst, QStringLiteral("milky way"), QStringLiteral("boundaries"));
        EXPECT_EQ(settings.Value("Milky Way/MilkyWay"), QStringLiteral("1")) << "child first: " << childFirst;
        EXPECT_EQ(settings.Value("Constellations/Boundaries"), QStringLiteral("1")) << "child first: " << childFirst;

        CMessageRecorder messages;
        ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
        EXPECT_TRUE(App()->Document()->m_showMilkyWay);
        EXPECT_TRUE(App()->Document()->m_constelsBoundaries);
        App()->MainFrame()->close();
    }
}

// Runs `check` after each of the four ways two instances can take turns:
// either process making `changes` (the other leaving everything as it was,
// `unchanged`), and either of the two quitting first.
void RunEveryOrder(const QString& changes, const QString& unchanged,
                   const std::function<void(CNewSettingsFile& settings)>& plant,
                   const std::function<void(CNewSettingsFile& settings, const std::string& order)>& check)
{
    for (const bool childFirst : {true, false}) {
        for (const bool changerFirst : {true, false}) {
            CNewSettingsFile settings;
            plant(settings);
            RunBoth(childFirst, changerFirst ? changes : unchanged, changerFirst ? unchanged : changes);
            std::string order = changerFirst ? "the instance that changed things" : "the instance that changed nothing";
            order += " quit first, and it was ";
            order += childFirst ? "the child process" : "the test's own process";
            check(settings, order);
        }
    }
}

// One instance opens a map and finds Vega through the Search menu; the
// other, started before, changes neither list. Both lists are the first
// one's, whichever quits first: the history stored has an entry too long to
// read, so the other instance's history (read without it) stood in other
// places than the stored one, and writing it back would put Sirius over Vega.
TEST(SharedSettings, ListsChangedInOneInstanceAreKeptWhenTheOtherLeftItsOwn)
{
    RunEveryOrder(
        QStringLiteral("open orion+search vega"), QStringLiteral("nothing"),
        [](CNewSettingsFile& settings) {
            settings.Plant("Search/String0", QString(CSearchHistory::kMaxTextLength + 1, u'x'));
            settings.Plant("Search/String1", QStringLiteral("Sirius"));
        },
        [](CNewSettingsFile&, const std::string& order) {
            CRecentFileList recent;
            recent.Load();
            EXPECT_EQ(recent.Paths(), QStringList({kOrionMap})) << order;
            CSearchHistory history;
            history.Load();
            EXPECT_EQ(history.Entries(), QStringList({"Vega", "Sirius"})) << order;
        });
}

// Both instances open maps: the recent-file list of the one that opened its
// map last is the next start's, whole, not a mix of the two.
TEST(SharedSettings, TheRecentFilesOfTheLastInstanceToOpenAMapWin)
{
    for (const bool childFirst : {true, false}) {
        CNewSettingsFile settings;
        RunBoth(childFirst, QStringLiteral("open orion+open jupiter"), QStringLiteral("open moon"));
        CRecentFileList recent;
        recent.Load();
        EXPECT_EQ(recent.Paths(), QStringList({kMoonMap})) << "child first: " << childFirst;
    }
}

// One instance moves its main window, turns the Lines toolbar off and ticks
// the orrery's axes; the other, started before, opened its orrery at once,
// and leaves it and its main window as they were until it quits. The next
// start has the first one's window, bars and axes, whichever quits first:
// on a first run, where both started on the built-in placement and bars,
// and after an earlier run that left a placement and bars of its own.
TEST(SharedSettings, WindowsLeftAsTheyWereDoNotUndoTheOtherInstancesChanges)
{
    const auto earlierRun = [](CNewSettingsFile&) {
        CMessageRecorder messages;
        ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
        CMainFrame& frame = *App()->MainFrame();
        frame.setGeometry(MovedWindowPlace().adjusted(10, 10, -5, -5));
        ASSERT_TRUE(frame.Commands().Execute(CMainFrame::BarObjects));
        ASSERT_TRUE(frame.Commands().Execute(kAppExit));
    };
    for (const bool firstRun : {true, false}) {
        RunEveryOrder(
            QStringLiteral("window+orrery axes"), QStringLiteral("orrery left as it was"),
            [&](CNewSettingsFile& settings) {
                if (!firstRun)
                    earlierRun(settings);
            },
            [&](CNewSettingsFile& settings, const std::string& order) {
                const std::string run = order + (firstRun ? ", on a first run" : ", after an earlier run");
                EXPECT_EQ(settings.Value("Orrery/Axes"), QStringLiteral("1")) << run;
                EXPECT_EQ(settings.Value("Orrery/Left"), QString::number(MovedOrreryPlace().x())) << run;
                EXPECT_EQ(settings.Value("Orrery/Top"), QString::number(MovedOrreryPlace().y())) << run;
                CMessageRecorder messages;
                ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
                CMainFrame& frame = *App()->MainFrame();
                EXPECT_EQ(frame.geometry(), MovedWindowPlace()) << run;
                EXPECT_FALSE(frame.ToolBar(CMainFrame::BarLines)->isVisible()) << run;
                EXPECT_TRUE(frame.ToolBar(CMainFrame::BarMap)->isVisible()) << run;
                EXPECT_EQ(frame.ToolBar(CMainFrame::BarObjects)->isVisible(), firstRun) << run;
                frame.close();
            });
    }
}
