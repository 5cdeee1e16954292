#pragma once

struct SRotation;

// Conversions into equatorial coordinates for the systems that have no chart
// frame of their own: ecliptic and galactic points reach the chart through the
// equator. Angles are radians.

// The equator and equinox of B1950.0, to which galactic coordinates are referred.
inline constexpr double kB1950 = 2433282.42346;

// Right ascension in [0, 2 pi) and declination of an ecliptic direction for the
// given obliquity. Keeps the sine and cosine of the last obliquity (a one-entry
// cache relying on the single UI thread): every point of one render asks with
// the same one. The poles convert without dividing by zero.
void EclipticToEquatorial(double lon, double lat, double obliquity, double& ra, double& dec);

// Right ascension in [0, 2 pi) and declination, referred to B1950.0, of a
// galactic direction (the IAU 1958 frame, defined on the B1950 equator).
void GalacticToEquatorial(double l, double b, double& ra, double& dec);

// The inverse: galactic longitude in [0, 2 pi) and latitude of a direction on
// the equator and equinox of B1950.0.
void EquatorialB1950ToGalactic(double ra, double dec, double& l, double& b);

// The same carried to the equator of date: the B1950 direction is turned by
// `b1950ToDate`, a precession from B1950.0 to the date (PrecessionMatrix).
void GalacticToEquatorialOfDate(const SRotation& b1950ToDate, double l, double b, double& ra,
                                double& dec);
