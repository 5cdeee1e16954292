// The chart's clock and animation: the time step in every unit with the
// calendar's month arithmetic and the chart's year limits, the pacing of
// clock updates and animation steps by a steady clock that the tests set, the
// computer's universal time read through its clock, and what taking over the
// time does.

#include "Animation.h"
#include "OrbeluneDoc.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

using Fields = std::array<int, 6>;

Fields FieldsOf(const CDateTime& time)
{
    return {time.m_year, time.m_month, time.m_day, time.m_hour, time.m_minute, time.m_second};
}

CDateTime Local(const Fields& f)
{
    return CDateTime {CDateTime::kLocal, f[0], f[1], f[2], f[3], f[4], f[5]};
}

} // namespace

TEST(StepTime, CalendarUnitsKeepTheDayAndTimeUnlessTheDayIsMissing)
{
    struct SCase {
        Fields from;
        int unit;
        int n;
        Fields expected;
    };
    const SCase cases[] = {
        // 31 February is 3 March, or 2 March in a leap year.
        {{2023, 1, 31, 10, 20, 30}, AnimMonths, 1, {2023, 3, 3, 10, 20, 30}},
        {{2024, 1, 31, 10, 20, 30}, AnimMonths, 1, {2024, 3, 2, 10, 20, 30}},
        {{2024, 2, 29, 6, 0, 0}, AnimYears, 1, {2025, 3, 1, 6, 0, 0}},
        {{2024, 2, 29, 6, 0, 0}, AnimYears, 4, {2028, 2, 29, 6, 0, 0}},
        // Across the start of the era: year 0 is 1 BC.
        {{1, 1, 15, 0, 0, 0}, AnimMonths, -1, {0, 12, 15, 0, 0, 0}},
        {{2023, 12, 5, 0, 0, 0}, AnimMonths, 1, {2024, 1, 5, 0, 0, 0}},
        // Steps of more than a year of months carry into the years.
        {{2023, 1, 31, 0, 0, 0}, AnimMonths, 13, {2024, 3, 2, 0, 0, 0}},
        {{2023, 3, 15, 0, 0, 0}, AnimMonths, -15, {2021, 12, 15, 0, 0, 0}},
        {{2000, 6, 10, 0, 0, 0}, AnimMonths, 100, {2008, 10, 10, 0, 0, 0}},
        {{2000, 6, 10, 0, 0, 0}, AnimMonths, -100, {1992, 2, 10, 0, 0, 0}},
        // Clock units step through the Julian date, across days and years.
        {{2023, 12, 31, 23, 59, 59}, AnimSeconds, 1, {2024, 1, 1, 0, 0, 0}},
        {{2024, 1, 1, 0, 0, 30}, AnimMinutes, -61, {2023, 12, 31, 22, 59, 30}},
        {{2024, 2, 28, 12, 0, 0}, AnimHours, 36, {2024, 3, 1, 0, 0, 0}},
        {{2024, 3, 1, 8, 0, 0}, AnimDays, -1, {2024, 2, 29, 8, 0, 0}},
        // The Gregorian reform: 4 October 1582 is followed by 15 October.
        {{1582, 10, 4, 12, 0, 0}, AnimDays, 1, {1582, 10, 15, 12, 0, 0}},
        // An unknown unit leaves the time.
        {{2024, 5, 6, 7, 8, 9}, 10, 1, {2024, 5, 6, 7, 8, 9}},
        {{2024, 5, 6, 7, 8, 9}, -1, 1, {2024, 5, 6, 7, 8, 9}},
    };
    for (const SCase& c : cases) {
        const CDateTime stepped = StepTime(Local(c.from), c.unit, c.n);
        EXPECT_EQ(FieldsOf(stepped), c.expected) << "unit " << c.unit << " n " << c.n << " from " << c.from[0]
                                                 << "-" << c.from[1] << "-" << c.from[2];
        EXPECT_EQ(stepped.m_kind, CDateTime::kLocal);
    }
}

TEST(StepTime, AstronomicalUnitsStepTheirLengthInDays)
{
    struct SCase {
        int unit;
        double days;
    };
    const SCase cases[] = {
        {AnimSiderealDays, 0.997269569},
        {AnimSiderealMonths, 27.321661547},
        {AnimSynodicMonths, 29.530588853},
        {AnimSaros, 6585.321314219},
    };
    const CDateTime from = Local({2000, 1, 1, 0, 0, 0});
    constexpr double kOneSecond = 1.0 / 86400.0;
    for (const SCase& c : cases) {
        for (const int n : {1, -3}) {
            const double moved = StepTime(from, c.unit, n).GetJulianDate() - from.GetJulianDate();
            EXPECT_NEAR(moved, n * c.days, kOneSecond) << "unit " << c.unit << " n " << n;
        }
    }
}

TEST(StepTime, TheChartsYearsRunFromMinus14999To15000)
{
    for (const auto& [year, inside] : {std::pair(-15000, false), std::pair(-14999, true), std::pair(0, true),
                                       std::pair(15000, true), std::pair(15001, false)}) {
        EXPECT_EQ(IsWithinChartYears(Local({year, 6, 1, 0, 0, 0})), inside) << year;
    }
}

namespace {

// A document at a fixed place and time, an animation on a clock the test
// moves, and counts of what the animation asked of the window.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.m_location.Set("Test", 0.0, 0.8, 1.0, 0.0, 0);
        doc.m_dst = false;
        doc.m_animFactor = 1;
        doc.m_animUnits = AnimHours;
        doc.m_animUpdateType = 1;
        doc.m_animUpdate = 2.5;
        doc.m_prefsUseClockUpdate = 5;
        doc.m_prefsClockMode = 0;
        doc.m_timeUseClock = false;
        doc.SetLocalTime(Local({2024, 6, 1, 12, 0, 0}));
        animation.SetClocks(SClocks {[this] { return ComputerClockMs(); }, [this] { return nowMs; }});
        animation.SetRenderRequest([this] { ++renders; });
        animation.SetShowState([this](int state) { shown.push_back(state); });
    }

    // The computer's universal time: 2 January of computerYear, 03:00 UTC.
    qint64 ComputerClockMs() const
    {
        return QDateTime(QDate(computerYear, 1, 2), QTime(3, 0), Qt::UTC).toMSecsSinceEpoch();
    }

    // Moves the test's clock on and runs one idle pass.
    void TickAt(double seconds)
    {
        nowMs = static_cast<qint64>(std::llround(seconds * 1000.0));
        animation.OnIdleTick();
    }
    int Hour() const { return doc.m_localTime.m_hour; }

    COrbeluneDoc doc;
    CAnimation& animation {doc.Animation()};
    qint64 nowMs = 0;
    int renders = 0;
    std::vector<int> shown;
    int computerYear = 2030;
};

} // namespace

TEST_F(AnimationTest, StepsArePacedByElapsedTimeFromTheLastStep)
{
    TickAt(100.0);
    animation.Play(1);
    EXPECT_EQ(Hour(), 13) << "Play makes the first step at once";
    EXPECT_EQ(animation.Direction(), 1);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(renders, 1);

    TickAt(102.4);
    EXPECT_EQ(Hour(), 13);
    TickAt(102.5);
    EXPECT_EQ(Hour(), 14) << "2.5 s after the start";
    TickAt(104.9);
    EXPECT_EQ(Hour(), 14) << "the interval counts from the last step";
    TickAt(105.0);
    EXPECT_EQ(Hour(), 15);
    EXPECT_EQ(renders, 3);

    // As quickly as possible: a step on every pass, however short, but not
    // two within one millisecond of the steady clock (a frozen clock steps
    // no more).
    doc.m_animUpdateType = 0;
    TickAt(105.0);
    EXPECT_EQ(Hour(), 15);
    TickAt(105.001);
    TickAt(105.002);
    EXPECT_EQ(Hour(), 17);

    // A second Play stops; ticks then change nothing.
    animation.Play(1);
    EXPECT_EQ(animation.Direction(), 0);
    EXPECT_EQ(shown.back(), 0);
    TickAt(200.0);
    EXPECT_EQ(Hour(), 17);
}

TEST_F(AnimationTest, ThePlayCommandsStartOneWayAndStopEither)
{
    struct SRow {
        int from;
        int play;
        int to;
    };
    const SRow rows[] = {
        {0, 1, 1}, {0, -1, -1}, {1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0},
    };
    for (const SRow& row : rows) {
        animation.Stop();
        if (row.from != 0)
            animation.Play(row.from);
        const int hour = Hour();
        animation.Play(row.play);
        EXPECT_EQ(animation.Direction(), row.to) << row.from << " then " << row.play;
        EXPECT_EQ(shown.back(), row.to);
        // Only a start steps at once.
        EXPECT_EQ(Hour(), row.to == 0 ? hour : (hour + row.play + 24) % 24);
    }
}

TEST_F(AnimationTest, TheComputersClockIsReadWhenItsIntervalHasPassed)
{
    doc.m_timeUseClock = true;
    TickAt(4.9);
    EXPECT_EQ(doc.m_localTime.m_year, 2024) << "5 s have not passed since the start";
    EXPECT_EQ(renders, 0);
    TickAt(5.0);
    // The computer's universal time, shown in the place's zone (1 hour east).
    EXPECT_EQ(FieldsOf(doc.m_universalTime), (Fields {2030, 1, 2, 3, 0, 0}));
    EXPECT_EQ(FieldsOf(doc.m_localTime), (Fields {2030, 1, 2, 4, 0, 0}));
    EXPECT_EQ(renders, 1);
    computerYear = 2031;
    TickAt(9.9);
    EXPECT_EQ(doc.m_localTime.m_year, 2030);
    TickAt(10.0);
    EXPECT_EQ(doc.m_localTime.m_year, 2031);

    // The stored clock mode no longer changes the instant.
    doc.m_prefsClockMode = 1;
    computerYear = 2032;
    TickAt(15.0);
    EXPECT_EQ(FieldsOf(doc.m_universalTime), (Fields {2032, 1, 2, 3, 0, 0}));

    // With an interval of 0 every pass reads the clock and renders.
    doc.m_prefsUseClockUpdate = 0;
    const int before = renders;
    TickAt(15.0);
    TickAt(15.0);
    EXPECT_EQ(renders, before + 2);
}

TEST_F(AnimationTest, PlayWhileTheClockIsFollowedTurnsTheClockOff)
{
    doc.m_timeUseClock = true;
    TickAt(1.0);
    animation.Play(-1);
    EXPECT_FALSE(doc.m_timeUseClock);
    EXPECT_EQ(Hour(), 11);
    // From now on only the animation's 2.5 s count, not the clock's 5 s.
    TickAt(3.4);
    EXPECT_EQ(Hour(), 11);
    TickAt(3.5);
    EXPECT_EQ(Hour(), 10);
    EXPECT_EQ(doc.m_localTime.m_year, 2024) << "the computer's clock was not read again";
}

TEST_F(AnimationTest, AStepBeyondTheChartsYearsStopsAndKeepsTheTime)
{
    doc.m_animUnits = AnimYears;
    doc.m_animUpdateType = 0;
    doc.SetLocalTime(Local({14999, 3, 1, 0, 0, 0}));
    animation.Play(1);
    EXPECT_EQ(doc.m_localTime.m_year, 15000) << "a step onto the last year is made";
    EXPECT_EQ(animation.Direction(), 1);
    const int rendersBefore = renders;
    TickAt(1.0);
    EXPECT_EQ(doc.m_localTime.m_year, 15000);
    EXPECT_EQ(animation.Direction(), 0);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(renders, rendersBefore) << "nothing to redraw";

    doc.SetLocalTime(Local({-14998, 3, 1, 0, 0, 0}));
    EXPECT_TRUE(animation.StepAnimation(-1));
    EXPECT_EQ(doc.m_localTime.m_year, -14999);
    EXPECT_FALSE(animation.StepAnimation(-1));
    EXPECT_EQ(doc.m_localTime.m_year, -14999);
}

TEST_F(AnimationTest, AStepOfNothingSetsTheSameTimeAgain)
{
    const Fields before = FieldsOf(doc.m_localTime);
    for (const auto& [factor, unit] : {std::pair(0, int(AnimHours)), std::pair(1, 12)}) {
        doc.m_animFactor = factor;
        doc.m_animUnits = unit;
        const int rendersBefore = renders;
        EXPECT_TRUE(animation.StepAnimation(1));
        EXPECT_EQ(FieldsOf(doc.m_localTime), before);
        EXPECT_EQ(renders, rendersBefore + 1);
    }
}

TEST_F(AnimationTest, AClockThatWentBackCountsAsALongWait)
{
    TickAt(50.0);
    animation.Play(1);
    TickAt(49.0);
    EXPECT_EQ(Hour(), 14) << "the next step comes at once";
}

TEST_F(AnimationTest, NowIsTheTrueInstantWhateverTheComputersZone)
{
    // The computer in Tokyo (9 hours east, no daylight saving), the chart in
    // Denver (7 hours west): the chart shows the clock's instant in Denver's
    // zone, not Tokyo's clock time taken as Denver's.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Asia/Tokyo");
    tzset();
    doc.m_location.Set("Denver", -1.8324, 0.6937, -7.0, 1609.0, 0);
    computerYear = 2024;
    animation.GoToNow();
    EXPECT_EQ(FieldsOf(doc.m_universalTime), (Fields {2024, 1, 2, 3, 0, 0}));
    EXPECT_EQ(FieldsOf(doc.m_localTime), (Fields {2024, 1, 1, 20, 0, 0}));
    // Julian date of 2024-01-02 03:00 UT.
    EXPECT_NEAR(doc.m_jd, 2460311.625, 1e-9);
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST_F(AnimationTest, TakingOverTheTimeStopsTheClockAndTheAnimation)
{
    struct SRow {
        const char* what;
        void (CAnimation::*take)();
        bool animationGoesOn;
    };
    const SRow rows[] = {
        {"take over", &CAnimation::TakeOverTime, false},
        {"stop following the clock", &CAnimation::StopFollowingClock, true},
    };
    for (const SRow& row : rows) {
        doc.m_timeUseClock = true;
        animation.Play(1);
        shown.clear();
        (animation.*row.take)();
        EXPECT_FALSE(doc.m_timeUseClock) << row.what;
        EXPECT_EQ(animation.IsRunning(), row.animationGoesOn) << row.what;
        EXPECT_EQ(shown, row.animationGoesOn ? std::vector<int> {} : std::vector<int> {0}) << row.what;
        animation.Stop();
    }
}

TEST_F(AnimationTest, FollowingTheClockStopsTheAnimationAndReadsTheClockAtOnce)
{
    TickAt(7.0);
    animation.Play(1);
    shown.clear();
    animation.FollowClock(true);
    EXPECT_TRUE(doc.m_timeUseClock);
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_EQ(shown, std::vector<int> {0});
    EXPECT_EQ(FieldsOf(doc.m_universalTime), (Fields {2030, 1, 2, 3, 0, 0}));
    EXPECT_EQ(animation.LastTick(), 7000) << "the next update comes one interval from now";

    // Switched off, the time stays.
    doc.SetLocalTime(Local({2024, 6, 1, 12, 0, 0}));
    animation.FollowClock(false);
    EXPECT_FALSE(doc.m_timeUseClock);
    TickAt(100.0);
    EXPECT_EQ(FieldsOf(doc.m_localTime), (Fields {2024, 6, 1, 12, 0, 0}));
}
