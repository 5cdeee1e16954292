#include "EventSearch.h"

#include "DeltaT.h"
#include "RiseSet.h"
#include "SiderealTime.h"

namespace {

// The result slots start as "does not happen"; the formula writes only the
// events that exist.
constexpr double kNoEvent = -1.0;
constexpr double kHoursPerDay = 24.0;

// The marker of a search without an event: -1:00:00 on the caller's date.
void MarkNoEvent(CDateTime& date)
{
    date.SetTimeOfDay(kNoEvent);
}

} // namespace

double EventRefractionTerm(const SEventContext& context)
{
    return context.atmosphericRefraction ? kHorizonRefraction : 0.0;
}

double ReferenceSiderealTime(const SEventContext& context, const CDateTime& date)
{
    CDateTime noon { CDateTime::kLocal, date.m_year, date.m_month, date.m_day, 12, 0, 0 };
    noon.Normalize();
    noon.ToUniversal(context.location.m_timeZone, context.dstCorrection);
    const double jd = noon.GetJulianDate();
    return SiderealTime(jd, jd + DeltaT(jd), context.location.m_longitude);
}

bool FindFixedRiseTransitSet(const SEventContext& context, CDateTime& date, double ra, double dec,
                             int event, double h0, double* azimuth)
{
    if (event < kRiseEvent || event > kSetEvent) {
        MarkNoEvent(date);
        return false;
    }
    double results[6] = { kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent };
    RiseTransitSet(results, ReferenceSiderealTime(context, date), context.location.m_latitude, ra,
                   dec, h0);
    const double t = results[event];
    if (t < 0.0 || t > kHoursPerDay) {
        MarkNoEvent(date);
        return false;
    }
    date.SetTimeOfDay(t);
    if (azimuth)
        *azimuth = results[3 + event];
    return true;
}

bool TimeForSiderealTime(const SEventContext& context, CDateTime& date, double ra, double dec)
{
    return FindFixedRiseTransitSet(context, date, ra, dec, kTransitEvent,
                                   EventRefractionTerm(context));
}
