// File > Save, Save as and Send by e-mail, Map > Description and Information,
// and the path entries of the context menu, through the real main window.

#include "AppTestSupport.h"
#include "ChartFile.h"
#include "FileCommands.h"
#include "MapDescriptionDlg.h"
#include "MapInformationDlg.h"
#include "OrbeluneApp.h"
#include "OrbeluneView.h"
#include "PathDlg.h"
#include "ProgramFolder.h"
#include "RegistryKey.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "DialogFields.h"
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>

namespace {

constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kFileSendMail = 57612;
constexpr int kMapDescription = 32791;
constexpr int kMapInformation = 32792;
constexpr int kContextAddPath = 32984;
constexpr int kContextEditPath = 32985;
constexpr int kContextDeletePath = 32986;
constexpr int kContextPathPositionTime = 32987;
// How long a test waits for something the event loop brings, at most.
constexpr int kPatienceMs = 10000;

const QString kSampleFolder = QStringLiteral(ORBELUNE_SOURCE_DIR "/Sample Maps/");

COrbeluneApp* App()
{
    return qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
}

// Answers Save as with prepared paths, counting the questions and keeping
// the path each suggested.
class CSavePrompt {
public:
    CSavePrompt()
    {
        m_previous = SetSavePathPrompt([this](QWidget*, const QString& suggested) {
            m_suggested.append(suggested);
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
    }
    ~CSavePrompt() { SetSavePathPrompt(std::move(m_previous)); }

    void Answer(const QString& path) { m_answers.append(path); }
    const QStringList& Suggested() const { return m_suggested; }

private:
    QStringList m_answers;
    QStringList m_suggested;
    SavePathPrompt m_previous;
};

// The program started afresh, on a new chart.
class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        ASSERT_TRUE(m_files.isValid());
        ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
        // The new chart's first paint is over: it takes down the flag that
        // would show a description.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Doc().m_mapDescPending; }, kPatienceMs));
    }
    void TearDown() override
    {
        if (App()->MainFrame() != nullptr)
            App()->MainFrame()->close();
    }

    CMainFrame& Frame() { return *App()->MainFrame(); }
    COrbeluneDoc& Doc() { return *App()->Document(); }
    CCommandTable& Commands() { return Frame().Commands(); }
    QString Temp(const QString& name) const { return m_files.filePath(name); }

    QTemporaryDir m_files;
};

bool Near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

// Two charts as read from their files hold the same values: texts and whole
// numbers exactly, angles and dates to 1e-9 (the chart view derives one
// centre from the other on the way).
void ExpectSameChart(const SChartFile& a, const SChartFile& b)
{
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        EXPECT_EQ(a.values[i].present, b.values[i].present) << "field " << i;
        EXPECT_EQ(a.values[i].integer, b.values[i].integer) << "field " << i;
        EXPECT_EQ(a.values[i].text, b.values[i].text) << "field " << i;
        EXPECT_PRED2(Near, a.values[i].number, b.values[i].number) << "field " << i;
    }
    EXPECT_EQ(a.place.name, b.place.name);
    EXPECT_PRED2(Near, a.place.longitude, b.place.longitude);
    EXPECT_PRED2(Near, a.place.latitude, b.place.latitude);
    EXPECT_EQ(a.place.timeZone, b.place.timeZone);
    EXPECT_EQ(a.place.elevation, b.place.elevation);
    EXPECT_PRED2(Near, a.julianDate.number, b.julianDate.number);
    EXPECT_EQ(a.paths, b.paths);
}

SChartFile ReadChart(const QString& path)
{
    SChartFile chart;
    EXPECT_TRUE(ReadChartFile(path, chart)) << path.toStdString();
    return chart;
}

// Waits for a modal dialog of the given class, hands it to `answer` and says
// whether one came. The dialog is looked for while the event loop runs, so
// the test also sees a dialog that something queued opens.
template <class Dialog>
bool AnswerDialogWhenShown(const std::function<void(Dialog&)>& answer)
{
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()); dialog && !answered) {
            answered = true;
            answer(*dialog);
        }
    });
    poll.start(10);
    return QTest::qWaitFor([&] { return answered; }, kPatienceMs);
}

} // namespace

TEST_F(FileCommandsTest, SaveAndSaveAsThroughTheWindowsActions)
{
    CSavePrompt prompt;
    const QString first = Temp(QStringLiteral("First chart.orbelunemap"));
    Doc().m_mapDesc = QStringLiteral("First");

    // A new chart has no file: Save asks, suggesting "Map" in the user's folder.
    prompt.Answer(first);
    Commands().Action(kFileSave)->trigger();
    ASSERT_EQ(prompt.Suggested(), QStringList({GetUserFolder() + QStringLiteral("Map.orbelunemap")}));
    EXPECT_EQ(Doc().m_pathName, first);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("First chart - Orbelune 5"));
    EXPECT_EQ(App()->RecentFiles().Path(0), first);
    EXPECT_EQ(ReadChart(first).Field(&COrbeluneDoc::m_mapDesc)->text, QStringLiteral("First"));

    // Save again writes the same file without asking.
    Doc().m_mapDesc = QStringLiteral("Second");
    Commands().Action(kFileSave)->trigger();
    EXPECT_EQ(prompt.Suggested().size(), 1);
    EXPECT_EQ(ReadChart(first).Field(&COrbeluneDoc::m_mapDesc)->text, QStringLiteral("Second"));

    // Save as always asks, starting at the chart's file; cancelled, nothing changes.
    Commands().Action(kFileSaveAs)->trigger();
    ASSERT_EQ(prompt.Suggested().size(), 2);
    EXPECT_EQ(prompt.Suggested().last(), first);
    EXPECT_EQ(Doc().m_pathName, first);

    // A file that cannot be written says why and leaves the chart's name.
    {
        CMessageRecorder messages;
        prompt.Answer(Temp(QStringLiteral("no such folder/x.orbelunemap")));
        Commands().Action(kFileSaveAs)->trigger();
        ASSERT_EQ(messages.Ids().size(), 1u);
        EXPECT_GE(messages.Ids().front(), 16388);
        EXPECT_LE(messages.Ids().front(), 16390);
    }
    EXPECT_EQ(Doc().m_pathName, first);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("First chart - Orbelune 5"));

    // Save as under a new name: the window and the recent maps follow.
    const QString second = Temp(QStringLiteral("Second.orbelunemap"));
    prompt.Answer(second);
    Commands().Action(kFileSaveAs)->trigger();
    EXPECT_EQ(Doc().m_pathName, second);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Second - Orbelune 5"));
    EXPECT_EQ(App()->RecentFiles().Paths().mid(0, 2), QStringList({second, first}));
    EXPECT_TRUE(QFileInfo::exists(second));
}

TEST_F(FileCommandsTest, ASampleMapOpenedAndSavedReadsBackTheSame)
{
    // This test is about the file; the description is another's.
    Doc().m_prefsShowMapDesc = 0;
    for (const QString& name : {QStringLiteral("Jupiter 2025-2026"), QStringLiteral("The Moon in March 2026"),
                               QStringLiteral("Orion in Winter")}) {
        const QString sample = kSampleFolder + name + QStringLiteral(".orbelunemap");
        ASSERT_TRUE(App()->OpenDocumentFile(sample));
        CSavePrompt prompt;
        const QString copy = Temp(name + QStringLiteral(" copy.orbelunemap"));
        prompt.Answer(copy);
        Commands().Execute(kFileSaveAs);
        ASSERT_TRUE(QFileInfo::exists(copy)) << name.toStdString();
        ExpectSameChart(ReadChart(copy), ReadChart(sample));
        EXPECT_EQ(Frame().windowTitle(), name + QStringLiteral(" copy - Orbelune 5"));

        // And the copy opens as the sample did.
        ASSERT_TRUE(App()->OpenDocumentFile(copy));
        EXPECT_FALSE(Doc().m_mapDesc.isEmpty());
    }
}

TEST_F(FileCommandsTest, TheDescriptionIsShownOnceAfterOpeningAChart)
{
    COrbeluneView& view = *Frame().GetActiveView();
    const QString orion = kSampleFolder + QStringLiteral("Orion in Winter.orbelunemap");
    ASSERT_EQ(Doc().m_prefsShowMapDesc, 1);
    ASSERT_TRUE(App()->OpenDocumentFile(orion));
    EXPECT_TRUE(Doc().m_mapDescPending);

    // After the chart's paint, not in it.
    QString shown;
    bool painting = true;
    ASSERT_TRUE(AnswerDialogWhenShown<CMapDescDlg>([&](CMapDescDlg& dialog) {
        shown = dialog.DescriptionEdit()->toPlainText();
        painting = view.paintingActive();
        dialog.reject();
    }));
    EXPECT_EQ(shown, Doc().m_mapDesc);
    EXPECT_FALSE(painting);
    EXPECT_FALSE(Doc().m_mapDescPending);

    // Once: further paints show nothing.
    view.RequestRender();
    view.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A new chart has no description: its paint only takes the flag down.
    Commands().Execute(57600);
    EXPECT_TRUE(Doc().m_mapDescPending);
    view.repaint();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Doc().m_mapDescPending);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With the preference off, opening shows nothing.
    Doc().m_prefsShowMapDesc = 0;
    ASSERT_TRUE(App()->OpenDocumentFile(orion));
    view.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Doc().m_mapDescPending);
}

TEST_F(FileCommandsTest, DescriptionAndInformationCommands)
{
    // Ctrl+D edits the description.
    Doc().m_mapDesc = QStringLiteral("Before");
    ASSERT_EQ(Commands().Shortcuts(kMapDescription).value(0), QKeySequence(QStringLiteral("Ctrl+D")));
    AnswerNextDialog([](QDialog* dialog) {
        auto* description = qobject_cast<CMapDescDlg*>(dialog);
        ASSERT_NE(description, nullptr);
        description->DescriptionEdit()->setPlainText(QStringLiteral("After"));
        description->accept();
    });
    EXPECT_TRUE(Commands().Execute(kMapDescription));
    EXPECT_EQ(Doc().m_mapDesc, QStringLiteral("After"));

    // F4 shows the chart as last rendered, and Copy puts its report on the
    // clipboard with the dialog still open.
    COrbeluneView& view = *Frame().GetActiveView();
    view.repaint();
    const SMapInfoTexts expected = MapInformationTexts(Doc(), MapCentreOf(view));
    EXPECT_EQ(expected[0], QString::fromStdString(Doc().m_location.m_name));
    ASSERT_EQ(Commands().Shortcuts(kMapInformation).value(0), QKeySequence(Qt::Key_F4));
    std::vector<QString> shown;
    bool openAfterCopy = false;
    AnswerNextDialog([&](QDialog* dialog) {
        auto* information = qobject_cast<CMapInfoDlg*>(dialog);
        ASSERT_NE(information, nullptr);
        for (int line = 0; line < kMapInfoLineCount; ++line)
            shown.push_back(information->Text(line));
        QTest::mouseClick(information->findChild<QPushButton*>(QStringLiteral("control4234")), Qt::LeftButton);
        openAfterCopy = information->isVisible();
        information->accept();
    });
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(Commands().Execute(kMapInformation));
    EXPECT_EQ(shown, std::vector<QString>(expected.begin(), expected.end()));
    EXPECT_TRUE(openAfterCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), MapInformationReport(expected));
}

TEST_F(FileCommandsTest, PathEntriesOfTheContextMenu)
{
    COrbeluneView& view = *Frame().GetActiveView();
    // Nothing under the last right click: no path entry applies.
    view.Target().m_clickObject = {};
    view.Target().m_clickPathTime = 0.0;
    for (const int id : {kContextAddPath, kContextEditPath, kContextDeletePath, kContextPathPositionTime})
        EXPECT_FALSE(Commands().State(id).enabled) << id;

    // Mars: Add path, with the dialog's defaults.
    view.Target().m_clickObject = {ObjectSolarSystem, 4};
    EXPECT_TRUE(Commands().State(kContextAddPath).enabled);
    EXPECT_FALSE(Commands().State(kContextEditPath).enabled);
    QString caption;
    AnswerNextDialog([&](QDialog* dialog) {
        caption = dialog->windowTitle();
        dialog->accept();
    });
    EXPECT_TRUE(Commands().Execute(kContextAddPath));
    EXPECT_EQ(caption, QStringLiteral("Add Path"));
    ASSERT_EQ(Doc().m_paths.size(), 1u);
    EXPECT_EQ(Doc().m_paths.front()->numPositions, 31);
    EXPECT_FALSE(Commands().State(kContextAddPath).enabled);
    EXPECT_TRUE(Commands().State(kContextEditPath).enabled);
    EXPECT_TRUE(Commands().State(kContextDeletePath).enabled);

    // Edit path, on a position of the path.
    view.Target().m_clickPathTime = Doc().m_paths.front()->posJd[12];
    AnswerNextDialog([&](QDialog* dialog) {
        caption = dialog->windowTitle();
        qobject_cast<CPathDlg*>(dialog)->NumberField(0)->SetValue(40);
        dialog->accept();
    });
    EXPECT_TRUE(Commands().Execute(kContextEditPath));
    EXPECT_EQ(caption, QStringLiteral("Edit Path"));
    ASSERT_EQ(Doc().m_paths.size(), 1u);
    EXPECT_EQ(Doc().m_paths.front()->numPositions, 40);

    // Path position time, then Delete path.
    const double jd = view.Target().m_clickPathTime;
    EXPECT_TRUE(Commands().Execute(kContextPathPositionTime));
    EXPECT_EQ(Doc().m_jd, jd);
    EXPECT_TRUE(Commands().Execute(kContextDeletePath));
    EXPECT_TRUE(Doc().m_paths.empty());
    EXPECT_FALSE(Commands().State(kContextDeletePath).enabled);
}

// File > Open starts in the user's folder, where Save as starts, and once a
// map was opened in that map's folder.
TEST_F(FileCommandsTest, OpenStartsInTheUsersFolderThenInTheLastMapsFolder)
{
    auto openFolder = [this] {
        QString folder;
        AnswerNextDialog([&folder](QDialog* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                folder = files->directory().absolutePath();
            dialog->reject();
        });
        EXPECT_TRUE(Commands().Execute(kFileOpen));
        return folder;
    };
    EXPECT_EQ(openFolder(), QDir(GetUserFolder()).absolutePath());
    Doc().m_prefsShowMapDesc = 0;
    ASSERT_TRUE(App()->OpenDocumentFile(kSampleFolder + QStringLiteral("Orion in Winter.orbelunemap")));
    EXPECT_EQ(openFolder(), QDir(kSampleFolder).absolutePath());
    // A folder that is gone: the user's folder again.
    App()->RecentFiles().Add(Temp(QStringLiteral("gone/Map.orbelunemap")));
    EXPECT_EQ(openFolder(), QDir(GetUserFolder()).absolutePath());
}

// Typing 24 hours into Add path: OK names the range and the dialog stays on
// the hours; the corrected interval is the path's.
TEST_F(FileCommandsTest, AddPathRefusesTwentyFourHours)
{
    Frame().GetActiveView()->Target().m_clickObject = {ObjectSolarSystem, 4};
    CMessageRecorder messages;
    std::vector<int> refused;
    bool stayedOpen = false;
    bool onTheHours = false;
    AnswerNextDialog([&](QDialog* dialog) {
        auto* path = qobject_cast<CPathDlg*>(dialog);
        ASSERT_NE(path, nullptr);
        CSpinEdit* hours = path->NumberField(2);
        hours->setFocus();
        hours->Edit()->selectAll();
        QTest::keyClicks(hours->Edit(), QStringLiteral("24"));
        QTest::keyClick(path, Qt::Key_Return);
        refused = messages.Ids();
        stayedOpen = path->isVisible();
        onTheHours = path->focusWidget() == hours && hours->Edit()->selectedText() == QStringLiteral("24");
        QTest::keyClicks(hours->Edit(), QStringLiteral("2"));
        QTest::keyClick(path, Qt::Key_Return);
    });
    EXPECT_TRUE(Commands().Execute(kContextAddPath));
    EXPECT_EQ(refused, std::vector<int>{61714});
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("Enter an integer between 0 and 23."));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(onTheHours);
    ASSERT_EQ(Doc().m_paths.size(), 1u);
    EXPECT_EQ(Doc().m_paths.front()->intervalDays, 1);
    EXPECT_EQ(Doc().m_paths.front()->intervalHours, 2);
    EXPECT_NEAR(Doc().m_paths.front()->posJd[1] - Doc().m_paths.front()->posJd[0], 1.0 + 2.0 / 24.0, 1e-6);
}

// Send by e-mail hands a copy of the chart to xdg-email; without xdg-email the
// item is not in the menu at all.
TEST(FileSendMail, HandsATemporaryCopyToTheMailProgram)
{
    ResetStore();
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString arguments = bin.filePath(QStringLiteral("arguments.txt"));
    {
        // Records its arguments, one a line, written whole before it is seen.
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "dir=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$@\" > \"$dir/arguments.tmp\" && mv \"$dir/arguments.tmp\" \"$dir/arguments.txt\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    COrbeluneApp* app = App();
    ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")}));
    app->Document()->m_prefsShowMapDesc = 0;
    const QString orion = kSampleFolder + QStringLiteral("Orion in Winter.orbelunemap");
    ASSERT_TRUE(app->OpenDocumentFile(orion));
    app->Document()->m_mapDesc = QStringLiteral("Changed since it was saved");
    CCommandTable& commands = app->MainFrame()->Commands();
    commands.Update(kFileSendMail);
    EXPECT_TRUE(commands.Action(kFileSendMail)->isVisible());

    EXPECT_TRUE(commands.Execute(kFileSendMail));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(arguments); }, kPatienceMs));
    QFile recorded(arguments);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QStringList given = QString::fromLocal8Bit(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0], QStringLiteral("--attach"));
    // The chart as it is now, under its own name, apart from its file; the
    // chart's own file and name are untouched.
    const QFileInfo attached(given[1]);
    EXPECT_EQ(attached.fileName(), QStringLiteral("Orion in Winter.orbelunemap"));
    EXPECT_NE(attached.absolutePath(), QFileInfo(orion).absolutePath());
    EXPECT_EQ(ReadChart(attached.filePath()).Field(&COrbeluneDoc::m_mapDesc)->text,
              QStringLiteral("Changed since it was saved"));
    EXPECT_EQ(app->Document()->m_pathName, orion);
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Orion in Winter - Orbelune 5"));
    QDir(attached.absolutePath()).removeRecursively();
    app->MainFrame()->close();

    // No xdg-email: no item.
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")}));
    qputenv("PATH", path);
    app->MainFrame()->Commands().Update(kFileSendMail);
    EXPECT_FALSE(app->MainFrame()->Commands().Action(kFileSendMail)->isVisible());
    EXPECT_FALSE(app->MainFrame()->Commands().Execute(kFileSendMail));
    app->MainFrame()->close();
}

// The copies Send by e-mail leaves in the temporary folder stay a day, for a
// mail program that reads its attachment only when the message is sent, and
// then go: at the next start, or with the next mail. Only this user's
// "orbelune-mail-" folders are touched, never a link or anything else. The
// test runs on a temporary folder of its own, at a time of its own.
TEST(FileSendMail, CopiesOlderThanADayGoAtTheStartAndWithTheNextMail)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    ASSERT_EQ(QDir::tempPath(), QDir(temp.path()).absolutePath());
    const QDateTime now(QDate(2030, 1, 10), QTime(12, 0), Qt::UTC);
    const CUniversalClockOverride clock(now);

    const QDir folder(temp.path());
    const auto makeCopy = [&](const QString& name, qint64 ageSeconds) {
        EXPECT_TRUE(folder.mkpath(name + QStringLiteral("/Orion.orbelunemap")));
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const timespec when { static_cast<time_t>(now.addSecs(-ageSeconds).toSecsSinceEpoch()), 0 };
        const timespec times[2] = { when, when };
        EXPECT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    };
    const struct {
        const char* name;
        qint64 ageSeconds;
        bool removed;
    } copies[] = {
        { "orbelune-mail-aB3xQz", 2 * 24 * 3600, true },  // two days old
        { "orbelune-mail-Qq0001", 24 * 3600 + 60, true },  // just over a day
        { "orbelune-mail-Qq0002", 23 * 3600, false },      // a mail perhaps not sent yet
        { "orbelune-mail-longer-name", 30 * 24 * 3600, false },
        { "other-program-XXXXXX", 30 * 24 * 3600, false },
    };
    const auto plant = [&] {
        for (const auto& copy : copies)
            makeCopy(QString::fromLatin1(copy.name), copy.ageSeconds);
        // A link in the pattern's shape, to a folder that must survive.
        const QString target = folder.filePath(QStringLiteral("keep"));
        EXPECT_TRUE(folder.mkpath(target));
        QFile::link(target, folder.filePath(QStringLiteral("orbelune-mail-link00")));
    };
    const auto expectRemoved = [&](const char* when) {
        for (const auto& copy : copies)
            EXPECT_EQ(folder.exists(QString::fromLatin1(copy.name)), !copy.removed) << when << ": " << copy.name;
        EXPECT_TRUE(folder.exists(QStringLiteral("keep"))) << when;
    };

    // At the start.
    plant();
    COrbeluneApp* app = App();
    ASSERT_TRUE(app->InitInstance({ QStringLiteral("orbelune") }));
    expectRemoved("at the start");

    // With the next mail, in a run that has gone on for days.
    plant();
    QTemporaryDir bin;
    {
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    EXPECT_TRUE(SendMapByEmail(*app->Document()));
    qputenv("PATH", path);
    expectRemoved("with the next mail");
    const QStringList fresh = folder.entryList({ QStringLiteral("orbelune-mail-??????") }, QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(fresh.size(), 3) << "the young copy, the link and the new mail's copy";
    app->MainFrame()->close();

    if (previousTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemp);
}
