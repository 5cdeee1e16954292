#include "EventSearch.h"

#include "GalileanMoons.h"
#include "MarsMoons.h"
#include "Satellite.h"
#include "Saturn.h"
#include "Triton.h"
#include "UranusMoons.h"

#include "Angles.h"
#include "Constants.h"
#include "DeltaT.h"
#include "Moon.h"
#include "Planet.h"
#include "RiseSet.h"
#include "SiderealTime.h"
#include "Sun.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The result slots start as "does not happen"; the formula writes only the
// events that exist.
constexpr double kNoEvent = -1.0;
constexpr double kHoursPerDay = 24.0;

// The moving-body iteration: first estimate at noon, at most eight passes,
// converged when two estimates agree within a second.
constexpr double kFirstEstimateHours = 12.0;
constexpr int kMaxPasses = 8;
constexpr double kConvergedHours = 1.0 / 3600.0;

// The search through the whole day: the body is looked at every hour from an
// hour before the day to an hour after it, so that an extreme at either end of
// the day has a neighbour on both sides.
constexpr double kScanStartHours = -1.0;
constexpr double kScanEndHours = 25.0;
constexpr double kScanStepHours = 1.0;
// A parabola through three hourly altitudes of a diurnal arc misses the arc's
// extreme by about a hundredth of a degree at most (the fourth-order term of a
// turning sphere); an extreme that the parabola puts this near the event
// altitude is looked for properly.
constexpr double kExtremeMargin = 0.1 * kDegToRad;
// Crossings and meridian passages are solved to a tenth of a second; extremes
// to ten seconds, since the altitude hardly changes there (at 70 degrees of
// latitude, ten seconds from the lowest point the Sun is 0.00002 degrees
// higher).
constexpr double kCrossingToleranceHours = 0.1 / 3600.0;
constexpr double kExtremeToleranceHours = 10.0 / 3600.0;
// What is left of the altitude or hour angle at a solved crossing: a tenth of a
// second from it a body is within a few arcseconds; 20" is far from both that
// and a jump.
constexpr double kCrossingResidual = 1e-4;
// Safeguard of both solvers; a bracket of an hour shrinks to its tolerance in
// far fewer steps.
constexpr int kMaxSolverSteps = 60;
// The smaller golden-section fraction, 2 - (1 + sqrt 5) / 2.
constexpr double kGoldenSection = 0.3819660112501051;

// The marker of a search without an event: -1:00:00 on the caller's date.
void MarkNoEvent(CDateTime& date)
{
    date.SetTimeOfDay(kNoEvent);
}

// An event found within the day as the clock time of the caller's date. The
// time is rounded to the second, and in the day's last half second that would
// give 24:00:00 and move the date on; such an event is written as 23:59:59,
// so that the date stays the day searched.
void SetEventTime(CDateTime& date, double hours)
{
    constexpr double kLastSecondHours = kHoursPerDay - 1.0 / 3600.0;
    date.SetTimeOfDay(std::min(hours, kLastSecondHours));
}

// Where the moving-body iteration ended.
struct SMovingEstimate {
    // The last pass found the event at the body's place at the previous
    // estimate and moved the time by less than a second: the body, where it
    // then stands, reaches the event altitude (or the meridian) at `hours`.
    bool converged = false;
    double hours = kNoEvent; // local clock hours of the date
    double azimuth = 0.0;    // result slot 3 + event of the last pass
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

bool IsWithinDay(double hours)
{
    return hours >= 0.0 && hours <= kHoursPerDay;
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

// The moving-body iteration from noon. Every pass starts from empty slots, so
// a pass in which the body, at the place it has reached, no longer gets to the
// event altitude ends the iteration without an event rather than keeping the
// time of a place the body has left.
SMovingEstimate IterateEvent(const SEventContext& context, const CDateTime& date, int event,
                             const EventPositionSource& position)
{
    const double lst0 = ReferenceSiderealTime(context, date);
    SMovingEstimate e;
    double t = kFirstEstimateHours;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double jd = UniversalJulianDate(context, date, t);
        const SEventPosition p = position(jd, jd + DeltaT(jd));
        double results[6] = { kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent };
        RiseTransitSet(results, lst0, context.location.m_latitude, p.ra, p.dec, p.h0);
        if (results[event] == kNoEvent)
            return e;
        const double next = NearestEquivalent(results[event], t);
        const double step = std::fabs(next - t);
        t = next;
        e.azimuth = results[3 + event];
        // Written so that a place or position that is not a number never
        // converges.
        if (step < kConvergedHours) {
            e.converged = true;
            break;
        }
    }
    e.hours = t;
    return e;
}

// The body seen at one instant of the search's day.
struct SSeenAt {
    double hours = 0.0;     // local clock hours of the date
    double hourAngle = 0.0; // radians, -pi to pi
    double dec = 0.0;       // radians
    double altitude = 0.0;  // radians
    double excess = 0.0;    // altitude above the event altitude, radians
};

// The body's altitude through the search's day, in the frame of the day's
// noon that the rise, transit and set formula uses: the local sidereal time
// runs on from the noon value at the sidereal rate.
class CDaySky {
public:
    CDaySky(const SEventContext& context, const CDateTime& date, const EventPositionSource& position)
        : m_context(context), m_date(date), m_position(position), m_lst0(ReferenceSiderealTime(context, date))
    {
    }

    SSeenAt At(double hours) const
    {
        const double jd = UniversalJulianDate(m_context, m_date, hours);
        const SEventPosition p = m_position(jd, jd + DeltaT(jd));
        const double lst = m_lst0 + (hours - kFirstEstimateHours) * kTwoPi / kSiderealDayHours;
        const double latitude = m_context.location.m_latitude;
        SSeenAt seen;
        seen.hours = hours;
        seen.hourAngle = std::remainder(lst - p.ra, kTwoPi);
        seen.dec = p.dec;
        seen.altitude = ClampedAsin(std::sin(latitude) * std::sin(p.dec)
                                    + std::cos(latitude) * std::cos(p.dec) * std::cos(seen.hourAngle));
        seen.excess = seen.altitude - p.h0;
        return seen;
    }

    double Latitude() const { return m_context.location.m_latitude; }

private:
    const SEventContext& m_context;
    const CDateTime& m_date;
    const EventPositionSource& m_position;
    double m_lst0;
};

// What a crossing is measured by: the altitude above the event altitude for a
// rise or set, the hour angle for a transit.
double CrossingValue(const SSeenAt& seen, int event)
{
    return event == kTransitEvent ? seen.hourAngle : seen.excess;
}

// Whether the value goes through zero from `a` to `b` the way the event does:
// upwards for a rise and a transit, downwards for a set. A hour angle that
// jumps by half a turn or more has gone round through 12 hours, not through the
// meridian.
bool Crosses(const SSeenAt& a, const SSeenAt& b, int event)
{
    const double from = CrossingValue(a, event);
    const double to = CrossingValue(b, event);
    if (event == kSetEvent)
        return from >= 0.0 && to < 0.0;
    if (event == kTransitEvent && !(to - from < kPi))
        return false;
    return from < 0.0 && to >= 0.0;
}

// The crossing between a and b, which bracket it, by the Illinois form of
// the false-position method.
SSeenAt SolveCrossing(const CDaySky& sky, SSeenAt a, SSeenAt b, int event)
{
    double fa = CrossingValue(a, event);
    double fb = CrossingValue(b, event);
    int kept = 0; // which end the last two steps kept: -1 a, +1 b
    for (int i = 0; i < kMaxSolverSteps && b.hours - a.hours > kCrossingToleranceHours; ++i) {
        double t = (a.hours * fb - b.hours * fa) / (fb - fa);
        if (!(t > a.hours && t < b.hours))
            t = 0.5 * (a.hours + b.hours);
        const SSeenAt m = sky.At(t);
        const double fm = CrossingValue(m, event);
        if (fm == 0.0)
            return m;
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
            if (kept == -1)
                fb *= 0.5;
            kept = -1;
        } else {
            b = m;
            fb = fm;
            if (kept == 1)
                fa *= 0.5;
            kept = 1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// The lowest (sign -1) or highest (sign +1) point of the altitude between a
// and c, where b lies between them and is at least as extreme as both, by
// golden-section search.
SSeenAt FindExtreme(const CDaySky& sky, SSeenAt a, SSeenAt b, SSeenAt c, double sign)
{
    for (int i = 0; i < kMaxSolverSteps && c.hours - a.hours > kExtremeToleranceHours; ++i) {
        const bool right = c.hours - b.hours > b.hours - a.hours;
        const double t = right ? b.hours + kGoldenSection * (c.hours - b.hours)
                               : b.hours - kGoldenSection * (b.hours - a.hours);
        const SSeenAt x = sky.At(t);
        if (sign * x.excess > sign * b.excess) {
            (right ? a : c) = b;
            b = x;
        } else {
            (right ? c : a) = x;
        }
    }
    return b;
}

// The extreme of the parabola through three equally spaced samples.
double ParabolaExtreme(double fa, double fb, double fc)
{
    const double curvature = fa - 2.0 * fb + fc;
    if (curvature == 0.0)
        return fb;
    const double slope = 0.5 * (fc - fa);
    return fb - slope * slope / (2.0 * curvature);
}

// Adds the crossing between a and b to `found` when the two bracket one of the
// event's kind within the day. A place that jumps (not a real body's) can
// change sign without passing through zero; what the solver ends on must be
// a true crossing.
void AddCrossing(const CDaySky& sky, const SSeenAt& a, const SSeenAt& b, int event, std::vector<SSeenAt>& found)
{
    if (!Crosses(a, b, event))
        return;
    const SSeenAt crossing = SolveCrossing(sky, a, b, event);
    if (IsWithinDay(crossing.hours) && std::fabs(CrossingValue(crossing, event)) < kCrossingResidual)
        found.push_back(crossing);
}

// Every event of the day, found from the body's altitude itself: the rises or
// sets where it crosses the event altitude, or the meridian passages at which
// it stands at or above it.
std::vector<SSeenAt> SearchDay(const CDaySky& sky, int event)
{
    std::vector<SSeenAt> samples;
    for (double t = kScanStartHours; t <= kScanEndHours; t += kScanStepHours)
        samples.push_back(sky.At(t));

    std::vector<SSeenAt> found;
    for (std::size_t k = 0; k + 1 < samples.size(); ++k)
        AddCrossing(sky, samples[k], samples[k + 1], event, found);

    if (event == kTransitEvent) {
        std::erase_if(found, [](const SSeenAt& seen) { return seen.excess < 0.0; });
        return found;
    }
    // Between two hourly samples on the same side of the event altitude the
    // body may still dip below it (or rise above it) for a few minutes: around
    // every lowest or highest sample that comes near, the true extreme decides.
    for (std::size_t k = 1; k + 1 < samples.size(); ++k) {
        const SSeenAt& a = samples[k - 1];
        const SSeenAt& b = samples[k];
        const SSeenAt& c = samples[k + 1];
        const bool lowest = b.excess > 0.0 && b.excess <= a.excess && b.excess <= c.excess;
        const bool highest = b.excess < 0.0 && b.excess >= a.excess && b.excess >= c.excess;
        if (!lowest && !highest)
            continue;
        const double sign = highest ? 1.0 : -1.0;
        if (sign * ParabolaExtreme(a.excess, b.excess, c.excess) < -kExtremeMargin)
            continue;
        const SSeenAt extreme = FindExtreme(sky, a, b, c, sign);
        if (sign * extreme.excess < 0.0)
            continue;
        AddCrossing(sky, a, extreme, event, found);
        AddCrossing(sky, extreme, c, event, found);
    }
    return found;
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
    SetEventTime(date, t);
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
    const SMovingEstimate estimate = IterateEvent(context, date, event, position);
    if (estimate.converged && IsWithinDay(estimate.hours)) {
        SetEventTime(date, estimate.hours);
        if (azimuth)
            *azimuth = estimate.azimuth;
        return true;
    }
    // The iteration found no event it can vouch for: the day itself decides.
    const CDaySky sky(context, date, position);
    const std::vector<SSeenAt> found = SearchDay(sky, event);
    if (found.empty()) {
        MarkNoEvent(date);
        return false;
    }
    // Of two events of one kind in a day, the one nearer noon, as the formula
    // itself would give for a body standing still.
    const SSeenAt& best = *std::min_element(found.begin(), found.end(), [](const SSeenAt& a, const SSeenAt& b) {
        return std::fabs(a.hours - kFirstEstimateHours) < std::fabs(b.hours - kFirstEstimateHours);
    });
    SetEventTime(date, best.hours);
    if (azimuth)
        *azimuth = event == kTransitEvent ? best.altitude : HorizonAzimuth(best.hourAngle, sky.Latitude(), best.dec);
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
