// The keys of the settings sheets, through the running program: Tab into a
// group of options and the arrows within it, and the keys that turn the page.

#include "AppTestSupport.h"
#include "FixedPropertyPage.h"
#include "FixedPropertySheet.h"
#include "OrbeluneApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

COrbeluneApp* App()
{
    return qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
}

// Gives a window the keys, as the user's click on it would.
void Activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

using WalkWindow = std::function<void(QWidget*)>;

// Runs `open`, which opens a modal dialog, and walks the dialog; then the
// dialog is cancelled.
void WalkNextDialog(const std::function<void()>& open, const WalkWindow& walk, const QString& what)
{
    bool opened = false;
    AnswerNextDialog([&](QDialog* dialog) {
        opened = true;
        Activate(dialog);
        walk(dialog);
        dialog->reject();
    });
    open();
    EXPECT_TRUE(opened) << qPrintable(what) << " opens no dialog";
}

// Runs a settings sheet from its command and acts on it while it is open.
void WithSheet(CMainFrame& frame, int command, const std::function<void(CFixedPropertySheet&)>& act)
{
    WalkNextDialog([&] { frame.Commands().Execute(command); },
                   [&](QWidget* dialog) {
                       auto* sheet = qobject_cast<CFixedPropertySheet*>(dialog);
                       ASSERT_NE(sheet, nullptr) << command;
                       act(*sheet);
                   },
                   QString::number(command));
}

} // namespace

// The program started on the shipped data, as `make run` starts it.
class TabOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        setenv("ORBELUNE_DATA", ORBELUNE_SOURCE_DIR, 1);
        ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
        m_frame = App()->MainFrame();
        ASSERT_NE(m_frame, nullptr);
        Activate(m_frame);
    }
    void TearDown() override
    {
        if (m_frame != nullptr)
            m_frame->close();
        RestoreTestProgramFolder();
    }

    CMainFrame* m_frame = nullptr;
};

// Tab into a group of options lands on the chosen one, so that Space there
// changes nothing; the arrows move the choice within the group, and Tab and
// Shift+Tab come back to the new choice.
TEST_F(TabOrderTest, TabReachesTheChosenOptionAndTheArrowsMoveTheChoice)
{
    struct SCase {
        const char* name;
        int command;
        int page;
        std::function<void(COrbeluneDoc&)> choose; // makes the group's second option the chosen one
        int before;                                // the control Tab comes from
        int first;                                 // the group's first two options
        int second;
    };
    const SCase cases[] = {
        {"Stars > Display", 32849, 0, [](COrbeluneDoc& doc) { doc.m_starsSymbolMode = 1; }, 4774, 4792, 4793},
        {"Preferences > Format", 32870, 1, [](COrbeluneDoc& doc) { doc.m_prefsDayOfWeekFormat = 1; }, 4251, 4252,
         4253},
        {"Page setup > General", 57605, 0, [](COrbeluneDoc& doc) { doc.m_pageOutputSel = 1; }, 4453, 4636, 4637},
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return QApplication::focusWidget();
    };
    for (const SCase& c : cases) {
        c.choose(m_frame->Document());
        WithSheet(*m_frame, c.command, [&](CFixedPropertySheet& sheet) {
            sheet.SetActivePage(c.page);
            CFixedPropertyPage* page = sheet.Page(c.page);
            auto* first = qobject_cast<QAbstractButton*>(page->Control(c.first));
            auto* second = qobject_cast<QAbstractButton*>(page->Control(c.second));
            ASSERT_TRUE(first != nullptr && second != nullptr) << c.name;
            ASSERT_TRUE(second->isChecked()) << c.name;

            page->Control(c.before)->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(press(Qt::Key_Tab), second) << c.name;
            press(Qt::Key_Space);
            EXPECT_TRUE(second->isChecked()) << c.name;

            EXPECT_EQ(press(Qt::Key_Up), first) << c.name;
            EXPECT_TRUE(first->isChecked()) << c.name;
            press(Qt::Key_Tab);
            EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), first) << c.name;
            EXPECT_EQ(press(Qt::Key_Down), second) << c.name;
            EXPECT_TRUE(second->isChecked()) << c.name;
            press(Qt::Key_Up);
            page->Control(c.before)->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(press(Qt::Key_Tab), first) << c.name;
        });
    }
}

// Ctrl+Tab and Ctrl+PageDown turn to the next page of a settings sheet,
// Ctrl+Shift+Tab and Ctrl+PageUp to the one before, round at the ends,
// wherever the focus is in the sheet: on a page's control (also a text box of
// several lines, which keeps keys of its own), on the tabs, on OK or on
// Cancel.
TEST_F(TabOrderTest, TheSheetsPageKeysTurnThePageWhereverTheFocusIs)
{
    struct SKey {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const SKey keys[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    // Stars, and Page setup with its title box.
    for (const int command : {32849, 57605}) {
        WithSheet(*m_frame, command, [&](CFixedPropertySheet& sheet) {
            const int pages = sheet.PageCount();
            ASSERT_EQ(pages, 4);
            std::vector<std::pair<const char*, std::function<QWidget*()>>> places = {
                {"a check box", [&sheet] { return sheet.ActivePage()->findChild<QAbstractButton*>(); }},
                {"the tabs", [&sheet] { return sheet.Tabs()->tabBar(); }},
                {"OK", [&sheet] { return sheet.OkButton(); }},
                {"Cancel", [&sheet] { return sheet.CancelButton(); }},
            };
            if (command == 57605)
                places.push_back({"the title box", [&sheet] { return sheet.Page(0)->Control(4820); }});
            for (const auto& [place, focus] : places) {
                for (const SKey& key : keys) {
                    for (const int start : {1, 0, pages - 1}) {
                        sheet.SetActivePage(start);
                        // Not every page has such a control.
                        QWidget* focused = focus();
                        if (focused == nullptr || !focused->isVisible())
                            continue;
                        focused->setFocus(Qt::OtherFocusReason);
                        ASSERT_EQ(QApplication::focusWidget(), focused) << place;
                        QTest::keyClick(focused, key.key, key.modifiers);
                        EXPECT_EQ(sheet.ActivePageIndex(), (start + key.step + pages) % pages)
                            << key.name << " on " << place << " from page " << start << " of " << command;
                    }
                }
            }
        });
    }
}
