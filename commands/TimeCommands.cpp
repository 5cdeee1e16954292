#include "TimeCommands.h"

#include "Animation.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "Constants.h"
#include "DocEvents.h"
#include "FrameServices.h"
#include "OrbeluneDoc.h"
#include "PlaceTimeCommands.h"
#include "Readouts.h"

#include <iterator>
#include <utility>

namespace {

// The commands' ids, as the menus, keys and the control panel send them.
enum TimeCommand {
    kUseComputerClock = 32832,
    kNow = 32833,
    kMidnight = 32834,
    kNoon = 32835,
    kSunrise = 32836,   // Sun transit and Sunset follow
    kMoonrise = 32839,  // Moon transit and Moonset follow
    kFirstJulianDatePreset = 32952,
    kFirstSiderealTimePreset = 32956,
    kFirstFactorPreset = 32960,
    kFirstUnitPreset = 32970,
};

constexpr double kMidnightHours = 0.0;
constexpr double kNoonHours = 12.0;
// Rise, transit and set, in the order of their commands.
constexpr int kEventCount = 3;
constexpr int kUnitCount = 10;

// The move buttons: forward and backward command of each unit.
struct SMoveCommands {
    int forward;
    int backward;
    AnimationUnit unit;
};
constexpr SMoveCommands kMoveCommands[] = {
    {kMoveYearForward, kMoveYearBackward, AnimYears},       {kMoveMonthForward, kMoveMonthBackward, AnimMonths},
    {kMoveDayForward, kMoveDayBackward, AnimDays},          {kMoveHourForward, kMoveHourBackward, AnimHours},
    {kMoveMinuteForward, kMoveMinuteBackward, AnimMinutes}, {kMoveSecondForward, kMoveSecondBackward, AnimSeconds},
};

// The Julian-date presets: the Besselian epochs B1875.0, B1900.0, B1950.0 and
// the Julian epoch J2000.0.
constexpr double kJulianDatePresets[] = {kJdB1875, kJdB1900, kJdB1950, kJ2000};
// The sidereal-time presets: 0h, 6h, 12h, 18h.
constexpr double kSiderealTimePresets[] = {0.0, kHalfPi, kPi, 1.5 * kPi};
constexpr int kFactorPresets[] = {1, 2, 3, 4, 5, 10, 15, 20, 30, 100};

bool FindEvent(const COrbeluneDoc& doc, SunMoonBody body, CDateTime& date, int event)
{
    return body == EventOfSun ? FindSunRiseTransitSet(doc, date, event) : FindMoonRiseTransitSet(doc, date, event);
}

} // namespace

void OnTimeUseComputerClock(const SDlgCommandHost& host)
{
    // Switched on, the owner requests the render itself.
    COrbeluneDoc& doc = *host.doc;
    doc.Animation().FollowClock(!doc.m_timeUseClock);
}

void OnTimeNow(const SDlgCommandHost& host)
{
    host.doc->Animation().GoToNow();
}

void OnTimeOfDay(const SDlgCommandHost& host, double hours)
{
    host.TakeOverTime();
    CDateTime time = host.doc->m_localTime;
    time.SetTimeOfDay(hours);
    host.doc->SetLocalTime(time);
    host.RequestRender();
}

bool SunMoonEventHappens(const COrbeluneDoc& doc, SunMoonBody body, int event)
{
    CDateTime date = doc.m_localTime;
    return FindEvent(doc, body, date, event);
}

bool OnTimeSunMoonEvent(const SDlgCommandHost& host, SunMoonBody body, int event)
{
    CDateTime date = host.doc->m_localTime;
    if (!FindEvent(*host.doc, body, date, event))
        return false;
    host.TakeOverTime();
    host.doc->SetLocalTime(date);
    host.RequestRender();
    return true;
}

void OnControlDaylightSaving(const SDlgCommandHost& host)
{
    COrbeluneDoc& doc = *host.doc;
    doc.m_dst = !doc.m_dst;
    // The same clock time read with the new flag.
    doc.SetLocalTime(doc.m_localTime);
    host.RequestRender();
}

void OnControlTime(const SDlgCommandHost& host)
{
    switch (host.doc->m_prefsTimeMode) {
    case 0:
        OnTimeLocalTime(host);
        break;
    case 1:
        OnTimeUniversalTime(host);
        break;
    default:
        break;
    }
}

bool OnTimeMove(const SDlgCommandHost& host, int unit, int n)
{
    COrbeluneDoc& doc = *host.doc;
    doc.Animation().StopFollowingClock();
    const CDateTime moved = StepTime(doc.m_localTime, unit, n);
    if (!IsWithinChartYears(moved))
        return false;
    doc.SetLocalTime(moved);
    host.RequestRender();
    return true;
}

void RegisterTimeCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    CAnimation& animation = frame.Animation();
    // The host is made at each command, from the frame as it is then.
    auto command = [&frame](auto handler) {
        return [&frame, handler] { handler(DlgCommandHostOf(frame)); };
    };
    auto requestRender = [&frame] { DlgCommandHostOf(frame).RequestRender(); };

    table.SetHandler(kUseComputerClock, command([](const SDlgCommandHost& host) { OnTimeUseComputerClock(host); }));
    table.SetUpdate(kUseComputerClock, [&doc](SCommandState& state) { state.checked = doc.m_timeUseClock; });
    table.SetHandler(kNow, command([](const SDlgCommandHost& host) { OnTimeNow(host); }));
    table.SetHandler(kMidnight, command([](const SDlgCommandHost& host) { OnTimeOfDay(host, kMidnightHours); }));
    table.SetHandler(kNoon, command([](const SDlgCommandHost& host) { OnTimeOfDay(host, kNoonHours); }));
    for (const auto& [first, eventsOf] : {std::pair(kSunrise, EventOfSun), std::pair(kMoonrise, EventOfMoon)}) {
        // A plain copy for the lambdas: clang 14 cannot capture a structured binding.
        const auto body = eventsOf;
        for (int event = 0; event < kEventCount; ++event) {
            table.SetHandler(first + event, command([body, event](const SDlgCommandHost& host) {
                OnTimeSunMoonEvent(host, body, event);
            }));
            table.SetUpdate(first + event, [&doc, body, event](SCommandState& state) {
                state.enabled = SunMoonEventHappens(doc, body, event);
            });
        }
    }

    // The animation: each Play starts its way or stops either; the steps only
    // while stopped.
    table.SetHandler(kPlayForward, [&animation] { animation.Play(1); });
    table.SetUpdate(kPlayForward, [&animation](SCommandState& state) {
        state.enabled = animation.Direction() != -1;
        state.checked = animation.Direction() == 1;
    });
    table.SetHandler(kPlayBackward, [&animation] { animation.Play(-1); });
    table.SetUpdate(kPlayBackward, [&animation](SCommandState& state) {
        state.enabled = animation.Direction() != 1;
        state.checked = animation.Direction() == -1;
    });
    table.SetHandler(kStepForward, [&animation] { animation.StepAnimation(1); });
    table.SetHandler(kStepBackward, [&animation] { animation.StepAnimation(-1); });
    for (const int step : {kStepForward, kStepBackward}) {
        table.SetUpdate(step, [&animation](SCommandState& state) { state.enabled = !animation.IsRunning(); });
    }

    // The control panel's time area.
    table.SetHandler(kDaylightSaving, command([](const SDlgCommandHost& host) { OnControlDaylightSaving(host); }));
    table.SetUpdate(kDaylightSaving, [&doc](SCommandState& state) { state.checked = doc.m_dst; });
    table.SetHandler(kDateAndTime, command([](const SDlgCommandHost& host) { OnControlTime(host); }));
    for (const SMoveCommands& move : kMoveCommands) {
        const AnimationUnit unit = move.unit;
        table.SetHandler(move.forward, command([unit](const SDlgCommandHost& host) { OnTimeMove(host, unit, 1); }));
        table.SetHandler(move.backward, command([unit](const SDlgCommandHost& host) { OnTimeMove(host, unit, -1); }));
    }

    // The presets. The Julian date and sidereal time are set as they are,
    // leaving the clock and the animation; the step's factor and unit show at
    // once in the panel and take effect from the next step, without a render.
    for (int i = 0; i < static_cast<int>(std::size(kJulianDatePresets)); ++i) {
        const double jd = kJulianDatePresets[i];
        table.SetHandler(kFirstJulianDatePreset + i, [&doc, jd, requestRender] {
            doc.SetJulianDate(jd);
            requestRender();
        });
    }
    for (int i = 0; i < static_cast<int>(std::size(kSiderealTimePresets)); ++i) {
        const double lst = kSiderealTimePresets[i];
        table.SetHandler(kFirstSiderealTimePreset + i, [&doc, lst, requestRender] {
            doc.SetSiderealTime(lst);
            requestRender();
        });
    }
    for (int i = 0; i < static_cast<int>(std::size(kFactorPresets)); ++i) {
        const int factor = kFactorPresets[i];
        table.SetHandler(kFirstFactorPreset + i, [&doc, &frame, factor] {
            doc.m_animFactor = factor;
            frame.Readouts().UpdateTimeStepFields();
        });
    }
    for (int unit = 0; unit < kUnitCount; ++unit) {
        table.SetHandler(kFirstUnitPreset + unit, [&doc, &frame, unit] {
            doc.m_animUnits = unit;
            frame.Readouts().UpdateTimeStepFields();
        });
    }
}
