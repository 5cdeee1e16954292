// The settings sheets, preferences and help reached through the main window's
// menus, as the user reaches them.

#include "AppTestSupport.h"
#include "ControlDlg.h"
#include "FixedPropertyPage.h"
#include "FixedPropertySheet.h"
#include "HelpWindow.h"
#include "OrbeluneView.h"
#include "Readouts.h"
#include "RegistryKey.h"
#include "SaveFile.h"
#include "SettingsSheets.h"
#include "ViewTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

class SettingsMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        ForgetSheetPages();
        f = std::make_unique<SFrameFixture>();
        frame = f->frame.get();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    void TearDown() override { f.reset(); }

    // Lets the window paint, so that a requested render happens.
    void LetItPaint()
    {
        frame->GetActiveView()->repaint();
        QApplication::processEvents();
    }

    std::unique_ptr<SFrameFixture> f;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(SettingsMenusTest, ObjectsStarsOpensTheStarsSheetAndOkChangesTheChart)
{
    QAction* stars = FindItem(FindMenu(*frame, {"Objects"}), QStringLiteral("Stars"));
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(f->doc.m_showStars);
    QString caption;
    AnswerNextDialog([&caption](QDialog* dialog) {
        auto* sheet = qobject_cast<CFixedPropertySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        caption = sheet->windowTitle();
        static_cast<QAbstractButton*>(sheet->Page(0)->Control(4774))->click();
        sheet->OkButton()->click();
    });
    COrbeluneView* view = frame->GetActiveView();
    ClearRenderRequest(*view);
    stars->trigger();
    EXPECT_EQ(caption, QStringLiteral("Stars"));
    EXPECT_FALSE(f->doc.m_showStars);
    EXPECT_TRUE(view->NeedsRender());
}

TEST_F(SettingsMenusTest, TheTwentyFourHourClockShowsAtOnceInTheControlPanel)
{
    f->doc.m_prefsTimeFormat = 0;
    f->doc.SetLocalTime(CDateTime {CDateTime::kLocal, 2024, 3, 10, 22, 30, 0});
    frame->GetActiveView()->RequestRender();
    LetItPaint();
    QToolButton* dateTime = frame->ControlPanel()->Button(ReadoutDateTime);
    ASSERT_NE(dateTime, nullptr);
    EXPECT_TRUE(dateTime->text().contains(QStringLiteral("10:30"))) << dateTime->text().toStdString();

    QAction* preferences = FindItem(FindMenu(*frame, {"Preferences"}), QStringLiteral("Preferences"));
    ASSERT_NE(preferences, nullptr);
    AnswerNextDialog([](QDialog* dialog) {
        auto* sheet = qobject_cast<CFixedPropertySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        static_cast<QAbstractButton*>(sheet->Page(1)->Control(4802))->click();
        sheet->OkButton()->click();
    });
    preferences->trigger();
    EXPECT_EQ(f->doc.m_prefsTimeFormat, 1);
    LetItPaint();
    EXPECT_TRUE(dateTime->text().contains(QStringLiteral("22:30"))) << dateTime->text().toStdString();
}

TEST_F(SettingsMenusTest, SaveOnExitIsTickedWhileSet)
{
    QAction* saveOnExit = FindItem(FindMenu(*frame, {"Preferences"}), QStringLiteral("Save settings on exit"));
    ASSERT_NE(saveOnExit, nullptr);
    const int before = f->doc.m_prefsSaveOnExit;
    saveOnExit->trigger();
    EXPECT_NE(f->doc.m_prefsSaveOnExit, before);
    frame->Commands().Update(32877);
    EXPECT_EQ(saveOnExit->isChecked(), f->doc.m_prefsSaveOnExit != 0);
    saveOnExit->trigger();
    EXPECT_EQ(f->doc.m_prefsSaveOnExit, before);
}

TEST_F(SettingsMenusTest, EveryPreferencesAndHelpCommandAnswers)
{
    for (const int id : {32789, 32847, 32848, 32849, 32850, 32851, 32852, 32853, 32854, 32855, 32856, 32857, 32858,
                         32859, 32870, 32877, 32878, 32879, 32880, 32881, 32883, 32884, 32885, 32886, 32887, 57667})
        EXPECT_TRUE(frame->Commands().State(id).enabled) << id;
}

TEST_F(SettingsMenusTest, TheGlossaryOpensInTheHelpWindow)
{
    QAction* glossary = FindItem(FindMenu(*frame, {"Help"}), QStringLiteral("Glossary of astronomical terms"));
    ASSERT_NE(glossary, nullptr);
    glossary->trigger();
    auto* help = frame->findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Browser()->source(), HelpTopicUrl(HelpTopic::kGlossary));
    help->close();
}

// Preferences > Save settings now, when the settings cannot be written (no
// permission, or a folder standing where the file goes): each time the user
// asks, the failure is said again, with the file's path, and nothing is
// written. (The program's own writes, at close, say a failure once.)
TEST_F(SettingsMenusTest, EveryFailedSaveSettingsNowIsSaid)
{
    QAction* saveNow = FindItem(FindMenu(*frame, {"Preferences"}), QStringLiteral("Save settings now"));
    ASSERT_NE(saveNow, nullptr);
    const struct {
        const char* what;
        int message;
        std::function<void()> block;
        std::function<void()> unblock;
    } cases[] = {
        {"no permission to write", 16389,
         [] {
             SetDeviceWriter([](QIODevice&, const QByteArray&) {
                 errno = EACCES;
                 return qint64(-1);
             });
         },
         [] { SetDeviceWriter({}); }},
        {"a folder in place of the file", 16397, [] { QDir().mkpath(SettingsFile()); },
         [] { QDir().rmdir(SettingsFile()); }},
    };
    for (const auto& c : cases) {
        ResetStore();
        c.block();
        struct SUndo {
            const std::function<void()>& undo;
            ~SUndo() { undo(); }
        } const unblock {c.unblock};
        // A change to save: the Milky Way shown.
        ASSERT_TRUE(frame->Commands().Execute(32909));
        CMessageRecorder messages;
        for (int click = 1; click <= 3; ++click) {
            saveNow->trigger();
            ASSERT_EQ(messages.Ids(), std::vector<int>(click, c.message)) << c.what << ", click " << click;
            EXPECT_TRUE(messages.Messages().back().text.contains(QDir::toNativeSeparators(SettingsFile()))) << c.what;
        }
        EXPECT_FALSE(QFileInfo(SettingsFile()).isFile()) << c.what;
        ASSERT_TRUE(frame->Commands().Execute(32909));
    }
}
