#pragma once

#include "DateTime.h"
#include "SystemClock.h"

#include <QtGlobal>

#include <functional>

class COrbeluneDoc;

// The calendar years the chart's time may take; a step or a move that would
// leave them is refused and the time stays.
inline constexpr int kFirstChartYear = -14999;
inline constexpr int kLastChartYear = 15000;

// The units of the animation step (the document's m_animUnits), which the
// control panel's move buttons use as well.
enum AnimationUnit : int {
    AnimSeconds = 0,
    AnimMinutes,
    AnimHours,
    AnimDays,
    AnimMonths,
    AnimYears,
    AnimSiderealDays,
    AnimSiderealMonths,
    AnimSynodicMonths,
    AnimSaros,
};

// `time` moved by n units. Months and years change their calendar fields and
// are then brought into the calendar, so the day of the month and the time of
// day stay unless that day does not exist in the new month (31 January + 1
// month is 3 March, 2 March in a leap year); every other unit steps through
// the Julian date. An unknown unit leaves the time as it is.
CDateTime StepTime(CDateTime time, int unit, int n);

// Whether a time's year lies within kFirstChartYear to kLastChartYear.
bool IsWithinChartYears(const CDateTime& time);

// The one owner of how the chart's time moves: whether it follows the
// computer's clock, whether and which way it animates, and what a command that
// sets the time does to both. The document holds one for its whole life; the
// main window hooks in its render request and the control panel's animation
// buttons, and drives OnIdleTick from its idle timer many times a second.
//
// Two clocks are read, both replaceable (tests freeze them and move them by
// hand): the computer's universal time gives "now", and a steady clock paces
// the clock updates and the animation steps (never the count of timer
// events). Clock updates and animation steps share one start of interval, so
// once a step has been made (which turns the computer's clock off) only the
// animation is paced.
//
// What the commands do to the clock and the animation:
// - TakeOverTime: the time dialogs, Now, Midnight, Noon, the Sun and Moon
//   events, the properties' and almanac go-to buttons and the pick in the
//   planet visibility chart. The clock is no longer followed, the animation
//   stops, and the panel shows it stopped; then the command sets the time.
// - StopFollowingClock: the panel's move buttons and the path position time.
//   Only the clock is switched off: a running animation goes on from the new
//   time, so that a user can nudge an animation by a day without stopping it,
//   while the clock can no longer overwrite the time at its next update.
// - Neither: the Julian-date and sidereal-time presets, the daylight-saving
//   button and the place commands set the time as it is, and a followed clock
//   or a running animation takes over again at its next update.
class CAnimation {
public:
    explicit CAnimation(COrbeluneDoc& doc);
    CAnimation(const CAnimation&) = delete;
    CAnimation& operator=(const CAnimation&) = delete;

    // The chart's render request, and the control panel's animation buttons
    // for a state (1 forward, -1 backward, 0 stopped); either may stay empty.
    void SetRenderRequest(std::function<void()> request) { m_requestRender = std::move(request); }
    void SetShowState(std::function<void(int)> show) { m_showState = std::move(show); }

    // The clocks read from now on; a member left empty stands for that of
    // DefaultClocks(), which a new owner starts on.
    void SetClocks(SClocks clocks);
    // The computer's universal time: milliseconds since 1970, and the date
    // and time to the second.
    qint64 ClockUniversalMs() const { return m_clocks.universalMs(); }
    CDateTime ClockUniversalTime() const;

    // 1 animating forward, -1 backward, 0 stopped.
    int Direction() const { return m_animDirection; }
    bool IsRunning() const { return m_animDirection != 0; }
    // Whether the idle tick has anything to pace: the computer's clock is
    // followed or the animation runs.
    bool IsBusy() const;

    // One idle pass: a clock update when the computer's clock is followed and
    // its update interval has passed; else, or after it, an animation step
    // when the animation runs and its interval has passed. "As fast as
    // possible" steps at most once per millisecond of the steady clock.
    void OnIdleTick();

    // Moves the chart's local time one step of the document's time step in
    // `direction` (1 or -1) and requests a render; the computer's clock is no
    // longer followed. A step that would leave the chart's years stops the
    // animation instead and leaves the time. True when the time moved.
    bool StepAnimation(int direction);

    // Play forward (1) or backward (-1): a stopped animation starts that way
    // with one step at once; a running one, whichever way, stops.
    void Play(int direction);
    // Stops the animation and shows the stopped buttons.
    void Stop();

    // A command is about to set the chart's time: the computer's clock is no
    // longer followed and the animation stops (the panel shows it stopped).
    void TakeOverTime();
    // Only the computer's clock is switched off; a running animation goes on.
    void StopFollowingClock();
    // Time > Use computer's clock. Switched on, the animation stops, the
    // chart's time becomes the clock's, a render is requested and the next
    // update comes one update interval later; switched off, nothing else
    // happens.
    void FollowClock(bool on);
    // Time > Now: the time is taken over and becomes the clock's instant, and
    // a render is requested (as FollowClock does, through the render hook).
    void GoToNow();

    // The time of the last clock update or step becomes now, so that the next
    // automatic one comes one interval later.
    void RestartInterval();
    qint64 LastTick() const { return m_lastTick; }

private:
    qint64 SteadyNow() const;
    void RequestRender() const;
    void ShowState() const;

    COrbeluneDoc& m_doc;
    int m_animDirection = 0;
    qint64 m_lastTick = 0;
    SClocks m_clocks;
    std::function<void()> m_requestRender;
    std::function<void(int)> m_showState;
};
