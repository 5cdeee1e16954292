#pragma once

struct SRotation;

// The ecliptic and galactic systems and their way back to the equator. Every
// part of the program converts through these routines: the chart's grids and
// reference points, its centre in each system, the pointer read-out and the
// bodies' ecliptic places. Angles are radians; longitudes come out in
// [0, 2 pi).

// Ecliptic longitude and latitude of an equatorial direction for the given
// obliquity, and the inverse. Both keep the sine and cosine of the last
// obliquity in one cache (a one-entry cache, each thread its own),
// since the ecliptic grid, its reference points and the pointer read-out ask
// with the same one for every point. The poles convert without dividing by zero.
void EquatorialToEcliptic(double& lon, double& lat, double obliquity, double ra, double dec);
void EclipticToEquatorial(double& ra, double& dec, double obliquity, double lon, double lat);

// Ecliptic longitude in [0, 2 pi), latitude and length of an equatorial vector,
// referred to the mean ecliptic and equinox of jde (TT). With precessFirst
// nonzero a copy of the J2000 vector is first precessed to jde; v itself is not
// changed.
void EquatorialToEclipticVector(const double v[3], double polar[3], int precessFirst, double jde);

// Galactic longitude and latitude of a direction on the mean equator and
// equinox of J2000.0, in the galactic frame of kGalacticPoleRa,
// kGalacticPoleDec and kGalacticNodeLongitude, and the inverse. This is the
// program's one galactic frame: a place of another equator is carried to
// J2000.0 first. The poles convert without dividing by zero.
void EquatorialToGalactic(double& l, double& b, double ra, double dec);
void GalacticToEquatorial(double& ra, double& dec, double l, double b);

// The same for places of date: `j2000ToDate` is a precession from J2000.0 to
// the date (PrecessionMatrix). Both directions go through that one matrix (the
// way back by its transpose), so a point read back from the chart lands on the
// grid line drawn through it.
void EquatorialOfDateToGalactic(double& l, double& b, const SRotation& j2000ToDate, double ra, double dec);
void GalacticToEquatorialOfDate(double& ra, double& dec, const SRotation& j2000ToDate, double l, double b);
