// The Customize dialog, the about box and the night-vision notice.

#include "AboutDlg.h"
#include "AppTestSupport.h"
#include "CommandResources.h"
#include "CustomizeDlg.h"
#include "ModalDialogs.h"
#include "NightVisionDlg.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>

namespace {

// Where a list row's text starts, as the list's item painter places it.
int TextLeft(const QListWidget& list, int row)
{
    struct SItemPainter : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.rect = list.visualItemRect(list.item(row));
    option.decorationSize = list.iconSize();
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    SItemPainter().initStyleOption(&option, list.model()->index(row, 0));
    return list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list).left();
}

} // namespace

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

// On each page Alt with a label's letter takes the keyboard to the label's
// field, and no two controls in view share a letter.
TEST(Customize, AltWithALabelsLetterGoesToItsField)
{
    ResetStore();
    SFrameFixture f;
    CCustomizeDlg dialog(f.frame->Commands(), {CMainFrame::BarStandard, CMainFrame::BarMap}, f.frame.get());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTabWidget* tabs = dialog.Tabs();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        const QWidget* shown = tabs->widget(page);
        std::map<int, QString> owners;
        const auto claim = [&owners, page](const QString& text) {
            const QKeySequence letter = QKeySequence::mnemonic(text);
            if (letter.isEmpty())
                return;
            const auto [owner, free] = owners.emplace(letter[0].toCombined(), text);
            EXPECT_TRUE(free) << page << ": " << text.toStdString() << " and " << owner->second.toStdString();
        };
        for (int tab = 0; tab < tabs->count(); ++tab)
            claim(tabs->tabText(tab));
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                claim(button->text());
        }
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            const QKeySequence letter = QKeySequence::mnemonic(label->text());
            // A label that names a field has a letter; the others are read-outs.
            EXPECT_TRUE(!letter.isEmpty() || !label->text().endsWith(u':')) << label->text().toStdString();
            if (letter.isEmpty())
                continue;
            claim(label->text());
            ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
            QTest::keyClick(QApplication::focusWidget(), letter[0].key(), Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << label->text().toStdString();
        }
    }
}

// The dialog goes while it is up with the key field holding the focus and two
// chords (as when the program ends under it): the field reports the end of
// its editing as it loses the focus, after the dialog's own part is gone, and
// none of the dialog's handlers may run then (its cut to one chord among them).
TEST(Customize, GoingWhileTheKeyFieldHasTheFocusRunsNoneOfItsHandlers)
{
    ResetStore();
    SFrameFixture f;
    const QKeySequence twoChords(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_L);
    int chordsAtTheEnd = 0;
    int ends = 0;
    {
        CCustomizeDlg dialog(f.frame->Commands(), {CMainFrame::BarStandard}, f.frame.get());
        dialog.Tabs()->setCurrentIndex(1);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QKeySequenceEdit* field = dialog.NewKey();
        field->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field);
        field->setKeySequence(twoChords);
        // Connected after the dialog's own handler, so it sees what that left.
        QObject::connect(field, &QKeySequenceEdit::editingFinished, field, [&] {
            chordsAtTheEnd = field->keySequence().count();
            ++ends;
        });
    }
    EXPECT_EQ(ends, 1) << "the field no longer reports the end of its editing as it goes";
    EXPECT_EQ(chordsAtTheEnd, twoChords.count());
}

// The Keyboard page: each label right above its field, and the names of
// commands without a picture in line with the others.
TEST(Customize, TheKeyboardPagesLabelsStandOnTheirFieldsAndNamesLineUp)
{
    ResetStore();
    SFrameFixture f;
    CCustomizeDlg dialog(f.frame->Commands(), {}, f.frame.get());
    dialog.Tabs()->setCurrentIndex(1);
    dialog.show();
    QCoreApplication::processEvents();
    const QWidget* page = dialog.Tabs()->widget(1);
    const std::pair<const char*, const QWidget*> fields[] = {
        {"Category:", dialog.CategoryList()},
        {"Commands:", dialog.CommandList()},
        {"Current keys:", dialog.KeyList()},
        {"Press new shortcut key:", dialog.NewKey()},
    };
    for (const auto& [text, field] : fields) {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : page->findChildren<QLabel*>()) {
            if (PlainMenuText(candidate->text()) == QLatin1String(text))
                label = candidate;
        }
        ASSERT_NE(label, nullptr) << text;
        // Where the label's text is drawn: a label may be taller than its text.
        const QRect above = label->style()
                                ->itemTextRect(label->fontMetrics(), label->contentsRect(), label->alignment(), true,
                                               label->text())
                                .translated(label->pos());
        EXPECT_EQ(above.left(), field->geometry().left()) << text;
        EXPECT_GE(field->geometry().top(), above.bottom()) << text;
        EXPECT_LT(field->geometry().top() - above.bottom(), above.height()) << text;
    }

    const QListWidget& commands = *dialog.CommandList();
    ASSERT_EQ(dialog.CategoryList()->currentText(), QStringLiteral("File"));
    const QStringList names = {"New", "Open", "Save", "Save as", "Save as image"};
    ASSERT_GE(commands.count(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        ASSERT_EQ(commands.item(row)->text(), names[row]);
        EXPECT_EQ(TextLeft(commands, row), TextLeft(commands, 0)) << names[row].toStdString();
        EXPECT_EQ(commands.visualItemRect(commands.item(row)).height(),
                  commands.visualItemRect(commands.item(0)).height()) << names[row].toStdString();
    }
}

// Tab to the list of bars, Down, Space hides the Map bar; a second Space
// shows it again and Down goes on to the next bar: the keyboard keeps its
// row through each change.
TEST(Customize, TickingABarKeepsTheKeyboardOnItsRow)
{
    ResetStore();
    SFrameFixture f;
    CMainFrame& frame = *f.frame;
    const QToolBar& map = *frame.ToolBar(CMainFrame::BarMap);
    ASSERT_TRUE(map.isVisible());
    CModalScript script;
    script.Then<CCustomizeDlg>([&map](CCustomizeDlg& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QListWidget* bars = dialog.BarList();
        for (int tab = 0; tab < 4 && QApplication::focusWidget() != bars; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), bars);
        const auto current = [bars] {
            return bars->currentItem() != nullptr ? bars->currentItem()->text().toStdString() : std::string("(none)");
        };
        QTest::keyClick(bars, Qt::Key_Down);
        ASSERT_EQ(current(), "Map");
        QTest::keyClick(bars, Qt::Key_Space);
        EXPECT_FALSE(map.isVisible());
        EXPECT_EQ(current(), "Map");
        QTest::keyClick(bars, Qt::Key_Space);
        EXPECT_TRUE(map.isVisible());
        EXPECT_EQ(bars->item(1)->checkState(), Qt::Checked);
        QTest::keyClick(bars, Qt::Key_Down);
        EXPECT_EQ(current(), "Search");
        EXPECT_EQ(bars->count(), 8);
        dialog.reject();
    });
    EXPECT_TRUE(frame.Commands().Execute(35001));
    EXPECT_TRUE(script.Done());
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
