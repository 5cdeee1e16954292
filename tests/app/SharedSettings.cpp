// Two instances of the program at once on one settings file, each a real
// process started as the user starts it: this test program run again for
// SecondInstance.DoesItsPartWhenToldTo, which starts the application, says
// so, waits for its turn, makes its one change through the menus and quits.
// The settings file is new, as on a first run: every value the two read was
// missing, each took its built-in value, and each must write only what it
// changed itself.

#include "CommandTable.h"
#include "DownloadCatsDlg.h"
#include "MainFrame.h"
#include "ModalDialogs.h"
#include "OrbeluneApp.h"
#include "OrbeluneDoc.h"
#include "RegistryKey.h"
#include "TestSupport.h"
#include "UrlDlg.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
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

const QString kCometAddress = QStringLiteral("https://comets.example.org/elements.txt");

COrbeluneApp* App()
{
    return qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
}

// The changes, each as the user makes it.
void MakeChange(const QString& change)
{
    CCommandTable& commands = App()->MainFrame()->Commands();
    if (change == QLatin1String("theme")) {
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
