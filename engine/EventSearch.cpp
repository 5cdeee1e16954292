#include "EventSearch.h"

#include "GalileanMoons.h"
#include "MarsMoons.h"
#include "Satellite.h"
#include "Saturn.h"
#include "Triton.h"
#include "UranusMoons.h"

#include "Constants.h"
#include "DeltaT.h"
#include "Moon.h"
#include "Planet.h"
#include "RiseSet.h"
#include "SiderealTime.h"
#include "Sun.h"

#include <cmath>

namespace {

// The result slots start as "does not happen"; the formula writes only the
// events that exist.
constexpr double kNoEvent = -1.0;
constexpr double kHoursPerDay = 24.0;

// The moving-body iteration: first estimate at noon, at most eight passes,
// converged when two estimates agree within a second. An estimate that still
// moved by more than a quarter of a day in the last pass is an oscillation
// between the two ends of the day, not an event of this date.
constexpr double kFirstEstimateHours = 12.0;
constexpr int kMaxPasses = 8;
constexpr double kConvergedHours = 1.0 / 3600.0;
constexpr double kLargestLastStepHours = 6.0;

// The marker of a search without an event: -1:00:00 on the caller's date.
void MarkNoEvent(CDateTime& date)
{
    date.SetTimeOfDay(kNoEvent);
}

// Where the moving-body iteration ended.
struct SMovingEstimate {
    double hours = -1.0;    // local clock hours of the date; -1 without an event
    double lastStep = 0.0;  // hours moved by the last pass
    double results[6] = { -1.0, -1.0, -1.0, -1.0, -1.0, -1.0 };
};

// The formula gives times within half a sidereal day of noon, so an event in
// the first or last two minutes of the day comes out one sidereal day off,
// and an estimate near midnight would jump to the other end of the day. Each
// pass therefore takes the formula's time, give or take a sidereal day,
// that lies nearest the last estimate.
double NearestEquivalent(double formulaHours, double estimate)
{
    if (formulaHours - estimate > kSiderealDayHours / 2.0)
        return formulaHours - kSiderealDayHours;
    if (estimate - formulaHours > kSiderealDayHours / 2.0)
        return formulaHours + kSiderealDayHours;
    return formulaHours;
}

bool IsEvent(int event)
{
    return event >= kRiseEvent && event <= kSetEvent;
}

// The universal Julian date of `hours` of local clock time on the date's
// calendar day. Hours outside 0 to 24 reach into the neighbouring days.
double UniversalJulianDate(const SEventContext& context, const CDateTime& date, double hours)
{
    CDateTime local { CDateTime::kLocal, date.m_year, date.m_month, date.m_day, 0, 0, 0 };
    local.SetTimeOfDay(hours);
    local.Normalize();
    local.ToUniversal(context.location.m_timeZone, context.dstCorrection);
    return local.GetJulianDate();
}

// The Sun's topocentric place for the Sun, Moon, planet and twilight searches.
SSun SunAt(const SEventContext& context, double jd, double jde)
{
    SSun sun;
    SunApparentPosition(sun, jd, jde, context.location);
    return sun;
}

// One twilight search: the Sun's centre through the depth, rise or set slot.
bool FindTwilight(const SEventContext& context, CDateTime& date, int kind, int event)
{
    const double h0 = TwilightAltitude(kind);
    return FindMovingRiseTransitSet(context, date, event, [&](double jd, double jde) {
        const SSun sun = SunAt(context, jd, jde);
        return SEventPosition { sun.m_topocentricRa, sun.m_topocentricDec, h0 };
    });
}

// The moving-body iteration from noon. The slots persist from pass to pass: when the body stops reaching h0 in a
// later pass, the formula leaves the previous estimate in place.
SMovingEstimate IterateEvent(const SEventContext& context, const CDateTime& date, int event,
                             const EventPositionSource& position)
{
    const double lst0 = ReferenceSiderealTime(context, date);
    SMovingEstimate e;
    double t = kFirstEstimateHours;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double jd = UniversalJulianDate(context, date, t);
        const SEventPosition p = position(jd, jd + DeltaT(jd));
        RiseTransitSet(e.results, lst0, context.location.m_latitude, p.ra, p.dec, p.h0);
        // Until the formula has written a time, -1 is only the mark of none.
        const double slot = e.results[event];
        const double next = slot == kNoEvent || t == kNoEvent ? slot : NearestEquivalent(slot, t);
        e.lastStep = std::fabs(next - t);
        t = next;
        if (e.lastStep < kConvergedHours)
            break;
    }
    e.hours = t;
    return e;
}

} // namespace

double EventRefractionTerm(const SEventContext& context)
{
    return context.atmosphericRefraction ? kHorizonRefraction : 0.0;
}

double ReferenceSiderealTime(const SEventContext& context, const CDateTime& date)
{
    const double jd = UniversalJulianDate(context, date, kFirstEstimateHours);
    return SiderealTime(jd, jd + DeltaT(jd), context.location.m_longitude);
}

bool FindFixedRiseTransitSet(const SEventContext& context, CDateTime& date, double ra, double dec,
                             int event, double h0, double* azimuth)
{
    if (!IsEvent(event)) {
        MarkNoEvent(date);
        return false;
    }
    double results[6] = { kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent };
    RiseTransitSet(results, ReferenceSiderealTime(context, date), context.location.m_latitude, ra,
                   dec, h0);
    const double t = results[event];
    if (!(t >= 0.0 && t <= kHoursPerDay)) {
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

bool FindMovingRiseTransitSet(const SEventContext& context, CDateTime& date, int event,
                              const EventPositionSource& position, double* azimuth)
{
    if (!IsEvent(event)) {
        MarkNoEvent(date);
        return false;
    }
    const SMovingEstimate found = IterateEvent(context, date, event, position);
    // Written so that a place or position that is not a number finds nothing.
    if (!(found.lastStep <= kLargestLastStepHours && found.hours >= 0.0 && found.hours <= kHoursPerDay)) {
        MarkNoEvent(date);
        return false;
    }
    date.SetTimeOfDay(found.hours);
    if (azimuth)
        *azimuth = found.results[3 + event];
    return true;
}

bool FindSunRiseTransitSet(const SEventContext& context, CDateTime& date, int event, double* azimuth)
{
    const double refraction = EventRefractionTerm(context);
    return FindMovingRiseTransitSet(context, date, event, [&](double jd, double jde) {
        const SSun sun = SunAt(context, jd, jde);
        return SEventPosition { sun.m_topocentricRa, sun.m_topocentricDec, refraction - sun.m_diameter / 2.0 };
    }, azimuth);
}

bool FindMoonRiseTransitSet(const SEventContext& context, CDateTime& date, int event, double* azimuth)
{
    const double refraction = EventRefractionTerm(context);
    return FindMovingRiseTransitSet(context, date, event, [&](double jd, double jde) {
        const SSun sun = SunAt(context, jd, jde);
        SMoon moon;
        ComputeMoon(moon, jd, jde, context.location, sun.m_ra, sun.m_dec, sun.m_distance, sun.m_longitude);
        return SEventPosition { moon.m_topocentricRa, moon.m_topocentricDec, refraction - moon.m_diameter / 2.0 };
    }, azimuth);
}

bool FindPlanetRiseTransitSet(const SEventContext& context, CDateTime& date, int planet, int event,
                              double* azimuth)
{
    // The planet theory leaves a record of an unknown number untouched, which
    // would put a phantom body at 0h 0 degrees; no such planet has events.
    if (planet < kPlanetMercury || planet > kPlanetPluto || planet == kPlanetEarth) {
        MarkNoEvent(date);
        return false;
    }
    const double refraction = EventRefractionTerm(context);
    return FindMovingRiseTransitSet(context, date, event, [&](double jd, double jde) {
        const SSun sun = SunAt(context, jd, jde);
        SPlanet body;
        body.m_number = planet;
        ComputePlanet(body, jd, jde, context.location, sun.m_ra, sun.m_dec, sun.m_distance);
        return SEventPosition { body.m_topocentricRa, body.m_topocentricDec, refraction - body.m_diameter / 2.0 };
    }, azimuth);
}

bool FindPlanetMoonRiseTransitSet(const SEventContext& context, CDateTime& date, int moon, int event,
                                  double* azimuth)
{
    SSatelliteRef ref;
    if (moon > kSolarSystemTriton || !SatelliteFromSolarSystemIndex(moon, ref)) {
        MarkNoEvent(date);
        return false;
    }
    const double refraction = EventRefractionTerm(context);
    return FindMovingRiseTransitSet(context, date, event, [&](double jd, double jde) {
        SSatellite moons[5];
        switch (ref.m_planet) {
        case kPlanetMars:
            ComputeMarsMoons(moons, context.location, jd, jde);
            break;
        case kPlanetJupiter:
            ComputeGalileanMoons(moons, context.location, kGalileanSetObserver, jd, jde);
            break;
        case kPlanetSaturn: {
            CSaturn saturn;
            saturn.ComputeSatellites(jd, jde, context.location);
            return SEventPosition { saturn.m_moons[ref.m_index].m_ra, saturn.m_moons[ref.m_index].m_dec,
                                    refraction - saturn.m_moons[ref.m_index].m_angularRadius };
        }
        case kPlanetUranus:
            ComputeUranusSatellites(moons, jd, jde, context.location);
            break;
        default:
            ComputeTriton(moons, context.location, jd, jde);
            break;
        }
        // Saturn, the one planet with more than five moons, has returned above.
        const SSatellite& taken = moons[ref.m_index];
        return SEventPosition { taken.m_ra, taken.m_dec, refraction - taken.m_angularRadius };
    }, azimuth);
}

double TwilightAltitude(int kind)
{
    switch (kind) {
    case kCivilTwilight:
        return kCivilTwilightAltitude;
    case kNauticalTwilight:
        return kNauticalTwilightAltitude;
    default:
        return kAstronomicalTwilightAltitude;
    }
}

bool FindDawn(const SEventContext& context, CDateTime& date, int kind)
{
    return FindTwilight(context, date, kind, kRiseEvent);
}

bool FindDusk(const SEventContext& context, CDateTime& date, int kind)
{
    return FindTwilight(context, date, kind, kSetEvent);
}
