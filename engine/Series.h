#pragma once

#include "SeriesTable.h"

// Evaluators of the PLAN404 series: heliocentric places of the planets and the
// Earth-Moon barycentre, and the geocentric place of the Moon.
//
// All dates are Julian ephemeris dates (TT). Inside the series angles are
// arcseconds; results are radians and astronomical units. The series hold for
// the span of the DE404 fit (about 3000 BC to AD 3000) and still return
// numbers outside it; there is no date check.
//
// Accuracy, checked against independent theories between 1900 and 2100:
// Mercury to Uranus within 1" of VSOP87, Neptune within 4.2" (a smooth drift,
// the DE200-DE404 difference), Pluto within 0.6" of Meeus's theory, the Moon
// within 5.2" and 9 km of Meeus's lunar theory.
//
// Working state: the evaluators share one file-scope workspace (below). The
// fundamental arguments are a one-entry cache keyed by the date; the
// multiple-angle tables are overwritten by every evaluation. Everything here
// relies on the single user-interface thread and must not run concurrently.

// The shared workspace, exposed read-only for inspection.
struct SSeriesWorkspace {
    // The date of the fundamental arguments, kEmptyCacheKey before the first.
    double date;
    // The fundamental arguments of that date, radians (slots of SeriesTable.h).
    double arguments[kSeriesSlots];
    // The Moon's mean longitude of that date in arcseconds, mean equinox of date.
    double moonMeanLongitude;
    // [a][j] holds sin and cos of (j + 1) times argument a, as last filled.
    double sinMultiple[kSeriesSlots][kSeriesMaxMultiple];
    double cosMultiple[kSeriesSlots][kSeriesMaxMultiple];
};
const SSeriesWorkspace& SeriesWorkspace();

// The mean obliquity of the ecliptic of date (Simon et al. 1994), radians.
// jde: Julian ephemeris date. Polynomial in Julian millennia from J2000.0,
// evaluated by Horner's rule; 0.40909260143931053 at J2000.0.
double MeanObliquity(double jde);

// Fills the fundamental arguments of the shared workspace for jde: the mean
// longitudes of the planets and the lunar arguments D, F, l', l and L (Simon et
// al. 1994 and the lunar fit), radians, and the Moon's mean longitude in
// arcseconds. Nothing is done when jde is the date already held.
void SeriesMeanArguments(double jde);

// Fills row `slot` of both multiple-angle tables with sin and cos of 1 to n
// times `angle` (radians) by the addition formulas, so that no term of a
// series calls sin or cos. Entry 1 (twice the angle) is always written. A slot
// outside [0, kSeriesSlots) is ignored; n is capped at kSeriesMaxMultiple.
void SinCosMultiples(int slot, int n, double angle);

// Heliocentric place of a planet from one of the eight planet tables: out[0]
// longitude and out[1] latitude (radians, mean ecliptic and equinox J2000.0),
// out[2] radius vector (AU). Uses the planets' own mean longitudes, not the
// shared fundamental arguments.
void PlanetSeries(const SSeriesTable& table, double out[3], double jde);

// The same for the Earth-Moon barycentre table (int32 coefficients), built on
// the shared fundamental arguments. The result is the barycentre, not the Earth.
void EarthSeries(const SSeriesTable& table, double out[3], double jde);

// The lunar longitude-and-distance table: out[0] the longitude series and
// out[2] the distance series (relative), both arcseconds; out[1] is left
// alone. A table whose first term header ends it gives 0 for both.
void TwoCoordinateSeries(const SSeriesTable& table, double out[3], double jde);

// The lunar latitude series, arcseconds.
double MoonLatitudeSeries(double jde);

// The Moon's geocentric place at jde, without light time or nutation.
// polar: longitude, latitude (radians, mean ecliptic and equinox of date) and
// distance (AU). The longitude is kept within about half a turn of 0: it lies
// in (-180.9 deg, 179.2 deg], not in [0, 2 pi).
// equatorial: rectangular coordinates on the mean equator and equinox of date (AU).
void MoonSeriesPosition(double equatorial[3], double polar[3], double jde);
