// The Time menu's and the control panel's time commands on a document: what
// each does to the time, the computer's clock and a running animation.

#include "TimeCommands.h"

#include "Animation.h"
#include "DialogFields.h"
#include "DocEvents.h"
#include "ModalDialogs.h"
#include "OrbeluneDoc.h"
#include "TimeDlgDateTime.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <vector>

namespace {

using Fields = std::array<int, 6>;

Fields FieldsOf(const CDateTime& time)
{
    return {time.m_year, time.m_month, time.m_day, time.m_hour, time.m_minute, time.m_second};
}

// A document at a place one hour east of Greenwich (no daylight saving, the
// 24-hour clock), following the computer's clock, with the control panel's
// hooks recorded and a computer's clock the test sets.
class TimeCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_doc.SetDefaults();
        m_doc.SetDefaultPreferences();
        m_doc.m_prefsTimeFormat = 1;
        m_doc.m_location.Set("Test", 0.2, 0.85, 1.0, 0.0, 0);
        m_doc.m_dst = false;
        m_doc.m_timeUseClock = true;
        SetLocal({2024, 6, 1, 20, 0, 0});
        m_host.doc = &m_doc;
        m_doc.Animation().SetShowState([this](int state) {
            m_animationStops += state == 0 ? 1 : 0;
            m_animationButtons.push_back(state);
        });
        m_clocks.universalMs = QDateTime(QDate(2031, 9, 9), QTime(10, 11, 12), Qt::UTC).toMSecsSinceEpoch();
        m_clocks.steadyMs = 7000;
        m_doc.Animation().SetClocks(m_clocks.Clocks());
    }

    void SetLocal(const Fields& f)
    {
        m_doc.SetLocalTime(CDateTime {CDateTime::kLocal, f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    // The clock was switched off, the animation stopped and its buttons shown stopped.
    void ExpectTimeTakenOver() const
    {
        EXPECT_FALSE(m_doc.m_timeUseClock);
        EXPECT_EQ(m_animationStops, 1);
        EXPECT_EQ(m_animationButtons, std::vector<int> {0});
    }
    void ExpectNothingTakenOver() const
    {
        EXPECT_TRUE(m_doc.m_timeUseClock);
        EXPECT_EQ(m_animationStops, 0);
        EXPECT_TRUE(m_animationButtons.empty());
    }

    COrbeluneDoc m_doc;
    SDlgCommandHost m_host;
    int m_animationStops = 0;
    std::vector<int> m_animationButtons;
    STestClocks m_clocks;
};

} // namespace

TEST_F(TimeCommandsTest, MoveButtonsMoveTheLocalTimeWithinTheChartsYears)
{
    struct SCase {
        Fields from;
        int unit;
        int n;
        Fields expected;
    };
    const SCase cases[] = {
        {{2024, 2, 29, 20, 0, 0}, AnimYears, 1, {2025, 3, 1, 20, 0, 0}},
        {{2023, 1, 31, 20, 0, 0}, AnimMonths, 1, {2023, 3, 3, 20, 0, 0}},
        {{1, 1, 15, 20, 0, 0}, AnimMonths, -1, {0, 12, 15, 20, 0, 0}},
        {{2024, 3, 1, 0, 0, 0}, AnimDays, -1, {2024, 2, 29, 0, 0, 0}},
        {{2024, 12, 31, 23, 0, 0}, AnimHours, 1, {2025, 1, 1, 0, 0, 0}},
        {{2024, 1, 1, 0, 0, 0}, AnimMinutes, -1, {2023, 12, 31, 23, 59, 0}},
        {{2024, 12, 31, 23, 59, 59}, AnimSeconds, 1, {2025, 1, 1, 0, 0, 0}},
        // Beyond the chart's years the time stays.
        {{15000, 6, 1, 20, 0, 0}, AnimYears, 1, {15000, 6, 1, 20, 0, 0}},
        {{-14999, 6, 1, 20, 0, 0}, AnimYears, -1, {-14999, 6, 1, 20, 0, 0}},
        {{-14999, 1, 1, 0, 0, 0}, AnimSeconds, -1, {-14999, 1, 1, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SetLocal(c.from);
        m_doc.m_timeUseClock = true;
        const bool moved = OnTimeMove(m_host, c.unit, c.n);
        EXPECT_EQ(moved, c.expected != c.from) << "unit " << c.unit << " n " << c.n;
        EXPECT_EQ(FieldsOf(m_doc.m_localTime), c.expected) << "unit " << c.unit << " n " << c.n;
        // The clock is switched off even when the move is refused.
        EXPECT_FALSE(m_doc.m_timeUseClock);
    }
    // A running animation goes on from the moved time.
    EXPECT_EQ(m_animationStops, 0);
    EXPECT_TRUE(m_animationButtons.empty());
}

TEST_F(TimeCommandsTest, DaylightSavingKeepsTheLocalClockTime)
{
    const int universalHour = m_doc.m_universalTime.m_hour;
    const double jd = m_doc.m_jd;
    OnControlDaylightSaving(m_host);
    EXPECT_TRUE(m_doc.m_dst);
    EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2024, 6, 1, 20, 0, 0}));
    EXPECT_EQ(m_doc.m_universalTime.m_hour, universalHour - 1);
    EXPECT_NEAR(m_doc.m_jd, jd - 1.0 / 24.0, 1e-9);
    ExpectNothingTakenOver();
    OnControlDaylightSaving(m_host);
    EXPECT_FALSE(m_doc.m_dst);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, universalHour);
}

TEST_F(TimeCommandsTest, MidnightAndNoonAreLocalClockTimesOfTheCurrentDate)
{
    m_doc.m_dst = true;
    SetLocal({2024, 6, 1, 20, 30, 15});
    OnTimeOfDay(m_host, 12.0);
    ExpectTimeTakenOver();
    EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2024, 6, 1, 12, 0, 0}));
    // One hour east with daylight saving: two hours behind in universal time.
    EXPECT_EQ(FieldsOf(m_doc.m_universalTime), (Fields {2024, 6, 1, 10, 0, 0}));
    OnTimeOfDay(m_host, 0.0);
    EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2024, 6, 1, 0, 0, 0}));
    EXPECT_EQ(FieldsOf(m_doc.m_universalTime), (Fields {2024, 5, 31, 22, 0, 0}));
}

TEST_F(TimeCommandsTest, AnEventThatDoesNotHappenChangesNothing)
{
    // Midsummer at the North Pole: the Sun neither rises nor sets but transits.
    m_doc.m_location.SetFromDms("North Pole", 0, 0, 0, 90, 0, 0, 0.0, 0.0, 0);
    SetLocal({2024, 6, 21, 9, 0, 0});
    for (const int event : {0, 2}) {
        EXPECT_FALSE(SunMoonEventHappens(m_doc, EventOfSun, event));
        EXPECT_FALSE(OnTimeSunMoonEvent(m_host, EventOfSun, event));
        EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2024, 6, 21, 9, 0, 0}));
        ExpectNothingTakenOver();
    }
    EXPECT_TRUE(SunMoonEventHappens(m_doc, EventOfSun, 1));
    EXPECT_TRUE(OnTimeSunMoonEvent(m_host, EventOfSun, 1));
    ExpectTimeTakenOver();
    EXPECT_EQ(m_doc.m_localTime.m_day, 21);
    // On the Greenwich meridian the Sun transits near 12:00 (the equation of
    // time is under two minutes in June).
    EXPECT_EQ(m_doc.m_localTime.m_hour, 12);
    EXPECT_LT(m_doc.m_localTime.m_minute, 3);
}

TEST_F(TimeCommandsTest, SunAndMoonEventsGoToTheirTimeOnTheCurrentDate)
{
    struct SCase {
        SunMoonBody body;
        int event;
    };
    const SCase cases[] = {{EventOfSun, 0}, {EventOfSun, 2}, {EventOfMoon, 0}, {EventOfMoon, 1}, {EventOfMoon, 2}};
    for (const SCase& c : cases) {
        SetLocal({2024, 3, 10, 5, 0, 0});
        CDateTime expected = m_doc.m_localTime;
        const bool happens = c.body == EventOfSun ? FindSunRiseTransitSet(m_doc, expected, c.event)
                                                  : FindMoonRiseTransitSet(m_doc, expected, c.event);
        EXPECT_EQ(OnTimeSunMoonEvent(m_host, c.body, c.event), happens);
        if (happens) {
            EXPECT_EQ(FieldsOf(m_doc.m_localTime), FieldsOf(expected)) << c.body << " " << c.event;
        }
    }
    // Mid-latitudes in March: the Sun rises in the morning and sets in the evening.
    SetLocal({2024, 3, 10, 5, 0, 0});
    ASSERT_TRUE(OnTimeSunMoonEvent(m_host, EventOfSun, 0));
    EXPECT_GE(m_doc.m_localTime.m_hour, 5);
    EXPECT_LE(m_doc.m_localTime.m_hour, 8);
}

TEST_F(TimeCommandsTest, TheComputersClockSwitchedOnSetsTheTimeAtOnce)
{
    CAnimation& animation = m_doc.Animation();
    m_doc.m_timeUseClock = false;
    OnTimeUseComputerClock(m_host);
    EXPECT_TRUE(m_doc.m_timeUseClock);
    EXPECT_EQ(m_animationStops, 1);
    EXPECT_EQ(m_animationButtons, std::vector<int> {0});
    EXPECT_EQ(FieldsOf(m_doc.m_universalTime), (Fields {2031, 9, 9, 10, 11, 12}));
    EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2031, 9, 9, 11, 11, 12}));
    EXPECT_EQ(animation.LastTick(), 7000) << "the next update comes one interval from now";

    // Switched off, nothing else happens.
    SetLocal({2024, 6, 1, 20, 0, 0});
    OnTimeUseComputerClock(m_host);
    EXPECT_FALSE(m_doc.m_timeUseClock);
    EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2024, 6, 1, 20, 0, 0}));
    EXPECT_EQ(m_animationStops, 1);
}

// The computer counts universal time: Now is its instant in the place's zone
// whichever clock mode the preferences hold.
TEST_F(TimeCommandsTest, NowIsTheClocksInstantWhicheverClockModeIsStored)
{
    for (const int mode : {0, 1}) {
        m_doc.m_prefsClockMode = mode;
        m_doc.m_timeUseClock = true;
        m_animationStops = 0;
        m_animationButtons.clear();
        SetLocal({2024, 6, 1, 20, 0, 0});
        OnTimeNow(m_host);
        ExpectTimeTakenOver();
        EXPECT_EQ(FieldsOf(m_doc.m_universalTime), (Fields {2031, 9, 9, 10, 11, 12})) << mode;
        EXPECT_EQ(FieldsOf(m_doc.m_localTime), (Fields {2031, 9, 9, 11, 11, 12})) << mode;
    }
}

TEST_F(TimeCommandsTest, TheDateAndTimeFieldOpensTheDialogOfThePanelsTimeMode)
{
    m_doc.m_prefsTimeMode = 0;
    CModalScript local;
    local.Then<CLocTimeDlg>([](CLocTimeDlg& dlg) { dlg.reject(); });
    OnControlTime(m_host);
    EXPECT_TRUE(local.Done());

    m_doc.m_prefsTimeMode = 1;
    CModalScript universal;
    universal.Then<CUnivTimeDlg>([](CUnivTimeDlg& dlg) {
        dlg.HourField()->SetValue(3);
        dlg.accept();
    });
    OnControlTime(m_host);
    EXPECT_TRUE(universal.Done());
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 3);
    ExpectTimeTakenOver();
}
