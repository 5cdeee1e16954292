/*
 * Moves the chart's time, either by animation steps or by following the computer's clock. StepTime
 * adds whole units to a date. CAnimation decides on each idle tick whether to update from the
 * clock or take a step, timing both against one shared last-tick time on a steady clock. The
 * commands change the document's m_timeUseClock and the direction held here, and report through
 * the optional render and state hooks.
 */
#include "Animation.h"

#include "OrbeluneDoc.h"

#include <limits>

namespace {

constexpr int kMonthsPerYear = 12;
constexpr double kMillisecondsPerSecond = 1000.0;

// Whole years first: the calendar conversion takes a month only one year
// either side of 1 to 12, so a step of many months must not reach it as one
// month number.
void AddMonths(CDateTime& time, int n)
{
    // Months are counted from January of the current year and then split by floor division.
    // January with n = -1 gives months -1, years -1 and month 12. November with n = 14 gives
    // months 24, years 2 and month 1.
    const int months = time.m_month - 1 + n;
    const int years = months >= 0 ? months / kMonthsPerYear : -((kMonthsPerYear - 1 - months) / kMonthsPerYear);
    time.m_year += years;
    time.m_month = months - years * kMonthsPerYear + 1;
}

} // namespace

CDateTime StepTime(CDateTime time, int unit, int n)
{
    switch (unit) {
    case AnimSeconds:
        time.AddSeconds(n);
        break;
    case AnimMinutes:
        time.AddMinutes(n);
        break;
    case AnimHours:
        time.AddHours(n);
        break;
    case AnimDays:
        time.AddDays(n);
        break;
    case AnimMonths:
        AddMonths(time, n);
        time.Normalize();
        break;
    case AnimYears:
        time.m_year += n;
        time.Normalize();
        break;
    case AnimSiderealDays:
        time.AddSiderealDays(n);
        break;
    case AnimSiderealMonths:
        time.AddSiderealMonths(n);
        break;
    case AnimSynodicMonths:
        time.AddSynodicMonths(n);
        break;
    case AnimSaros:
        time.AddSaros(n);
        break;
    default:
        break;
    }
    return time;
}

bool IsWithinChartYears(const CDateTime& time)
{
    return time.m_year >= kFirstChartYear && time.m_year <= kLastChartYear;
}

CAnimation::CAnimation(COrbeluneDoc& doc)
    : m_doc(doc)
{
    SetClocks(DefaultClocks());
}

void CAnimation::SetClocks(SClocks clocks)
{
    const SClocks& system = DefaultClocks();
    // Empty members take the defaults one by one, so a test may replace only the steady clock and
    // still get a working universal one.
    if (!clocks.universalMs)
        clocks.universalMs = system.universalMs;
    if (!clocks.steadyMs)
        clocks.steadyMs = system.steadyMs;
    m_clocks = std::move(clocks);
}

CDateTime CAnimation::ClockUniversalTime() const
{
    CDateTime now;
    now.SetFromUnixMilliseconds(ClockUniversalMs());
    return now;
}

qint64 CAnimation::SteadyNow() const
{
    return m_clocks.steadyMs();
}

void CAnimation::RequestRender() const
{
    if (m_requestRender)
        m_requestRender();
}

void CAnimation::ShowState() const
{
    if (m_showState)
        m_showState(m_animDirection);
}

bool CAnimation::IsBusy() const
{
    return m_doc.m_timeUseClock || m_animDirection != 0;
}

void CAnimation::OnIdleTick()
{
    const qint64 now = SteadyNow();
    const qint64 elapsedMs = now - m_lastTick;
    double elapsed = static_cast<double>(elapsedMs) / kMillisecondsPerSecond;
    // A clock that seems to have gone back counts as a long wait, so that the
    // next update or step comes at once rather than never.
    if (elapsedMs < 0)
        elapsed = std::numeric_limits<double>::max();

    if (m_doc.m_timeUseClock) {
        // m_prefsUseClockUpdate is in seconds; until that many have passed, the tick returns here,
        // so no animation step is tried either.
        if (elapsed < static_cast<double>(m_doc.m_prefsUseClockUpdate))
            return;
        m_doc.SetTimeFromClock();
        RequestRender();
        m_lastTick = now;
    }
    if (m_animDirection == 0)
        return;
    // With update type 1 a step waits m_animUpdate seconds; any other type falls through to the
    // once-per-millisecond rule below.
    if (m_doc.m_animUpdateType == 1 && m_doc.m_animUpdate > elapsed)
        return;
    // As fast as possible: a step per pass, but never two within one
    // millisecond, so that the steps follow the steady clock alone.
    if (elapsedMs == 0)
        return;
    StepAnimation(m_animDirection);
    m_lastTick = now;
}

bool CAnimation::StepAnimation(int direction)
{
    m_doc.m_timeUseClock = false;
    // n is the step factor with the direction's sign: a factor of 5 played backward steps by -5
    // units.
    const CDateTime stepped = StepTime(m_doc.m_localTime, m_doc.m_animUnits, m_doc.m_animFactor * direction);
    // The stepped time is checked before it is set, so the chart's time never leaves the chart
    // years; instead the animation stops and the panel is told.
    if (!IsWithinChartYears(stepped)) {
        m_animDirection = 0;
        ShowState();
        return false;
    }
    m_doc.SetLocalTime(stepped);
    RequestRender();
    return true;
}

void CAnimation::Play(int direction)
{
    if (m_animDirection == 0) {
        m_animDirection = direction;
        StepAnimation(direction);
        // Restarting the interval after the first step makes the second step come a full interval
        // later instead of at the next tick.
        RestartInterval();
    } else {
        m_animDirection = 0;
    }
    ShowState();
}

void CAnimation::Stop()
{
    m_animDirection = 0;
    ShowState();
}

void CAnimation::TakeOverTime()
{
    m_doc.m_timeUseClock = false;
    Stop();
}

void CAnimation::StopFollowingClock()
{
    m_doc.m_timeUseClock = false;
}

void CAnimation::FollowClock(bool on)
{
    m_doc.m_timeUseClock = on;
    if (!on)
        return;
    // Stopping first matters: a running animation's next step would switch the clock off again.
    Stop();
    m_doc.SetTimeFromClock();
    RequestRender();
    RestartInterval();
}

void CAnimation::GoToNow()
{
    TakeOverTime();
    m_doc.SetTimeFromClock();
    RequestRender();
}

void CAnimation::RestartInterval()
{
    m_lastTick = SteadyNow();
}
