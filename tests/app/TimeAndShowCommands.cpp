// The show toggles, the Time and Animation commands and the control panel's
// time area through the real main window: its toolbars, menus, keys, panel
// buttons and idle timer.

#include "Animation.h"
#include "AppTestSupport.h"
#include "ControlDlg.h"
#include "FovDlg.h"
#include "ModalDialogs.h"
#include "OrbeluneView.h"
#include "Readouts.h"
#include "ShowCommands.h"
#include "TimeDlgJulianDate.h"
#include "ViewTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimeZone>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <set>
#include <vector>

namespace {

constexpr int kShowEquatorialGrid = 32919;
constexpr int kShowStars = 32904;
constexpr int kPlayForward = 32842;
constexpr int kPlayBackward = 32843;
constexpr int kStepForward = 32844;

using Fields = std::array<int, 6>;

Fields FieldsOf(const CDateTime& time)
{
    return {time.m_year, time.m_month, time.m_day, time.m_hour, time.m_minute, time.m_second};
}

class TimeAndShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        f = std::make_unique<SFrameFixture>();
        frame = f->frame.get();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }

    QImage Chart()
    {
        QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
        frame->View().RenderToImage(image);
        return image;
    }
    QToolButton* ToolBarButton(int barId, int command) const
    {
        return qobject_cast<QToolButton*>(
            frame->ToolBar(barId)->widgetForAction(frame->Commands().Action(command)));
    }
    void SetLocal(const Fields& f)
    {
        Doc().SetLocalTime(CDateTime {CDateTime::kLocal, f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    COrbeluneDoc& Doc() { return f->doc; }

    std::unique_ptr<SFrameFixture> f;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(TimeAndShowTest, AShowButtonSwitchesItsLayerAndTheChartFollows)
{
    QToolButton* grid = ToolBarButton(CMainFrame::BarLines, kShowEquatorialGrid);
    ASSERT_NE(grid, nullptr);
    const bool shown = Doc().m_linesEquGrid;
    const QImage before = Chart();

    int renders = 0;
    frame->AddRenderListener([&renders] { ++renders; });
    QTest::mouseClick(grid, Qt::LeftButton);
    EXPECT_EQ(Doc().m_linesEquGrid, !shown);
    // The window draws the chart anew.
    QTRY_VERIFY_WITH_TIMEOUT(renders > 0, 5000);
    frame->Commands().UpdatePass();
    EXPECT_EQ(grid->isChecked(), !shown);
    EXPECT_NE(Chart(), before) << "the grid's lines come or go";

    QTest::mouseClick(grid, Qt::LeftButton);
    EXPECT_EQ(Doc().m_linesEquGrid, shown);
    EXPECT_EQ(Chart(), before) << "switched back, the same chart";

    // The button follows a change made elsewhere (a settings sheet).
    Doc().m_linesEquGrid = !shown;
    frame->Commands().UpdatePass();
    EXPECT_EQ(grid->isChecked(), !shown);
}

TEST_F(TimeAndShowTest, EachOfTheThirtyTwoTogglesInvertsItsOwnFlagOnly)
{
    constexpr int kFirst = 32899;
    constexpr int kLast = 32930;
    std::set<bool*> flags;
    for (int id = kFirst; id <= kLast; ++id) {
        EXPECT_TRUE(ToolBarButton(CMainFrame::BarObjects, id) != nullptr
                    || ToolBarButton(CMainFrame::BarLines, id) != nullptr)
            << id << " has a toolbar button";
        flags.insert(ShowFlagOf(Doc(), id));
    }
    EXPECT_EQ(flags.size(), std::size_t(kLast - kFirst + 1)) << "one flag each";
    EXPECT_EQ(flags.count(nullptr), 0u);

    for (int id = kFirst; id <= kLast; ++id) {
        std::vector<bool> before;
        for (int other = kFirst; other <= kLast; ++other)
            before.push_back(*ShowFlagOf(Doc(), other));
        ASSERT_TRUE(frame->Commands().Execute(id)) << id;
        for (int other = kFirst; other <= kLast; ++other) {
            const bool flag = *ShowFlagOf(Doc(), other);
            EXPECT_EQ(flag, other == id ? !before[other - kFirst] : before[other - kFirst]) << id << " " << other;
            EXPECT_EQ(frame->Commands().State(other).checked, flag) << other;
        }
    }
}

TEST_F(TimeAndShowTest, ShowTogglesAreKeptInTheSettingsForTheNextStart)
{
    Doc().m_prefsSaveOnExit = 1;
    const bool shown = Doc().m_showStars;
    ASSERT_TRUE(frame->Commands().Execute(kShowStars));
    f->Restart();
    frame = f->frame.get();
    EXPECT_EQ(Doc().m_showStars, !shown);
    frame->Commands().Update(kShowStars);
    EXPECT_EQ(frame->Commands().Action(kShowStars)->isChecked(), !shown);
}

TEST_F(TimeAndShowTest, TimeCommandsFromTheMenuThePanelAndTheKeys)
{
    SetLocal({2024, 6, 1, 20, 30, 0});
    Doc().m_timeUseClock = true;

    // Time > Noon: the clock is switched off and the chart drawn at noon.
    QAction* noon = FindItem(FindMenu(*frame, {QStringLiteral("Time")}), QStringLiteral("Noon"));
    ASSERT_NE(noon, nullptr);
    ClearRenderRequest(frame->View());
    noon->trigger();
    EXPECT_EQ(FieldsOf(Doc().m_localTime), (Fields {2024, 6, 1, 12, 0, 0}));
    EXPECT_FALSE(Doc().m_timeUseClock);
    EXPECT_TRUE(frame->View().NeedsRender());

    // The panel's move buttons.
    CControlDlg* panel = frame->ControlPanel();
    QTest::mouseClick(panel->Button(4250), Qt::LeftButton);
    EXPECT_EQ(Doc().m_localTime.m_day, 2);
    QTest::mouseClick(panel->Button(4592), Qt::LeftButton);
    EXPECT_EQ(Doc().m_localTime.m_month, 5);
    QTest::mouseClick(panel->Button(4436), Qt::LeftButton);
    EXPECT_EQ(FieldsOf(Doc().m_localTime), (Fields {2024, 5, 2, 11, 0, 0}));

    // The daylight-saving button keeps the clock time and shows the flag.
    const bool dst = Doc().m_dst;
    const int universalHour = Doc().m_universalTime.m_hour;
    QTest::mouseClick(panel->Button(4298), Qt::LeftButton);
    EXPECT_EQ(Doc().m_dst, !dst);
    EXPECT_EQ(panel->Button(4298)->isChecked(), !dst);
    EXPECT_EQ(Doc().m_localTime.m_hour, 11);
    EXPECT_NE(Doc().m_universalTime.m_hour, universalHour);

    // A factor chosen from the panel's menu shows at once, without a render.
    ClearRenderRequest(frame->View());
    QMenu* factors = panel->Button(ReadoutAnimationFactor)->menu();
    ASSERT_NE(factors, nullptr);
    factors->actions().last()->trigger();
    EXPECT_EQ(Doc().m_animFactor, 100);
    EXPECT_EQ(panel->Button(ReadoutAnimationFactor)->text(), QStringLiteral("100"));
    EXPECT_FALSE(frame->View().NeedsRender());
}

TEST_F(TimeAndShowTest, EnterPlaysTheAnimationAndTheIdleTimerStepsIt)
{
    CCommandTable& commands = frame->Commands();
    CControlDlg* panel = frame->ControlPanel();
    SetLocal({2024, 6, 1, 0, 0, 0});
    Doc().m_animFactor = 1;
    Doc().m_animUnits = AnimDays;
    Doc().m_animUpdateType = 0; // as quickly as possible

    const double start = Doc().m_jd;
    frame->View().setFocus();
    QTest::keyClick(frame, Qt::Key_Return);
    EXPECT_EQ(frame->Animation().Direction(), 1);
    EXPECT_GE(Doc().m_jd, start + 1.0) << "the first step comes at once";
    EXPECT_TRUE(commands.State(kPlayForward).checked);
    EXPECT_FALSE(commands.State(kPlayBackward).enabled);
    EXPECT_FALSE(commands.State(kStepForward).enabled);
    EXPECT_FALSE(panel->Button(kStepForward)->isEnabled());

    // The window's idle passes make the next steps, one per pass while time
    // passes, none while it stands still.
    for (int pass = 0; pass < 3; ++pass) {
        f->clocks.Advance(1);
        frame->OnIdleTick();
        frame->OnIdleTick();
    }
    EXPECT_NEAR(Doc().m_jd, start + 4.0, 1e-6);

    // Enter again stops it; the steps are allowed again.
    QTest::keyClick(frame, Qt::Key_Return);
    EXPECT_EQ(frame->Animation().Direction(), 0);
    EXPECT_TRUE(panel->Button(kStepForward)->isEnabled());
    const double stopped = Doc().m_jd;
    frame->OnIdleTick();
    EXPECT_EQ(Doc().m_jd, stopped);
    QTest::keyClick(frame, Qt::Key_Insert);
    EXPECT_NEAR(Doc().m_jd, stopped + 1.0, 1e-6) << "Step forward";
}

TEST_F(TimeAndShowTest, ADialogHoldsTheAnimationAndItsOkStopsIt)
{
    SetLocal({2024, 6, 1, 0, 0, 0});
    Doc().m_animFactor = 1;
    Doc().m_animUnits = AnimHours;
    Doc().m_animUpdateType = 0;
    ASSERT_TRUE(frame->Commands().Execute(kPlayForward));
    ASSERT_EQ(Doc().m_localTime.m_hour, 1);

    QAction* julian = FindItem(FindMenu(*frame, {QStringLiteral("Time")}), QStringLiteral("Julian date"));
    ASSERT_NE(julian, nullptr);
    CModalScript script;
    script.Then<CJulDateDlg>([this](CJulDateDlg& dlg) {
        // While the dialog is open the idle passes leave the time alone.
        f->clocks.Advance(10000);
        frame->OnIdleTick();
        EXPECT_EQ(Doc().m_localTime.m_hour, 1);
        dlg.accept();
    });
    julian->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(frame->Animation().Direction(), 0) << "OK takes the time over";
    EXPECT_TRUE(frame->ControlPanel()->Button(kStepForward)->isEnabled());
    const Fields set = FieldsOf(Doc().m_localTime);
    f->clocks.Advance(10000);
    frame->OnIdleTick();
    EXPECT_EQ(FieldsOf(Doc().m_localTime), set);
}

TEST_F(TimeAndShowTest, ThePrintPreviewHoldsTheClockAndTheAnimation)
{
    SetLocal({2024, 6, 1, 0, 0, 0});
    Doc().m_animFactor = 1;
    Doc().m_animUnits = AnimHours;
    Doc().m_animUpdateType = 1;
    Doc().m_animUpdate = 2.0;
    ASSERT_TRUE(frame->Commands().Execute(kPlayForward));
    ASSERT_EQ(Doc().m_localTime.m_hour, 1);

    frame->SetPreviewMode(true);
    f->clocks.Advance(60000);
    frame->OnIdleTick();
    EXPECT_EQ(Doc().m_localTime.m_hour, 1);
    // Closed, the interval that passed meanwhile makes the next step at once.
    frame->SetPreviewMode(false);
    frame->OnIdleTick();
    EXPECT_EQ(Doc().m_localTime.m_hour, 2);
}

TEST_F(TimeAndShowTest, TheComputersClockFromTheMenuFollowsTheClock)
{
    f->clocks.universalMs = QDateTime(QDate(2031, 3, 4), QTime(5, 0), Qt::UTC).toMSecsSinceEpoch();
    SetLocal({2024, 6, 1, 0, 0, 0});
    Doc().m_animUpdateType = 0;
    ASSERT_TRUE(frame->Commands().Execute(kPlayForward));

    // Switched on: the animation stops and the time is the clock's at once.
    QAction* clock = FindItem(FindMenu(*frame, {QStringLiteral("Time")}), QStringLiteral("Use computer’s clock"));
    ASSERT_NE(clock, nullptr);
    clock->trigger();
    EXPECT_TRUE(Doc().m_timeUseClock);
    EXPECT_EQ(frame->Animation().Direction(), 0);
    EXPECT_EQ(FieldsOf(Doc().m_universalTime), (Fields {2031, 3, 4, 5, 0, 0}));
    emit FindMenu(*frame, {QStringLiteral("Time")})->aboutToShow();
    EXPECT_TRUE(clock->isChecked());

    // Switched off: nothing else, not even a render.
    ClearRenderRequest(frame->View());
    clock->trigger();
    EXPECT_FALSE(Doc().m_timeUseClock);
    EXPECT_FALSE(frame->View().NeedsRender());
}

TEST_F(TimeAndShowTest, ThePointerReadoutEmptiesWhileAnotherWindowIsInFront)
{
    COrbeluneView& view = frame->View();
    view.repaint();
    QTest::mouseMove(&view, QPoint(view.width() / 2, view.height() / 2));
    QCoreApplication::processEvents();
    ASSERT_FALSE(frame->Readouts().LastText(ReadoutPointerCoordinates).isEmpty());

    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(frame->Readouts().LastText(ReadoutPointerCoordinates).isEmpty());
    EXPECT_TRUE(frame->Readouts().LastText(ReadoutPointerConstellation).isEmpty());
}

// When a context menu or a dialog closes, the pointer read-out shows the sky
// under the pointer again at the window's next idle pass, though the pointer
// has not moved.
TEST_F(TimeAndShowTest, ThePointerReadoutComesBackAfterAMenuOrADialogWithoutAMove)
{
    // The idle passes are the test's own.
    frame->IdleTimer()->stop();
    COrbeluneView& view = frame->View();
    view.repaint();
    const QPoint middle(view.width() / 2, view.height() / 2);
    frame->SetCursorSource([&view, middle] { return view.mapToGlobal(middle); });
    const SPointerTexts texts = PointerTexts(view, middle.x(), middle.y());
    ASSERT_FALSE(texts.coordinates.isEmpty());
    ASSERT_FALSE(texts.constellation.isEmpty());
    auto shown = [this] {
        return std::array<QString, 2> {frame->Readouts().LastText(ReadoutPointerCoordinates),
                                       frame->Readouts().LastText(ReadoutPointerConstellation)};
    };
    const std::array<QString, 2> underPointer {texts.coordinates, texts.constellation};
    frame->OnIdleTick();
    ASSERT_EQ(shown(), underPointer);

    // A right click on the sky, Escape: the menu's closing leaves no trace.
    QTimer::singleShot(0, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, middle);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // The menu took the pointer from the chart, which the chart heard of as
    // the pointer leaving it. (Without a window manager the menu was the
    // active window too: the main window is made active again, as it stays
    // with one.)
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    ASSERT_EQ(shown(), (std::array<QString, 2> {}));
    frame->OnIdleTick();
    EXPECT_EQ(shown(), underPointer) << "after the menu";

    // Ctrl+F, Escape: the chart was drawn while the dialog was in front,
    // which emptied the read-out, and nothing is drawn after it.
    CModalScript script;
    script.Then<CFovDlg>([&](CFovDlg& dialog) {
        EXPECT_FALSE(frame->isActiveWindow());
        frame->OnIdleTick();
        EXPECT_EQ(shown(), (std::array<QString, 2> {})) << "another window in front";
        view.RequestRender();
        view.repaint();
        EXPECT_EQ(shown(), (std::array<QString, 2> {}));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    ASSERT_FALSE(view.NeedsRender());
    ASSERT_EQ(shown(), (std::array<QString, 2> {}));
    frame->OnIdleTick();
    EXPECT_EQ(shown(), underPointer) << "after the dialog";
    frame->SetCursorSource({});
}

TEST_F(TimeAndShowTest, TheJulianDatePresetsSetTheStandardEpochs)
{
    // The Besselian epochs B1875.0, B1900.0 and B1950.0 and the Julian epoch
    // J2000.0 as the almanacs give them (Julian ephemeris dates); the chart's
    // time is kept to whole seconds.
    const struct {
        int command;
        double jd;
    } presets[] = {{32952, 2405889.25855}, {32953, 2415020.31352}, {32954, 2433282.42345905}, {32955, 2451545.0}};
    for (const auto& preset : presets) {
        ASSERT_TRUE(frame->Commands().Execute(preset.command)) << preset.command;
        EXPECT_NEAR(Doc().m_jd, preset.jd, 1.0 / 86400.0) << preset.command;
    }
}
