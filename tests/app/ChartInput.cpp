// The chart answering the mouse and the keys through the real main window:
// a drag with QTest's mouse turns the chart under the pointer, the wheel
// zooms about the chart's centre, a right click opens the menu of what lies
// there, a double click centres, and the View, Map and Search commands act
// through the window's command table.

#include "Animation.h"
#include "AppTestSupport.h"
#include "ChartMouse.h"
#include "CommandIds.h"
#include "ControlDlg.h"
#include "Constants.h"
#include "FovDlg.h"
#include "MagLimDlg.h"
#include "OrbeluneView.h"
#include "ViewCommands.h"

#include "../support/ModalDialogs.h"
#include "../support/ViewTestSupport.h"
#include "DialogFields.h"
#include "TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kPatienceMs = 10000;
constexpr double kDeg = kDegToRad;

double Separation(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

// Counts the events of one type that reach a widget while it lives.
class CEventCounter : public QObject {
public:
    CEventCounter(QWidget* widget, QEvent::Type type, int& count)
        : m_widget(widget), m_type(type), m_count(count)
    {
        m_widget->installEventFilter(this);
    }
    ~CEventCounter() override { m_widget->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == m_type;
        return false;
    }

private:
    QWidget* m_widget;
    QEvent::Type m_type;
    int& m_count;
};

class ChartInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ResetStore(); }
    void SetUp() override
    {
        ResetStore();
        f = std::make_unique<SFrameFixture>();
        frame = f->frame.get();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        f->doc.m_timeUseClock = false;
    }
    void TearDown() override { f.reset(); }

    COrbeluneView& View() { return *frame->GetActiveView(); }
    COrbeluneDoc& Doc() { return f->doc; }
    CCommandTable& Commands() { return frame->Commands(); }
    // Waits until the chart on the screen is the one the last change asked for.
    bool Rendered() { return QTest::qWaitFor([this] { return !View().NeedsRender(); }, kPatienceMs); }
    QPoint Middle() { return QPoint(View().width() / 2, View().height() / 2); }

    std::unique_ptr<SFrameFixture> f;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(ChartInputTest, ADragWithTheMouseTurnsTheChartUnderThePointer)
{
    Doc().m_viewOrientation = 0;
    Doc().m_viewFov = 60.0 * kDeg;
    View().SetEquatorialCenter(90.0 * kDeg, 10.0 * kDeg);
    View().RequestRender();
    ASSERT_TRUE(Rendered());

    const QPoint from = Middle() + QPoint(-40, -30);
    const QPoint to = from + QPoint(60, 80);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(View().PointToEquatorial(ra, dec, from.x(), from.y()));
    const double decBefore = View().Geometry().m_equSpan.centerLat;

    QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, from);
    EXPECT_TRUE(View().IsDragging());
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(&View(), from + (to - from) * step / 4);
        // The read-out follows every move.
        EXPECT_FALSE(frame->Readouts().LastText(ReadoutPointerCoordinates).isEmpty()) << step;
        ASSERT_TRUE(Rendered());
    }
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(View().IsDragging());

    // The grabbed star is under the pointer, and pulling it down brought the
    // north into the middle.
    double raAfter = 0.0, decAfter = 0.0;
    ASSERT_TRUE(View().PointToEquatorial(raAfter, decAfter, to.x(), to.y()));
    EXPECT_LT(Separation(ra, dec, raAfter, decAfter), 0.05 * kDeg);
    EXPECT_GT(View().Geometry().m_equSpan.centerLat, decBefore + 5.0 * kDeg);
}

// The wheel makes one zoom step per turn, of any size, in the direction its
// preference says, and the chart keeps its centre wherever the pointer is;
// the keypad's Num + and Num - make the same steps.
TEST_F(ChartInputTest, TheWheelAndTheKeypadZoomAboutTheCentre)
{
    Doc().m_viewOrientation = 1;
    Doc().m_viewFovFactor = 1.5;
    struct SCase {
        const char* what;
        int mode;
        QPoint pointer;
        int delta;
        double fovAfter;
    };
    const SCase cases[] = {
        {"up, off the middle", 0, QPoint(90, -60), 120, 60.0},
        {"down, near a corner, a long turn", 0, QPoint(-300, 200), -360, 135.0},
        {"a small turn up", 0, QPoint(0, 0), 15, 60.0},
        {"up, the other mode", 1, QPoint(90, -60), 120, 135.0},
        {"down, the other mode", 1, QPoint(-90, 60), -120, 60.0},
        {"a mode of neither", 2, QPoint(90, -60), 120, 90.0},
    };
    for (const SCase& c : cases) {
        Doc().m_viewFov = 90.0 * kDeg;
        Doc().m_prefsMouseWheelMode = c.mode;
        View().SetHorizontalCenter(180.0 * kDeg, 40.0 * kDeg);
        View().RequestRender();
        ASSERT_TRUE(Rendered());
        const QPoint pointer = Middle() + c.pointer;
        QWheelEvent wheel(pointer, View().mapToGlobal(pointer), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &wheel);
        EXPECT_NEAR(Doc().m_viewFov, c.fovAfter * kDeg, 1e-12) << c.what;
        ASSERT_TRUE(Rendered());
        EXPECT_NEAR(View().Geometry().m_horSpan.centerLon, 180.0 * kDeg, 1e-9) << c.what;
        EXPECT_NEAR(View().Geometry().m_horSpan.centerLat, 40.0 * kDeg, 1e-9) << c.what;
    }

    // The keypad's keys, as they reach the chart on X11 (a key press from the
    // window system, which the toolkit's shortcut matching did not take, as
    // it drops the keypad from the key there) and as a shortcut.
    Doc().m_viewFov = 90.0 * kDeg;
    View().setFocus(Qt::OtherFocusReason);
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QSpontaneKeyEvent::setSpontaneous(&plus);
    QApplication::instance()->notify(&View(), &plus);
    EXPECT_NEAR(Doc().m_viewFov, 60.0 * kDeg, 1e-12);
    QTest::keyClick(&View(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_NEAR(Doc().m_viewFov, 90.0 * kDeg, 1e-12);
    QTest::keyClick(&View(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_NEAR(Doc().m_viewFov, 60.0 * kDeg, 1e-12);
    ASSERT_TRUE(Rendered());
    EXPECT_NEAR(View().Geometry().m_horSpan.centerLon, 180.0 * kDeg, 1e-9);
}

TEST_F(ChartInputTest, ARightClickOnTheSkyOffersCenterAndMeasure)
{
    Doc().m_viewOrientation = 0;
    Doc().m_viewFov = 40.0 * kDeg;
    View().RequestRender();
    ASSERT_TRUE(Rendered());
    const QPoint click = Middle() + QPoint(50, 20);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(View().PointToEquatorial(ra, dec, click.x(), click.y()));

    QStringList texts;
    QTimer::singleShot(50, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // Center: the point becomes the chart's fixed centre.
        menu->actions()[0]->trigger();
        menu->close();
    });
    QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, click);
    EXPECT_EQ(texts, QStringList({"&Center", "-", "&Measure"}));
    EXPECT_EQ(View().Target().m_target.type, ObjectFixedEquatorial);
    ASSERT_TRUE(Rendered());
    EXPECT_NEAR(View().Geometry().m_equSpan.centerLon, ra, 1e-9);
    EXPECT_NEAR(View().Geometry().m_equSpan.centerLat, dec, 1e-9);

    // While the computer's clock runs, Measure is left out.
    Doc().m_timeUseClock = true;
    texts.clear();
    QTimer::singleShot(50, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            texts << action->text();
        menu->close();
    });
    QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, click);
    EXPECT_EQ(texts, QStringList({"&Center"}));
}

TEST_F(ChartInputTest, MeasuringDrawsALineAndEndsWithTheSeparation)
{
    Doc().m_viewOrientation = 0;
    Doc().m_viewFov = 40.0 * kDeg;
    View().RequestRender();
    ASSERT_TRUE(Rendered());
    SMeasureEnd from;
    SMeasureEnd to;
    int shown = 0;
    View().SetSeparationHook([&](const SMeasureEnd& a, const SMeasureEnd& b) {
        from = a;
        to = b;
        ++shown;
    });
    const QPoint start = Middle();
    const QPoint end = Middle() + QPoint(80, -50);
    // The pointer starts where the measurement starts, wherever an earlier
    // test left it: a move to where it already stands moves nothing.
    QTest::mouseMove(&View(), start);
    View().Target().m_clickPoint = start;
    View().Target().m_clickObject = {ObjectPointer, -1};
    ASSERT_TRUE(Commands().Execute(kContextMeasure));
    EXPECT_TRUE(View().IsMeasuring());
    QTest::mouseMove(&View(), end);
    EXPECT_EQ(View().MeasureEnd(), end);
    // The line is drawn over the chart without a new render.
    EXPECT_FALSE(View().NeedsRender());
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_FALSE(View().IsMeasuring());
    ASSERT_EQ(shown, 1);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(View().PointToEquatorial(ra, dec, end.x(), end.y()));
    EXPECT_EQ(to.object.type, ObjectPointer);
    EXPECT_NEAR(to.ra, ra, 1e-12);
    EXPECT_NEAR(to.dec, dec, 1e-12);

    // Back to the same point: no result.
    ASSERT_TRUE(Commands().Execute(kContextMeasure));
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_FALSE(View().IsMeasuring());
    EXPECT_EQ(shown, 1);

    // While the clock runs a release keeps measuring.
    ASSERT_TRUE(Commands().Execute(kContextMeasure));
    Doc().m_timeUseClock = true;
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_TRUE(View().IsMeasuring());
    Doc().m_timeUseClock = false;
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_FALSE(View().IsMeasuring());
    EXPECT_EQ(shown, 2);
}

// While measuring the chart holds the mouse over the whole window: a click
// over the control panel's "hour forward" button ends the measurement there,
// as a click on the chart would, and presses nothing. With another window in front
// that window has the mouse; back in front, the chart holds it again.
TEST_F(ChartInputTest, MeasuringHoldsTheMouseOverTheWholeWindow)
{
    Doc().m_viewOrientation = 0;
    Doc().m_viewFov = 40.0 * kDeg;
    View().RequestRender();
    ASSERT_TRUE(Rendered());
    // The separation to the sky beyond the chart's edge is not looked at here.
    View().SetSeparationHook([](const SMeasureEnd&, const SMeasureEnd&) {});
    QToolButton* hour = frame->ControlPanel()->Button(kMoveHourForward);
    ASSERT_NE(hour, nullptr);
    ASSERT_TRUE(hour->isVisible() && hour->isEnabled());
    // Clicks come as the window system sends them, to the window.
    QWindow* window = frame->windowHandle();
    const QPoint overButton = hour->mapTo(frame, hour->rect().center());
    auto startMeasuring = [this] {
        View().Target().m_clickPoint = Middle();
        View().Target().m_clickObject = {ObjectPointer, -1};
        ASSERT_TRUE(Commands().Execute(kContextMeasure));
        ASSERT_TRUE(View().IsMeasuring());
    };

    // The pointer starts where the measurement starts, wherever an earlier
    // test left it: a move to where it already stands moves nothing.
    QTest::mouseMove(window, View().mapTo(frame, Middle()));
    startMeasuring();
    const double jd = Doc().m_jd;
    QTest::mouseMove(window, overButton);
    EXPECT_EQ(View().MeasureEnd(), View().mapFrom(frame, overButton)) << "the line follows beyond the chart";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overButton);
    EXPECT_FALSE(View().IsMeasuring());
    EXPECT_EQ(Doc().m_jd, jd) << "the button was not pressed";
    EXPECT_EQ(View().MeasureEnd(), View().mapFrom(frame, overButton));
    // Measuring over, the button is the button's again.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overButton);
    EXPECT_NEAR(Doc().m_jd, jd + 1.0 / 24.0, 1e-9);

    // Another window in front has the mouse while the measurement waits.
    startMeasuring();
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    int otherPresses = 0;
    CEventCounter counter(&other, QEvent::MouseButtonPress, otherPresses);
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(otherPresses, 1);
    EXPECT_TRUE(View().IsMeasuring());
    other.hide();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const double jdBefore = Doc().m_jd;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overButton);
    EXPECT_FALSE(View().IsMeasuring());
    EXPECT_EQ(Doc().m_jd, jdBefore);
}

TEST_F(ChartInputTest, ADoubleClickCentresOnTheSkyInCentreModeOnly)
{
    Doc().m_viewOrientation = 0;
    Doc().m_viewFov = 40.0 * kDeg;
    View().RequestRender();
    ASSERT_TRUE(Rendered());
    const QPoint click = Middle() + QPoint(-70, 40);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(View().PointToEquatorial(ra, dec, click.x(), click.y()));

    Doc().m_prefsDoubleClickMode = 1;
    const SObjectRef before = View().Target().m_target;
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, click);
    EXPECT_EQ(View().Target().m_target.type, before.type) << "bare sky is not locked";

    Doc().m_prefsDoubleClickMode = 0;
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, click);
    ASSERT_TRUE(Rendered());
    EXPECT_NEAR(View().Geometry().m_equSpan.centerLon, ra, 1e-9);
    EXPECT_NEAR(View().Geometry().m_equSpan.centerLat, dec, 1e-9);
}

TEST_F(ChartInputTest, ViewAndMapCommandsThroughTheTable)
{
    Doc().m_viewFov = 60.0 * kDeg;
    Doc().m_viewFovFactor = 1.5;
    ASSERT_TRUE(Commands().Execute(32771)); // zoom in
    EXPECT_NEAR(Doc().m_viewFov, 40.0 * kDeg, 1e-12);
    Doc().m_viewFov = Doc().m_viewFovMin;
    EXPECT_FALSE(Commands().State(32771).enabled);
    EXPECT_TRUE(Commands().State(32772).enabled);

    // The presets set the field exactly.
    ASSERT_TRUE(Commands().Execute(32931));
    EXPECT_EQ(Doc().m_viewFov, 0.25 * kDeg);
    ASSERT_TRUE(Commands().Execute(32940));
    EXPECT_EQ(Doc().m_viewFov, 180.0 * kDeg);
    // Automatic turns over; a number fixes the limit.
    Doc().m_viewMagLimMode = 0;
    ASSERT_TRUE(Commands().Execute(32941));
    EXPECT_EQ(Doc().m_viewMagLimMode, 1);
    ASSERT_TRUE(Commands().Execute(32941));
    EXPECT_EQ(Doc().m_viewMagLimMode, 0);
    ASSERT_TRUE(Commands().Execute(32951));
    EXPECT_EQ(Doc().m_viewMagLimMode, 1);
    EXPECT_EQ(Doc().m_viewMagLim, 14.0);

    // West horizon: 100 deg, horizontal, azimuth 270 deg, altitude 42.5 deg,
    // the equatorial centre following at once; ticked until the view moves.
    ASSERT_TRUE(Commands().Execute(32783));
    EXPECT_EQ(Doc().m_viewOrientation, 1);
    EXPECT_EQ(View().Geometry().m_horSpan.centerLon, 3.0 * kHalfPi);
    EXPECT_TRUE(Commands().State(32783).checked);
    EXPECT_FALSE(Commands().State(32780).checked);
    double az = 0.0, alt = 0.0;
    View().Projector().EquatorialToHorizontal(View().Geometry().m_equSpan.centerLon,
                                              View().Geometry().m_equSpan.centerLat, az, alt);
    EXPECT_NEAR(az, 3.0 * kHalfPi, 1e-9);
    EXPECT_NEAR(alt, 42.5 * kDeg, 1e-9);
    ASSERT_TRUE(Rendered());
    EXPECT_TRUE(Commands().State(32783).checked) << "a render keeps the horizon view";
    ASSERT_TRUE(Commands().Execute(32991)); // scroll right
    EXPECT_FALSE(Commands().State(32783).checked);

    // Full sky keeps the azimuth; a left or right scroll keeps its tick, up
    // ends it and greys nothing at the zenith but up.
    ASSERT_TRUE(Commands().Execute(32784));
    const double azimuth = View().Geometry().m_horSpan.centerLon;
    EXPECT_TRUE(Commands().State(32784).checked);
    EXPECT_FALSE(Commands().State(32993).enabled);
    ASSERT_TRUE(Commands().Execute(32989));
    EXPECT_TRUE(Commands().State(32784).checked);
    EXPECT_NE(View().Geometry().m_horSpan.centerLon, azimuth);
    ASSERT_TRUE(Commands().Execute(32995));
    EXPECT_FALSE(Commands().State(32784).checked);

    // The flips and the two orientations.
    const bool flipped = Doc().m_viewFlipX;
    ASSERT_TRUE(Commands().Execute(32785));
    EXPECT_EQ(Doc().m_viewFlipX, !flipped);
    EXPECT_EQ(Commands().State(32785).checked, !flipped);
    ASSERT_TRUE(Commands().Execute(32778));
    EXPECT_EQ(Doc().m_viewOrientation, 0);
    EXPECT_TRUE(Commands().State(32778).checked);
    EXPECT_FALSE(Commands().State(32779).checked);
}

TEST_F(ChartInputTest, SearchCommandsCentreLockAndMark)
{
    Doc().m_prefsMark = 0;
    // Key 3 centres the Moon.
    View().setFocus();
    QTest::keyClick(frame, Qt::Key_3);
    EXPECT_EQ(View().Target().m_target.type, ObjectSolarSystem);
    EXPECT_EQ(View().Target().m_target.index, 3);
    EXPECT_TRUE(View().Target().m_centerPending);
    EXPECT_TRUE(Commands().State(32817).enabled);
    EXPECT_FALSE(Commands().State(32818).checked);

    ASSERT_TRUE(Commands().Execute(32818)); // mark
    EXPECT_TRUE(Commands().State(32818).checked);
    ASSERT_TRUE(Commands().Execute(32817)); // lock
    EXPECT_TRUE(View().Target().m_locked);
    EXPECT_FALSE(View().Target().m_marked) << "the mark follows the preference when locking";
    ASSERT_TRUE(Rendered());
    ASSERT_TRUE(Commands().Execute(32817)); // unlock: no render
    EXPECT_FALSE(View().Target().m_locked);
    EXPECT_FALSE(View().NeedsRender());

    // A reference point: Lock greys, Center again and Mark stay.
    ASSERT_TRUE(Commands().Execute(32810)); // south celestial pole
    EXPECT_EQ(View().Target().m_target.type, ObjectFixedEquatorial);
    EXPECT_EQ(View().Target().m_fixedEqu[1], -kHalfPi);
    EXPECT_FALSE(Commands().State(32817).enabled);
    EXPECT_FALSE(Commands().State(32817).checked);
    EXPECT_TRUE(Commands().State(32816).enabled);
    EXPECT_TRUE(Commands().State(32818).enabled);
}

TEST_F(ChartInputTest, TheFieldOfViewDialogSplitsAndJoinsTheField)
{
    const double min = Doc().m_viewFovMin;
    const double max = Doc().m_viewFovMax;
    struct {
        int d, m, s;
        double expected;
    } const joins[] = {
        {0, 0, 0, min}, {200, 59, 59, max}, {1, 30, 0, 1.5 * kDeg}, {0, 15, 0, 0.25 * kDeg},
    };
    for (const auto& c : joins)
        EXPECT_NEAR(JoinFieldOfView({c.d, c.m, c.s}, min, max), c.expected, 1e-15) << c.d << " " << c.m;
    struct {
        double degrees;
        int d, m, s;
    } const splits[] = {
        {100.0, 100, 0, 0}, {1.9999999, 2, 0, 0}, {0.25, 0, 15, 0}, {10.5 + 29.6 / 3600.0, 10, 30, 30},
    };
    for (const auto& c : splits) {
        const SFovParts parts = SplitFieldOfView(c.degrees * kDeg);
        EXPECT_EQ(parts.degrees, c.d) << c.degrees;
        EXPECT_EQ(parts.minutes, c.m) << c.degrees;
        EXPECT_EQ(parts.seconds, c.s) << c.degrees;
    }

    // Through the window's command: a bad factor keeps the dialog open; OK
    // writes the field and the factor.
    Doc().m_viewFov = 45.0 * kDeg;
    CModalScript script;
    script.Then<CFovDlg>([](CFovDlg& dialog) {
        EXPECT_EQ(dialog.DegreesField()->Edit()->text(), QStringLiteral("45"));
        dialog.FactorField()->setText(QStringLiteral("12"));
        {
            CMessageRecorder messages;
            dialog.accept();
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("Enter a number between 1.01 and 9.99."));
        }
        EXPECT_TRUE(dialog.isVisible());
        dialog.FactorField()->setText(QStringLiteral("2"));
        dialog.DegreesField()->Edit()->setText(QStringLiteral("0"));
        dialog.MinutesField()->Edit()->setText(QStringLiteral("30"));
        dialog.accept();
    });
    ASSERT_TRUE(Commands().Execute(32770));
    EXPECT_NEAR(Doc().m_viewFov, 0.5 * kDeg, 1e-15);
    EXPECT_EQ(Doc().m_viewFovFactor, 2.0);

    CModalScript limit;
    limit.Then<CMagLimDlg>([](CMagLimDlg& dialog) {
        dialog.FixedButton()->setChecked(true);
        dialog.LimitField()->setText(QStringLiteral("7.5"));
        dialog.accept();
    });
    ASSERT_TRUE(Commands().Execute(32773));
    EXPECT_EQ(Doc().m_viewMagLimMode, 1);
    EXPECT_EQ(Doc().m_viewMagLim, 7.5);
}

TEST_F(ChartInputTest, EscapeStopsTheAnimationBeforeItLeavesFullScreen)
{
    frame->ToggleFullScreen();
    ASSERT_TRUE(frame->IsFullScreen());
    frame->Animation().Play(1);
    ASSERT_TRUE(frame->Animation().IsRunning());
    // While the animation runs the context menu offers no Measure.
    View().Target().m_clickObject = {ObjectPointer, -1};
    EXPECT_FALSE(Commands().State(kContextMeasure).enabled);

    ASSERT_TRUE(Commands().Execute(32997));
    EXPECT_FALSE(frame->Animation().IsRunning());
    EXPECT_TRUE(frame->IsFullScreen());
    ASSERT_TRUE(Commands().Execute(32997));
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_TRUE(Commands().State(kContextMeasure).enabled);
}
