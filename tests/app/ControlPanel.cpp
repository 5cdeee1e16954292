// The control panel and the pointer read-out in the real main window.

#include "AppTestSupport.h"
#include "ControlDlg.h"
#include "OrbeluneView.h"
#include "PointerDlg.h"
#include "Readouts.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kPlayForward = 32842;
constexpr int kPlayBackward = 32843;
constexpr int kStepForward = 32844;
constexpr int kStepBackward = 32845;

class ControlPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        f = std::make_unique<SFrameFixture>();
        panel = f->frame->ControlPanel();
    }

    std::unique_ptr<SFrameFixture> f;
    CControlDlg* panel = nullptr;
};

} // namespace

TEST_F(ControlPanelTest, TheAnimationButtonsFollowTheAnimationState)
{
    struct SRow {
        int state;
        bool playBackward, stepBackward, stepForward, playForward;
    };
    // The running direction's own button stays enabled to stop it.
    const SRow table[] = {
        {1, false, false, false, true},
        {-1, true, false, false, false},
        {0, true, true, true, true},
    };
    for (const SRow& row : table) {
        f->frame->EnableAnimationButtons(row.state);
        EXPECT_EQ(panel->Button(kPlayBackward)->isEnabled(), row.playBackward) << row.state;
        EXPECT_EQ(panel->Button(kStepBackward)->isEnabled(), row.stepBackward) << row.state;
        EXPECT_EQ(panel->Button(kStepForward)->isEnabled(), row.stepForward) << row.state;
        EXPECT_EQ(panel->Button(kPlayForward)->isEnabled(), row.playForward) << row.state;
        // The value buttons have no rule of their own.
        EXPECT_TRUE(panel->Button(ReadoutFieldOfView)->isEnabled());
        EXPECT_TRUE(panel->Button(4881)->isEnabled());
    }
}

TEST_F(ControlPanelTest, ButtonsSendTheirCommandsThroughTheTable)
{
    CCommandTable& commands = f->frame->Commands();
    std::map<int, int> sent;
    for (const int id : {32770, 32773, 4800, 4881, 4726, 32830, 32831, 32846, 4298, kPlayForward})
        commands.SetHandler(id, [&sent, id] { ++sent[id]; });
    struct SPress {
        int control;
        int command;
    };
    const SPress presses[] = {
        {ReadoutFieldOfView, 32770}, {ReadoutMagnitudeLimit, 32773}, {ReadoutDateTime, 4800},
        {4881, 4881}, {4726, 4726}, {ReadoutJulianDate, 32830}, {ReadoutSiderealTime, 32831},
        {ReadoutAnimationFactor, 32846}, {ReadoutAnimationUnits, 32846}, {4298, 4298}, {kPlayForward, kPlayForward},
    };
    for (const SPress& press : presses)
        panel->Button(press.control)->click();
    EXPECT_EQ(sent[32846], 2) << "factor and unit open the same time-step dialog";
    for (const int id : {32770, 32773, 4800, 4881, 4726, 32830, 32831, 4298, kPlayForward})
        EXPECT_EQ(sent[id], 1) << id;
    // A command without its code does nothing when pressed.
    commands.SetHandler(4880, {});
    EXPECT_FALSE(commands.Execute(4880));

    // The split buttons' menus hold the presets.
    QMenu* fov = panel->Button(ReadoutFieldOfView)->menu();
    ASSERT_NE(fov, nullptr);
    ASSERT_EQ(fov->actions().size(), 10);
    EXPECT_EQ(fov->actions().first()->text(), QStringLiteral("15′"));
    EXPECT_EQ(fov->actions().last()->text(), QStringLiteral("180°"));
    QMenu* units = panel->Button(ReadoutAnimationUnits)->menu();
    EXPECT_EQ(units->actions().last()->text(), QStringLiteral("Saros cycles"));
}

TEST_F(ControlPanelTest, TheDropDownMenusTickAndGreyAsTheDocumentSays)
{
    QMenu* magnitude = panel->Button(ReadoutMagnitudeLimit)->menu();
    f->doc.m_viewMagLimMode = 0;
    emit magnitude->aboutToShow();
    EXPECT_TRUE(magnitude->actions().first()->isChecked());
    f->doc.m_viewMagLimMode = 1;
    emit magnitude->aboutToShow();
    EXPECT_FALSE(magnitude->actions().first()->isChecked());

    // A summer day at the North Pole: the Sun neither rises nor sets, but transits.
    CCommandTable& commands = f->frame->Commands();
    for (const int id : {32836, 32837, 32838})
        commands.SetHandler(id, [] {});
    f->doc.m_location.SetFromDms("North Pole", 0, 0, 0, 90, 0, 0, 0.0, 0.0, 0);
    f->doc.SetLocalTime(CDateTime {CDateTime::kLocal, 2024, 6, 21, 12, 0, 0});
    QMenu* time = panel->Button(ReadoutDateTime)->menu();
    emit time->aboutToShow();
    EXPECT_FALSE(commands.Action(32836)->isEnabled());
    EXPECT_TRUE(commands.Action(32837)->isEnabled());
    EXPECT_FALSE(commands.Action(32838)->isEnabled());
}

TEST_F(ControlPanelTest, TheTimeModeListShowsTheOtherTimeAtOnce)
{
    CMainFrame& frame = *f->frame;
    f->doc.m_prefsTimeMode = 0;
    f->doc.m_location.SetFromDms("Zone", 0, 0, 0, 50, 0, 0, 6.0, 0.0, 0);
    f->doc.SetUniversalTime(CDateTime {CDateTime::kUniversal, 2024, 3, 1, 20, 0, 0});
    frame.OnInitialUpdate();
    frame.GetActiveView()->repaint();
    QCoreApplication::processEvents();
    const QString local = panel->Button(ReadoutDateTime)->text();
    EXPECT_EQ(local, DateTimeText(f->doc));

    QComboBox* modes = panel->TimeModeList();
    EXPECT_EQ(modes->currentIndex(), 0);
    modes->setCurrentIndex(1);
    emit modes->activated(1);
    EXPECT_EQ(f->doc.m_prefsTimeMode, 1);
    EXPECT_NE(panel->Button(ReadoutDateTime)->text(), local);
    EXPECT_EQ(panel->Button(ReadoutDateTime)->text(), DateTimeText(f->doc));
    // The next paint finds the text as it is and leaves it.
    EXPECT_EQ(frame.Readouts().LastText(ReadoutDateTime), DateTimeText(f->doc));
}

TEST_F(ControlPanelTest, ThePointerReadoutFollowsThePointerInTheChosenSystem)
{
    CMainFrame& frame = *f->frame;
    COrbeluneView* view = frame.GetActiveView();
    view->repaint();
    QCoreApplication::processEvents();
    CPointerDlg* pointer = frame.PointerReadout();
    const QPoint middle(view->width() / 2, view->height() / 2);
    QTest::mouseMove(view, middle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pointer->CoordsButton()->text().startsWith(QStringLiteral("RA: ")))
        << qPrintable(pointer->CoordsButton()->text());
    EXPECT_FALSE(pointer->ConstellationButton()->text().isEmpty());

    // Choosing a system stores it and rewrites the read-out for the same point.
    QComboBox* systems = pointer->CoordsList();
    systems->setCurrentIndex(3);
    emit systems->activated(3);
    EXPECT_EQ(f->doc.m_prefsCoordsMode, 3);
    QTest::mouseMove(view, middle + QPoint(1, 0));
    QCoreApplication::processEvents();
    EXPECT_TRUE(pointer->CoordsButton()->text().startsWith(QStringLiteral("Lon: ")));

    // Leaving the chart empties both texts.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_TRUE(pointer->CoordsButton()->text().isEmpty());
    EXPECT_TRUE(pointer->ConstellationButton()->text().isEmpty());

    // The next new map brings the list up to the document.
    f->doc.m_prefsCoordsMode = 1;
    frame.OnInitialUpdate();
    EXPECT_EQ(systems->currentIndex(), 1);
}

TEST_F(ControlPanelTest, TheDaylightSavingButtonShowsTheDocumentsFlag)
{
    QToolButton* dst = panel->Button(4298);
    f->doc.m_dst = false;
    f->frame->OnInitialUpdate();
    // Without its command's code a press changes nothing, also not the button.
    f->frame->Commands().SetHandler(4298, {});
    dst->click();
    EXPECT_FALSE(dst->isChecked());
    // With it, the button follows the flag the command set.
    f->frame->Commands().SetHandler(4298, [this] { f->doc.m_dst = !f->doc.m_dst; });
    dst->click();
    EXPECT_TRUE(f->doc.m_dst);
    EXPECT_TRUE(dst->isChecked());
    f->frame->SetDaylightSavingButton(false);
    EXPECT_FALSE(dst->isChecked());
}

// Enter in the Time list of the control panel or the Coordinates list of the
// pointer bar, open or closed, takes the list's choice and leaves the
// animation as it was; so do the list's other keys.
TEST_F(ControlPanelTest, EnterInThePanelsListsTakesTheChoiceAndNoAnimationStarts)
{
    CMainFrame& frame = *f->frame;
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    struct SList {
        const char* name;
        QComboBox* box;
        int* stored;
    };
    const SList lists[] = {
        {"Time", panel->TimeModeList(), &f->doc.m_prefsTimeMode},
        {"Coordinates", frame.PointerReadout()->CoordsList(), &f->doc.m_prefsCoordsMode},
    };
    for (const SList& list : lists) {
        *list.stored = 0;
        list.box->setCurrentIndex(0);
        list.box->setFocus(Qt::MouseFocusReason);
        list.box->showPopup();
        QAbstractItemView* shown = list.box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window())) << list.name;
        shown->setCurrentIndex(shown->model()->index(1, 0));
        QTest::keyClick(shown, Qt::Key_Return);
        EXPECT_FALSE(shown->isVisible()) << list.name;
        EXPECT_EQ(*list.stored, 1) << list.name;
        EXPECT_FALSE(f->doc.Animation().IsRunning()) << list.name;

        // Closed, with the keys: Enter, the keypad's Enter and the arrows stay
        // with the list.
        ASSERT_EQ(QApplication::focusWidget(), list.box) << list.name;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(list.box, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_FALSE(f->doc.Animation().IsRunning()) << list.name;
        QTest::keyClick(list.box, Qt::Key_Up);
        EXPECT_EQ(*list.stored, 0) << list.name << ": Up chose the first entry";
    }
    // With the keys back on the chart, Enter plays.
    frame.GetActiveView()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(frame.GetActiveView(), Qt::Key_Return);
    EXPECT_TRUE(f->doc.Animation().IsRunning());
    frame.Commands().Execute(kPlayForward);
    EXPECT_FALSE(f->doc.Animation().IsRunning());
}
