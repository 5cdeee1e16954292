// The Customize dialog, the about box and the night-vision notice.

#include "AboutDlg.h"
#include "AppTestSupport.h"
#include "CustomizeDlg.h"
#include "NightVisionDlg.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(Customize, ListsTheCategoriesOfTheMenus)
{
    ResetStore();
    SFrameFixture f;
    const auto categories = CCustomizeDlg::Categories(f.frame->Commands());
    QStringList titles;
    for (const auto& category : categories)
        titles << category.title;
    EXPECT_EQ(titles, QStringList({"File", "View", "Map", "Objects", "Search", "Location", "Time", "Animation",
                                   "Data", "Catalogs", "Preferences", "Help", "Search", "Time", "Objects",
                                   "Scroll", "All Commands"}));
    // The move commands of the control panel are among the further groups.
    const auto& time = categories[13];
    EXPECT_NE(std::find(time.commands.begin(), time.commands.end(), 4881), time.commands.end());
}

TEST(Customize, ShowsAndHidesBarsAndGivesKeysRefusingOnesInUse)
{
    ResetStore();
    SFrameFixture f;
    CMainFrame& frame = *f.frame;
    {
        CCustomizeDlg dialog(frame.Commands(), {CMainFrame::BarStandard, CMainFrame::BarLines}, &frame);

        // Unticking a bar hides it.
        QListWidgetItem* lines = dialog.BarList()->item(1);
        ASSERT_EQ(lines->text(), QStringLiteral("Lines"));
        EXPECT_EQ(lines->checkState(), Qt::Checked);
        lines->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(frame.ToolBar(CMainFrame::BarLines)->isVisible());

        // Ctrl+F belongs to Field of view: refused for Magnitude limit, with a message.
        dialog.SelectCommand(32773);
        ASSERT_EQ(dialog.SelectedCommand(), 32773);
        dialog.NewKey()->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_F));
        {
            CMessageRecorder messages;
            EXPECT_FALSE(dialog.AssignKey());
            ASSERT_EQ(messages.Ids(), std::vector<int>({16448}));
            EXPECT_TRUE(messages.Messages()[0].text.contains(QStringLiteral("Field of view")));
        }
        EXPECT_EQ(frame.Commands().ShortcutOwner(QKeySequence(Qt::CTRL | Qt::Key_F)), 32770);

        // A free key is given, shown in the list and kept for the next start.
        dialog.NewKey()->setKeySequence(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
        EXPECT_TRUE(dialog.AssignKey());
        EXPECT_EQ(dialog.KeyList()->count(), 2);
        EXPECT_TRUE(frame.Commands().Shortcuts(32773).contains(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M)));
    }
    f.Restart();
    EXPECT_EQ(f.frame->Commands().ShortcutOwner(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M)), 32773);

    // Reset all: the built-in keys again, also at the next start.
    {
        CCustomizeDlg again(f.frame->Commands(), {}, f.frame.get());
        again.ResetAllKeys();
    }
    EXPECT_EQ(f.frame->Commands().ShortcutOwner(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M)), 0);
    f.Restart();
    EXPECT_EQ(f.frame->Commands().ShortcutOwner(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M)), 0);
    EXPECT_EQ(f.frame->Commands().ShortcutOwner(QKeySequence(Qt::CTRL | Qt::Key_M)), 32773);
}

// The keypad's plus and minus are listed as the menus show them, a stored
// keypad key reads back, and the list's entry still removes its key.
TEST(Customize, ListsTheKeypadsKeysAsTheMenusShowThem)
{
    ResetStore();
    SFrameFixture f;
    CCommandTable& commands = f.frame->Commands();
    ASSERT_TRUE(commands.AddShortcut(32771, QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk)));
    commands.SaveShortcuts();
    f.Restart();
    CCustomizeDlg dialog(f.frame->Commands(), {}, f.frame.get());
    struct SCase {
        int command;
        QStringList shown;
    };
    for (const SCase& c : {SCase {32771, {"Num +", "Num *"}}, SCase {32772, {"Num -"}},
                           SCase {32842, {"Return", "Num+Enter"}}}) {
        dialog.SelectCommand(c.command);
        QStringList shown;
        for (int row = 0; row < dialog.KeyList()->count(); ++row)
            shown << dialog.KeyList()->item(row)->text();
        EXPECT_EQ(shown, c.shown) << c.command;
    }
    dialog.SelectCommand(32772);
    dialog.KeyList()->setCurrentRow(0);
    dialog.RemoveSelectedKey();
    EXPECT_TRUE(f.frame->Commands().Shortcuts(32772).isEmpty());
}

TEST(AboutBox, DrawsItsBannerForTheScreenAndForNightVision)
{
    const auto countPixels = [](const QImage& image, auto predicate) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += predicate(QColor(image.pixel(x, y)));
        return count;
    };
    CAboutDlg day(false);
    EXPECT_EQ(QColor(day.Banner().pixel(0, 0)), QColor(Qt::white));
    EXPECT_GT(countPixels(day.Banner(), [](const QColor& c) { return c == QColor(Qt::black); }), 50);
    EXPECT_TRUE(CAboutDlg::BannerText().startsWith(QStringLiteral("Orbelune™ ")));

    CAboutDlg night(true);
    EXPECT_EQ(QColor(night.Banner().pixel(0, 0)), QColor(Qt::black));
    // The name in dark red; nothing white.
    EXPECT_GT(countPixels(night.Banner(), [](const QColor& c) { return c == QColor(204, 0, 0); }), 50);
    EXPECT_EQ(countPixels(night.Banner(), [](const QColor& c) { return c == QColor(Qt::white); }), 0);
}

TEST(NightVisionNotice, SaysWhatNightVisionDoesAndOffersNotToSayItAgain)
{
    CNightVisionDlg notice;
    const QStringList paragraphs = CNightVisionDlg::Paragraphs();
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("When you go outside to observe the night sky")));
    EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("Dim red light has the least effect")));
    EXPECT_FALSE(notice.DontShowAgain());
    notice.SetDontShowAgain(true);
    EXPECT_TRUE(notice.DontShowAgain());
}
