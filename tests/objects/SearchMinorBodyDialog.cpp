// Search > Asteroid... as the user runs it: the command from the program's
// command table opens the asteroid list over a catalogue of awkward names;
// the list is in name order, typing finds a name, a header click reverses
// the order, and Center centres the chart on the chosen asteroid.

#include "ChartTypes.h"
#include "CommandTable.h"
#include "FrameServices.h"
#include "OrbeluneView.h"
#include "SearchList.h"
#include "SearchListDlg.h"
#include "SearchListModel.h"
#include "SearchRegistration.h"
#include "SearchTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

constexpr int kSearchAsteroid = 32798;

// The main window's services as far as the searches use them.
class CSearchFrame : public CFrameServices {
public:
    explicit CSearchFrame(COrbeluneDoc& doc) : m_doc(doc)
    {
        m_view.SetDocument(&doc);
        m_view.OnInitialUpdate();
    }

    CCommandTable& Commands() override { return m_commands; }
    COrbeluneDoc& Document() override { return m_doc; }
    COrbeluneView& View() override { return m_view; }
    CReadouts& Readouts() override { throw std::logic_error("no read-outs in this test"); }
    QWidget* Window() override { return nullptr; }
    bool IsFullScreen() const override { return false; }
    void ToggleFullScreen() override {}
    bool IsNightVision() const override { return false; }
    void ToggleNightVision() override {}
    int Theme() const override { return 0; }
    void SetTheme(int) override {}
    bool IsPreviewMode() const override { return false; }
    void SetPreviewMode(bool, std::function<void()>) override {}
    void AddSearchHistory(const QString& text) override { m_history << text; }
    void SetFindByText(std::function<void(const QString&)>) override {}
    void EnableAnimationButtons(int) override {}
    void SetDaylightSavingButton(bool) override {}
    CAnimation& Animation() override { throw std::logic_error("no animation in this test"); }
    void ShowPopupMenu(const std::vector<int>&, const QPoint&) override {}
    void AddRenderListener(std::function<void()>) override {}

    QStringList m_history;

private:
    COrbeluneDoc& m_doc;
    CCommandTable m_commands;
    COrbeluneView m_view;
};

// The document's asteroid catalogue replaced by the fixture for one test.
struct SAwkwardAsteroids {
    explicit SAwkwardAsteroids(COrbeluneDoc& doc) : m_doc(doc)
    {
        m_doc.m_asteroidCatalog.Reload(QStringLiteral(ORBELUNE_FIXTURES "/objects/AwkwardAsteroids.txt"));
    }
    ~SAwkwardAsteroids() { m_doc.m_asteroidCatalog.Reload(); }
    COrbeluneDoc& m_doc;
};

} // namespace

TEST(MinorBodySearchDialog, TheMenuCommandListsFindsSortsAndCentres)
{
    ResetSearchSortStates();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Typed letters make one search however long the machine takes between them.
    const int keyInterval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());

    COrbeluneDoc& doc = ShippedDocument();
    const SAwkwardAsteroids fixture(doc);
    ASSERT_EQ(doc.m_asteroidCatalog.Count(), 11);
    CSearchFrame frame(doc);
    QString error;
    ASSERT_TRUE(frame.Commands().Load(QStringLiteral(":/commands.txt"), QStringLiteral(":/menus.txt"), &error))
        << error.toStdString();
    RegisterSearchCommands(frame.Commands(), frame);
    QAction* action = frame.Commands().Action(kSearchAsteroid);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("As&teroid..."));

    QString title;
    QStringList shown;
    QStringList reversed;
    QString typed;
    int rowHeight = 0;
    int expectedRowHeight = -1;
    QString constellation;
    QString magnitude;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSearchListDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        CSearchListPage& page = *dialog->Page();
        shown = ShownNames(page);
        // Every row at the one fixed height.
        rowHeight = page.Table()->rowHeight(10);
        expectedRowHeight = page.Table()->fontMetrics().height() + 4;
        // "(433) Eros", fifth in the list, has the orbit of Ceres.
        constellation = page.Model()->data(page.Model()->index(4, 1)).toString();
        magnitude = page.Model()->data(page.Model()->index(4, 2)).toString();
        page.OnColumnClick(0);
        reversed = ShownNames(page);
        page.OnColumnClick(0);
        QTest::keyClicks(page.Table(), QStringLiteral("apo"));
        typed = SelectedName(page);
        page.CenterButton()->click();
    });
    action->trigger();

    EXPECT_EQ(title, QStringLiteral("Asteroid Search"));
    // Numbered names by their numbers (a provisional designation's year is
    // one), then the others in the collation, case and accents aside.
    const QStringList expected = {
        QStringLiteral("(1) Ceres"), QStringLiteral("(2) Pallas"),  QStringLiteral("(3) Juno"),
        QStringLiteral("(10) Hygiea"), QStringLiteral("(433) Eros"), QStringLiteral("2004 MN4"),
        QStringLiteral("(99942) Apophis"), QStringLiteral("apollo"), QStringLiteral("Apophis"),
        QStringLiteral("\u00c9riu"), QStringLiteral("Zeta"),
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(rowHeight, expectedRowHeight);
    QStringList backwards = expected;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(reversed, backwards);
    // Ceres (the fixture's first record has its shipped orbit) at the
    // document's instant, as PyEphem computes it from the same elements
    // (fixtures/objects/README.md).
    EXPECT_EQ(constellation, QStringLiteral("Ophiuchus"));
    EXPECT_NEAR(magnitude.toDouble(), 9.01, 0.1) << magnitude.toStdString();
    EXPECT_EQ(typed, QStringLiteral("apollo"));
    // "apollo" is the fixture's seventh record.
    EXPECT_EQ(frame.View().Target().m_target.type, ObjectAsteroid);
    EXPECT_EQ(frame.View().Target().m_target.index, 6);
    EXPECT_TRUE(frame.View().Target().m_centerPending);
    EXPECT_EQ(frame.m_history, QStringList{QStringLiteral("apollo")});

    QApplication::setKeyboardInputInterval(keyInterval);
    QLocale::setDefault(QLocale::c());
    ResetSearchSortStates();
}
