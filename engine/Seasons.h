#pragma once

#include "DateTime.h"

// Equinoxes, solstices and the lengths of the seasons of a calendar year.
//
// Method (Meeus, Astronomical Algorithms, the chapter on equinoxes and
// solstices): a mean instant from the published polynomial in the year,
// refined with this program's own solar theory until the Sun's apparent
// longitude of date stands at 0, 90, 180 or 270 degrees within half a second
// of time. The polynomial for the years -1000..1000 serves every year before
// 1000, the one for 1000..3000 every year from 1000 on; far outside those
// spans the iteration still finds the instant of the solar theory, whose own
// accuracy then sets the limit. Delta T is taken once, at the mean instant.
//
// Years are astronomical (0 is 1 BC). Results are universal time (kind
// kUniversal) rounded to the second, as CDateTime::SetJulianDate rounds.
// The solar theory's one-entry cache afterwards holds the last date evaluated
// here (single UI thread).

// Selects the event of SeasonInstant.
enum SeasonEvent { kMarchEquinox = 0, kJuneSolstice = 1, kSeptemberEquinox = 2, kDecemberSolstice = 3 };

// The instant of one event (SeasonEvent; any other value is taken as the
// March equinox) of the year.
CDateTime SeasonInstant(int year, int event);

CDateTime VernalEquinox(int year);
CDateTime SummerSolstice(int year);
CDateTime AutumnalEquinox(int year);
CDateTime WinterSolstice(int year);

// Days between the two bounding events, each already rounded to the second:
// March equinox to June solstice, June solstice to September equinox,
// September equinox to December solstice, and December solstice to the
// March equinox of the next year.
double SpringLength(int year);
double SummerLength(int year);
double FallLength(int year);
double WinterLength(int year);
