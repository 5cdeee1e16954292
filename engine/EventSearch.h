#pragma once

#include "DateTime.h"
#include "Location.h"

// Rise, transit, set and twilight searches: the local clock time, on a given
// calendar date and at the observing place, at which an object crosses its
// event altitude or the meridian. Each search builds whatever positions it
// needs for itself and changes nothing but the caller's date.
//
// Results: on success the caller's date keeps its year, month, day and kind
// and gets the event's local clock time; without an event its time of day
// becomes -1:00:00 and the search returns false.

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

// The standard horizon refraction, -34' exactly, as an event altitude term.
inline constexpr double kHorizonRefraction = -0.009890199094634535;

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
