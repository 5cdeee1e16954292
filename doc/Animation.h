#pragma once

#include "DateTime.h"

#include <QElapsedTimer>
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

// The chart's clock and animation: whether the chart follows the computer's
// clock, and whether and which way it animates. One object, owned by the main
// window and driven by its idle timer many times a second through OnIdleTick,
// which decides by a monotonic clock (never by counting timer events) whether
// the time must be read from the computer's clock again or the next animation
// step is due. Clock updates and animation steps share one start of interval,
// so once a step has been made (which turns the computer's clock off) only the
// animation is paced.
//
// The commands that start, stop and single-step the animation and switch the
// clock on go through Play, StepAnimation, Stop and RestartInterval; every
// command that takes over the time calls Stop.
class CAnimation {
public:
    // Milliseconds of a clock that never goes back.
    using MonotonicClock = std::function<qint64()>;

    explicit CAnimation(COrbeluneDoc& doc);

    // The chart's render request, and the control panel's animation buttons
    // for a state (1 forward, -1 backward, 0 stopped); either may stay empty.
    void SetRenderRequest(std::function<void()> request) { m_requestRender = std::move(request); }
    void SetShowState(std::function<void(int)> show) { m_showState = std::move(show); }
    // Replaces the monotonic clock (tests fix the time with it); an empty one
    // puts the process's own back.
    void SetClock(MonotonicClock clock);

    // 1 animating forward, -1 backward, 0 stopped.
    int Direction() const { return m_animDirection; }
    bool IsRunning() const { return m_animDirection != 0; }
    // Whether the idle tick has anything to pace: the computer's clock is
    // followed or the animation runs.
    bool IsBusy() const;

    // One idle pass: a clock update when the computer's clock is followed and
    // its update interval has passed; else, or after it, an animation step
    // when the animation runs and its interval has passed.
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

    // The time of the last clock update or step becomes now, so that the next
    // automatic one comes one interval later.
    void RestartInterval();
    qint64 LastTick() const { return m_lastTick; }

private:
    qint64 Now() const;
    void RequestRender() const;
    void ShowState() const;

    COrbeluneDoc& m_doc;
    int m_animDirection = 0;
    qint64 m_lastTick = 0;
    QElapsedTimer m_processClock;
    MonotonicClock m_clock;
    std::function<void()> m_requestRender;
    std::function<void(int)> m_showState;
};
