#pragma once

struct SRotation;

// Conversions into equatorial coordinates for the systems that have no chart
// frame of their own: ecliptic and galactic points reach the chart through the
// equator. Angles are radians.

// Right ascension in [0, 2 pi) and declination of an ecliptic direction for the
// given obliquity. Keeps the sine and cosine of the last obliquity (a one-entry
// cache relying on the single UI thread): every point of one render asks with
// the same one. The poles convert without dividing by zero.
void EclipticToEquatorial(double lon, double lat, double obliquity, double& ra, double& dec);

// Galactic points and places of date. The galactic frame is the engine's one,
// defined on the equator of J2000.0 (EquatorialToGalactic); `j2000ToDate` is a
// precession from J2000.0 to the date (PrecessionMatrix), which the galactic
// grid keeps for the chart's date. Both directions go through the same matrix
// (one way turned by its transpose), so a point read back from the chart
// lands on the grid line drawn through it.
void GalacticToEquatorialOfDate(const SRotation& j2000ToDate, double l, double b, double& ra, double& dec);
void EquatorialOfDateToGalactic(const SRotation& j2000ToDate, double ra, double dec, double& l, double& b);
