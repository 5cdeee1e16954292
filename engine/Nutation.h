#pragma once

// Nutation (IAU 1980), the obliquity of the ecliptic, and the conversions from
// equatorial to ecliptic and galactic coordinates. Dates are Julian ephemeris
// dates (TT) in days; angles are radians.

// Nutation in longitude and in obliquity by the 106-term IAU 1980 series
// (Wahr 1981, as in the Astronomical Almanac), good to about 0.001". Keeps the
// last date and its result (a one-entry cache, relying on the single UI thread),
// so every star and body of one date shares one evaluation.
void ComputeNutation(double& dpsi, double& deps, double jde);

// Mean obliquity of the ecliptic of date by the polynomial of Simon et al.
// (1994) in Julian millennia, valid for several thousand years around J2000.
// It serves the nutation rotation, the equation of the equinoxes, the ecliptic
// conversion of vectors and the vector precession.
double MeanObliquity(double jde);

// True obliquity of date as the document keeps it: the IAU 1976 mean obliquity
// plus NutationInObliquity1900.
double TrueObliquity(double jde);

// A short series for the nutation in obliquity referred to 1900 (nine terms),
// good to about 0.01".
double NutationInObliquity1900(double jde);

// First-order nutation corrections of a right ascension and declination of date
// (the mean equator of jde to the true equator). A declination at a pole is
// kept from dividing by zero.
void NutateEquatorial(double& dRa, double& dDec, double jde, double ra, double dec);

// Turns an equatorial vector from the mean to the true equator and equinox of
// jde by the rigorous rotation; reports the nutation (radians) and the change of
// the vector's right ascension (seconds of time) and declination (arcseconds).
void ApplyNutation(double v[3], double& dpsi, double& deps, double& dRaSeconds,
                   double& dDecArcsec, double jde);

// Ecliptic longitude in [0, 2 pi) and latitude of an equatorial direction for
// the given obliquity. Keeps the sine and cosine of the last obliquity, since the
// ecliptic grid and the pointer read-out ask with the same one for every point.
void EquatorialToEcliptic(double& lon, double& lat, double obliquity, double ra, double dec);

// Ecliptic longitude in [0, 2 pi), latitude and length of an equatorial vector,
// referred to the mean ecliptic and equinox of jde. With precessFirst nonzero a
// copy of the J2000 vector is first precessed to jde; v itself is not changed.
void EquatorialToEclipticVector(const double v[3], double polar[3], int precessFirst, double jde);

// Galactic longitude in [0, 2 pi) and latitude of a direction on the mean
// equator and equinox of J2000.0, in the galactic frame of kGalacticPoleRa,
// kGalacticPoleDec and kGalacticNodeLongitude. The whole program converts
// through this one frame: a place of another equator (B1950, of date) is
// precessed to J2000.0 first.
void EquatorialToGalactic(double& l, double& b, double ra, double dec);

// The inverse: right ascension in [0, 2 pi) and declination on the mean
// equator and equinox of J2000.0 of a galactic direction. The poles convert
// without dividing by zero.
void GalacticToEquatorial(double& ra, double& dec, double l, double b);

// The change of longitude and latitude (radians) from the direction of vector a
// to that of b: first-order formulas for small changes, exact ones otherwise;
// the longitude change lies in [-pi, pi].
void LonLatDifference(const double a[3], const double b[3], double& dLon, double& dLat);
