#pragma once

#include "Constants.h"

#include "DateTime.h"
#include "Location.h"

#include <functional>

// Rise, transit, set and twilight searches: the local clock time, on a given
// calendar date and at the observing place, at which an object crosses its
// event altitude or the meridian. Each search builds whatever positions it
// needs for itself and changes nothing but the caller's date.
//
// Results: on success the caller's date keeps its year, month, day and kind
// and gets the event's local clock time, to the second (an event in the day's
// last half second reads 23:59:59, not 00:00:00 of the next day); without an
// event its time of day becomes -1:00:00 and the search returns false.

// Events of a rise/transit/set search.
enum RiseSetEvent { kRiseEvent = 0, kTransitEvent = 1, kSetEvent = 2 };

// Twilight depths: 0 civil (-6 degrees), 1 nautical (-12), anything else
// astronomical (-18).
enum TwilightKind { kCivilTwilight = 0, kNauticalTwilight = 1, kAstronomicalTwilight = 2 };

// What a search reads of the observer: the place (longitude east, latitude,
// time zone in hours east), the daylight-saving correction (-1.0 h in summer
// time, else 0.0) and whether refraction lifts bodies at the horizon.
struct SEventContext {
    CLocation location;
    double dstCorrection = 0.0;
    bool atmosphericRefraction = true;
};

// The Sun's centre at the three twilight depths (radians).
inline constexpr double kCivilTwilightAltitude = -6.0 * kDegToRad;
inline constexpr double kNauticalTwilightAltitude = -12.0 * kDegToRad;
inline constexpr double kAstronomicalTwilightAltitude = -18.0 * kDegToRad;

// The standard horizon refraction, -34' exactly, as an event altitude term.
inline constexpr double kHorizonRefraction = -34.0 * kArcminToRad;

// The refraction term of the event altitude: -34' with refraction, else 0.
double EventRefractionTerm(const SEventContext& context);

// The local sidereal time at 12:00 local clock time of the date's calendar day
// (radians): the fixed reference of every search on that day.
double ReferenceSiderealTime(const SEventContext& context, const CDateTime& date);

// Rise (event 0), transit (1) or set (2) of a fixed point of date (right
// ascension and declination, radians) on the date's calendar day, for the
// event altitude h0 (radians). `azimuth`, when not null, receives on success
// the rise or set azimuth, or the altitude at transit. One evaluation: the
// point does not move during the day.
bool FindFixedRiseTransitSet(const SEventContext& context, CDateTime& date, double ra, double dec,
                             int event, double h0, double* azimuth = nullptr);

// The clock time on the date's calendar day at which a point of right
// ascension `ra` and declination `dec` transits, that is, at which the local
// sidereal time equals `ra`. Of two such times in one day it gives the one
// nearer to noon.
bool TimeForSiderealTime(const SEventContext& context, CDateTime& date, double ra, double dec);

// Where a moving body stands at one instant, for the rise, transit and set
// iteration: apparent (topocentric) right ascension and declination of date
// and the event altitude, radians.
struct SEventPosition {
    double ra = 0.0;
    double dec = 0.0;
    double h0 = 0.0;
};

// Computes a body's SEventPosition for the universal Julian date jd and the
// Julian ephemeris date jde (TT) of the same instant.
using EventPositionSource = std::function<SEventPosition(double jd, double jde)>;

// Rise (event 0), transit (1) or set (2) of a moving body on the date's
// calendar day: the clock time at which the body's altitude, from its own
// place at that time, crosses h0 (upwards for a rise, downwards for a set), or
// at which it crosses the meridian standing at or above h0.
//
// Starting at 12:00 local time, the body's place at the last estimate goes
// through the rise, transit and set formula against the fixed sidereal time of
// noon, up to eight times, until two estimates agree within a second. Each
// estimate is the formula's time give or take a sidereal day, whichever lies
// nearest the last one, so that events in the first and last minutes of the
// day (which the formula alone puts a sidereal day away) are found too. An
// estimate is taken only when the last pass found the event at the body's
// place of the estimate before and the time lies within 0 to 24 hours.
//
// Otherwise (a body that only just reaches h0 on that day, or only just fails
// to, crosses the threshold between passes; estimates may also swing between
// the two ends of the day) the day itself is searched: the altitude is looked
// at hourly from 23:00 of the day before to 01:00 of the day after, every
// crossing between two looks is solved to a tenth of a second, and around
// every lowest or highest look within 0.1 degrees of h0 the true extreme is
// sought, so that a dip below h0 (or a rise above it) of a few minutes between
// two looks is found as well. Of two events in the day the one nearer noon is
// given. Fails (-1:00:00, false) when there is none. That search costs about 30
// position evaluations, a few more near an extreme; most days never need it.
// `azimuth` as for FindFixedRiseTransitSet.
bool FindMovingRiseTransitSet(const SEventContext& context, CDateTime& date, int event,
                              const EventPositionSource& position, double* azimuth = nullptr);

// The Sun's upper limb at the horizon (h0 = refraction term - semi-diameter),
// from its topocentric place; transit of its centre.
bool FindSunRiseTransitSet(const SEventContext& context, CDateTime& date, int event,
                           double* azimuth = nullptr);

// The same for the Moon's topocentric place: the parallax is in the place, so
// h0 carries only the refraction term and the semi-diameter.
bool FindMoonRiseTransitSet(const SEventContext& context, CDateTime& date, int event,
                            double* azimuth = nullptr);

// The same for a major planet by PlanetNumber (1, 2, 4 to 9); any other number
// fails.
bool FindPlanetRiseTransitSet(const SEventContext& context, CDateTime& date, int planet, int event,
                              double* azimuth = nullptr);

// The same for a planetary moon by SolarSystemIndex (12 to 31); each pass
// computes the moon's whole system. h0 is the refraction term less the moon's
// angular radius. Any other index fails.
bool FindPlanetMoonRiseTransitSet(const SEventContext& context, CDateTime& date, int moon, int event,
                                  double* azimuth = nullptr);

// The Sun's centre at the twilight depth: 0 civil (-6 degrees), 1 nautical
// (-12), any other kind astronomical (-18).
double TwilightAltitude(int kind);

// Morning twilight: the clock time at which the Sun's centre rises through the
// depth of `kind`; no refraction and no semi-diameter enter. Fails where the
// Sun stays above (or below) that depth all day.
bool FindDawn(const SEventContext& context, CDateTime& date, int kind);
// Evening twilight: the Sun's centre setting through the depth of `kind`.
bool FindDusk(const SEventContext& context, CDateTime& date, int kind);
