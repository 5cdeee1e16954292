// The search box and its history.

#include "AppTestSupport.h"
#include "OrbeluneView.h"
#include "RegistryKey.h"
#include "SearchHistory.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(SearchHistory, KeepsEachTextOnceMostRecentFirstAsLastWritten)
{
    CSearchHistory history;
    history.Add(QStringLiteral("Sirius"));
    history.Add(QStringLiteral("M 42"));
    history.Add(QStringLiteral("sirius"));
    EXPECT_EQ(history.Entries(), QStringList({"sirius", "M 42"}));
    EXPECT_EQ(history.Text(), QStringLiteral("sirius"));
    history.Add(QString());
    EXPECT_EQ(history.Entries().size(), 2);
    EXPECT_EQ(history.Text(), QStringLiteral("sirius"));
}

TEST(SearchHistory, SavesEverythingAndReadsTheFirstHundred)
{
    ResetStore();
    CSearchHistory history;
    for (int i = 119; i >= 0; --i)
        history.Add(QStringLiteral("Object %1").arg(i));
    history.SetText(QStringLiteral("Vega"));
    history.Save();

    CSearchHistory loaded;
    loaded.Load();
    ASSERT_EQ(loaded.Entries().size(), CSearchHistory::kLoadedEntries);
    EXPECT_EQ(loaded.Entries().first(), QStringLiteral("Object 0"));
    EXPECT_EQ(loaded.Entries().last(), QStringLiteral("Object 99"));
    EXPECT_EQ(loaded.Text(), QStringLiteral("Vega"));

    // A value too long to read is skipped; the entries after it move up.
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Search")));
    key.Write(QStringLiteral("String5"), QString(CSearchHistory::kMaxTextLength + 1, u'x'));
    key.Write(QStringLiteral("String6"), QString(CSearchHistory::kMaxTextLength, u'y'));
    key.Flush();
    loaded.Load();
    EXPECT_EQ(loaded.Entries().size(), CSearchHistory::kLoadedEntries - 1);
    EXPECT_EQ(loaded.Entries()[4], QStringLiteral("Object 4"));
    EXPECT_EQ(loaded.Entries()[5], QString(CSearchHistory::kMaxTextLength, u'y'));
    EXPECT_EQ(loaded.Entries()[6], QStringLiteral("Object 7"));
}

TEST(SearchBox, AConfirmedTextGoesToTheHistoryAndToTheFindRoutine)
{
    ResetStore();
    SFrameFixture f;
    CMainFrame& frame = *f.frame;
    QStringList found;
    frame.SetFindByText([&found](const QString& text) { found << text; });
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    // Ctrl+E puts the keyboard focus in the box.
    QTest::keyClick(&frame, Qt::Key_E, Qt::ControlModifier);
    QComboBox* box = frame.SearchBox();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    // Typed letters stay in the box (N is North horizon on the chart), and
    // Enter confirms the text instead of playing the animation, whether the
    // keys come to the box or to its entry field.
    int plays = 0;
    frame.Commands().SetHandler(32842, [&plays] { ++plays; });
    frame.Commands().SetHandler(32780, [&plays] { ++plays; });
    QTest::keyClicks(box, QStringLiteral("Deneb"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(found, QStringList({"Deneb"}));
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Vega"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("deneb"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("deneb"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Vega"));

    // An empty box adds nothing; the find routine still hears of it.
    box->lineEdit()->clear();
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(found.size(), 4);
    EXPECT_TRUE(found.last().isEmpty());

    // A choice from the list is a confirmation too.
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(found.last(), QStringLiteral("Vega"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("Vega"));
    // Leaving the box with a text of its list searches nothing.
    const int searches = found.size();
    box->lineEdit()->setText(QStringLiteral("deneb"));
    emit box->lineEdit()->editingFinished();
    EXPECT_EQ(found.size(), searches);

    // Names found elsewhere go to the top and into the box.
    frame.AddSearchHistory(QStringLiteral("Vernal equinox"));
    EXPECT_EQ(box->itemText(0), QStringLiteral("Vernal equinox"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Vernal equinox"));

    // The history and the box's text come back at the next start.
    f.Restart();
    EXPECT_EQ(f.frame->SearchBox()->itemText(0), QStringLiteral("Vernal equinox"));
    EXPECT_EQ(f.frame->SearchBox()->count(), 3);
    EXPECT_EQ(f.frame->SearchBox()->currentText(), QStringLiteral("Vernal equinox"));
}

// The window goes while it is up (as when the program ends under it) with
// the box holding the focus and a text of its list: the box reports that
// text as chosen when it loses the focus, after the window's own part is
// gone, and none of the window's handlers may run then.
TEST(SearchBox, TheWindowGoingWhileTheBoxHasTheFocusRunsNoneOfItsHandlers)
{
    ResetStore();
    SFrameFixture f;
    f.frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.frame.get()));
    f.frame->AddSearchHistory(QStringLiteral("Vega"));
    f.frame->AddSearchHistory(QStringLiteral("Deneb"));
    QComboBox* box = f.frame->SearchBox();
    QTest::keyClick(f.frame.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    box->lineEdit()->setText(QStringLiteral("Vega"));
    int reports = 0;
    QObject::connect(box, &QComboBox::textActivated, box, [&reports] { ++reports; });
    f.frame.reset();
    EXPECT_EQ(reports, 1) << "the box no longer reports its text as it goes";
}

// Hiding the Search bar (View > Toolbars > Search) while the box has the
// focus and holds a text of its list other than the list's current entry
// searches nothing: the box then closes its list, which was never open, and
// reports the text as chosen as it loses the focus, but only a choice made in
// the open list is a search.
TEST(SearchBox, HidingTheSearchBarSearchesNothing)
{
    ResetStore();
    SFrameFixture f;
    CMainFrame& frame = *f.frame;
    QStringList found;
    frame.SetFindByText([&found](const QString& text) { found << text; });
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.AddSearchHistory(QStringLiteral("Vega"));
    frame.AddSearchHistory(QStringLiteral("Deneb"));
    QComboBox* box = frame.SearchBox();
    QTest::keyClick(&frame, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    box->lineEdit()->setText(QStringLiteral("Vega"));

    ASSERT_TRUE(frame.Commands().Execute(CMainFrame::BarSearch));
    ASSERT_FALSE(box->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(found, QStringList());
    EXPECT_EQ(box->itemText(0), QStringLiteral("Deneb"));

    // Shown again, the box still searches what is chosen in its list.
    ASSERT_TRUE(frame.Commands().Execute(CMainFrame::BarSearch));
    ASSERT_TRUE(box->isVisible());
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(found, QStringList({"Vega"}));
}
