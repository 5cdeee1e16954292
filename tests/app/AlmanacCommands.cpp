// The Data menu's almanac dialogs and View > Orrery through the real main
// window's command table: each go-to moves the chart, the tables leave it
// alone, a click in the visibility chart sets the time, and the orrery opens
// once and follows the chart's date.

#include "AppTestSupport.h"
#include "ChartTypes.h"
#include "LunarPhasesDlg.h"
#include "ModalDialogs.h"
#include "OrbeluneView.h"
#include "OrreryDlg.h"
#include "PlanetBasicsDlg.h"
#include "PlanetEventsDlg.h"
#include "PlanetVisDlg.h"
#include "SeasonsDlg.h"
#include "TwilightDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kViewOrrery = 32775;
constexpr int kDataSeasons = 32860;
constexpr int kDataTwilight = 32861;
constexpr int kDataPlanetBasics = 32862;
constexpr int kDataPlanetEvents = 32863;
constexpr int kDataPlanetVisibility = 32864;
constexpr int kDataLunarPhases = 32865;

class AlmanacCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        m_fixture = std::make_unique<SFrameFixture>();
        CMainFrame& frame = *m_fixture->frame;
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        Doc().m_timeUseClock = true;
        Doc().SetLocalTime(CDateTime{CDateTime::kLocal, 2024, 8, 12, 22, 0, 0});
        WaitForChart();
    }
    void TearDown() override { m_fixture.reset(); }

    CMainFrame& Frame() { return *m_fixture->frame; }
    COrbeluneDoc& Doc() { return m_fixture->doc; }
    COrbeluneView& View() { return Frame().View(); }

    void WaitForChart()
    {
        View().RequestRender();
        QTRY_VERIFY_WITH_TIMEOUT(!View().NeedsRender(), 5000);
    }

    bool SameTime(const CDateTime& a, const CDateTime& b)
    {
        return a.m_year == b.m_year && a.m_month == b.m_month && a.m_day == b.m_day && a.m_hour == b.m_hour
            && a.m_minute == b.m_minute && a.m_second == b.m_second;
    }

    // The distance of the chart's equatorial centre from the Sun, after the
    // next render (which brings the Sun to the new time).
    double SunFromCentre()
    {
        WaitForChart();
        return CentreDistance(Doc().m_sun.m_topocentricRa, Doc().m_sun.m_topocentricDec);
    }
    double CentreDistance(double ra, double dec)
    {
        const double lon = View().Geometry().m_equSpan.centerLon;
        const double lat = View().Geometry().m_equSpan.centerLat;
        return std::acos(std::clamp(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lon - ra),
                                    -1.0, 1.0));
    }

    std::unique_ptr<SFrameFixture> m_fixture;
};

std::vector<COrreryDlg*> OpenOrreries()
{
    std::vector<COrreryDlg*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* orrery = qobject_cast<COrreryDlg*>(widget); orrery != nullptr && orrery->isVisible())
            found.push_back(orrery);
    return found;
}

} // namespace

TEST_F(AlmanacCommands, SeasonsWinterMovesTheChartToTheSolsticeAndCentresTheSun)
{
    CDateTime solstice;
    CModalScript script;
    script.Then<CSeasonsDlg>([&](CSeasonsDlg& dialog) {
        dialog.ForwardButton()->click();
        solstice = dialog.Seasons().eventTimes[3];
        dialog.GoToButton(3)->click();
    });
    ASSERT_TRUE(Frame().Commands().Execute(kDataSeasons));
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(solstice.m_year, 2025);
    EXPECT_TRUE(SameTime(Doc().m_localTime, solstice));
    EXPECT_FALSE(Doc().m_timeUseClock);
    EXPECT_EQ(View().Target().m_target.type, ObjectSolarSystem);
    EXPECT_EQ(View().Target().m_target.index, 0);
    EXPECT_TRUE(View().Target().m_centerPending);
    EXPECT_LT(SunFromCentre(), 1e-6);
}

TEST_F(AlmanacCommands, TwilightCivilDuskSetsThatTime)
{
    CDateTime dusk;
    CModalScript script;
    script.Then<CTwilightDlg>([&](CTwilightDlg& dialog) {
        dusk = dialog.Twilight().eventTimes[6];
        dialog.GoToButton(6)->click();
    });
    ASSERT_TRUE(Frame().Commands().Execute(kDataTwilight));
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(dusk.m_day, 12);
    EXPECT_TRUE(SameTime(Doc().m_localTime, dusk));
    EXPECT_FALSE(Doc().m_timeUseClock);
    EXPECT_EQ(View().Target().m_target.index, 0);
    EXPECT_TRUE(View().Target().m_centerPending);
    EXPECT_LT(SunFromCentre(), 1e-6);
}

TEST_F(AlmanacCommands, LunarPhasesFullMoonCentresTheMoon)
{
    CDateTime fullMoon;
    CModalScript script;
    script.Then<CLunarPhasesDlg>([&](CLunarPhasesDlg& dialog) {
        fullMoon = dialog.Lunation().eventTimes[2];
        dialog.GoToButton(2)->click();
    });
    ASSERT_TRUE(Frame().Commands().Execute(kDataLunarPhases));
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(SameTime(Doc().m_localTime, fullMoon));
    EXPECT_EQ(View().Target().m_target.type, ObjectSolarSystem);
    EXPECT_EQ(View().Target().m_target.index, 3);
    WaitForChart();
    // The full moon stands opposite the Sun.
    EXPECT_GT(Doc().m_moon.m_illumination, 99.0);
}

TEST_F(AlmanacCommands, TablesAndOkLeaveTheChartAlone)
{
    const CDateTime before = Doc().m_localTime;
    CModalScript script;
    script.Then<CPlanetBasicsDlg>([](CPlanetBasicsDlg& dialog) { dialog.accept(); })
        .Then<CPlanetEventsDlg>([](CPlanetEventsDlg& dialog) {
            dialog.ForwardButton()->click();
            dialog.accept();
        })
        .Then<CTwilightDlg>([](CTwilightDlg& dialog) { dialog.accept(); })
        .Then<CSeasonsDlg>([](CSeasonsDlg& dialog) { dialog.reject(); });
    ASSERT_TRUE(Frame().Commands().Execute(kDataPlanetBasics));
    ASSERT_TRUE(Frame().Commands().Execute(kDataPlanetEvents));
    ASSERT_TRUE(Frame().Commands().Execute(kDataTwilight));
    ASSERT_TRUE(Frame().Commands().Execute(kDataSeasons));
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(SameTime(Doc().m_localTime, before));
    EXPECT_TRUE(Doc().m_timeUseClock);
    EXPECT_EQ(View().Target().m_target.type, ObjectNone);
}

// With the computer's clock followed, the picked time stays: the clock is
// switched off, so that its next update cannot replace it.
TEST_F(AlmanacCommands, AClickInTheVisibilityChartSetsTheTimeThatStays)
{
    CModalScript script;
    script.Then<CPlanetVisDlg>([](CPlanetVisDlg& dialog) {
        dialog.BackButton()->click();
        const QRectF plot = dialog.PlotRect();
        QTest::mouseClick(dialog.Chart(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(plot.left() + plot.width() / 4.0 + 0.5),
                                 static_cast<int>(plot.center().y())));
    });
    ASSERT_TRUE(Frame().Commands().Execute(kDataPlanetVisibility));
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(Doc().m_localTime.m_day, 11);
    EXPECT_NEAR(Doc().m_localTime.m_hour + Doc().m_localTime.m_minute / 60.0, 6.0, 0.2);
    EXPECT_FALSE(Doc().m_timeUseClock);
    EXPECT_EQ(Frame().Animation().Direction(), 0);
    const CDateTime picked = Doc().m_localTime;
    m_fixture->clocks.Advance(60 * 1000);
    Frame().OnIdleTick();
    EXPECT_TRUE(SameTime(Doc().m_localTime, picked)) << "the clock's next update leaves the picked time";
    // The centred object is left as it was.
    EXPECT_EQ(View().Target().m_target.type, ObjectNone);
}

TEST_F(AlmanacCommands, OrreryOpensOnceAndFollowsTheChart)
{
    ASSERT_TRUE(OpenOrreries().empty());
    ASSERT_TRUE(Frame().Commands().Execute(kViewOrrery));
    std::vector<COrreryDlg*> open = OpenOrreries();
    ASSERT_EQ(open.size(), 1u);
    QPointer<COrreryDlg> orrery = open[0];
    EXPECT_EQ(orrery->Model().m_positionsJde, Doc().m_jde);
    EXPECT_FALSE(orrery->Canvas()->Picture().isNull());

    // F3 again brings the same window forward.
    ASSERT_TRUE(Frame().Commands().Execute(kViewOrrery));
    EXPECT_EQ(OpenOrreries().size(), 1u);

    // A new chart moves the orrery to its date.
    Doc().SetLocalTime(CDateTime{CDateTime::kLocal, 2030, 1, 1, 0, 0, 0});
    WaitForChart();
    EXPECT_EQ(orrery->Model().m_positionsJde, Doc().m_jde);

    // Closed, it is gone; the command opens a new one.
    orrery->close();
    QTRY_VERIFY(orrery.isNull());
    ASSERT_TRUE(Frame().Commands().Execute(kViewOrrery));
    EXPECT_EQ(OpenOrreries().size(), 1u);
    OpenOrreries()[0]->close();
}

// The orrery's smallest size, 576 x 576, is that of the whole window, the
// window manager's frame included; the smallest window opens again as it was
// left.
TEST_F(AlmanacCommands, TheOrrerysSmallestSizeIsThatOfTheWholeWindow)
{
    ASSERT_TRUE(Frame().Commands().Execute(kViewOrrery));
    ASSERT_EQ(OpenOrreries().size(), 1u);
    QPointer<COrreryDlg> orrery = OpenOrreries()[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(orrery));
    // (Qt's offscreen windows have a frame of their own.)
    ASSERT_FALSE(orrery->windowHandle()->frameMargins().isNull());
    orrery->resize(1, 1);
    EXPECT_EQ(orrery->frameGeometry().size(), QSize(COrreryDlg::kMinimumSize, COrreryDlg::kMinimumSize));
    const QRect smallest = orrery->geometry();
    EXPECT_LT(smallest.width(), COrreryDlg::kMinimumSize);

    orrery->close();
    QTRY_VERIFY(orrery.isNull());
    ASSERT_TRUE(Frame().Commands().Execute(kViewOrrery));
    ASSERT_EQ(OpenOrreries().size(), 1u);
    orrery = OpenOrreries()[0];
    EXPECT_EQ(orrery->geometry(), smallest);
    orrery->close();
}
