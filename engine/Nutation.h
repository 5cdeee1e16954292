#pragma once

// Nutation (IAU 1980) and its three uses: corrections to a right ascension and
// declination of date, a rotation of an equatorial vector, and (through
// ComputeNutation) the equation of the equinoxes. Dates are Julian ephemeris
// dates (TT) in days; angles are radians.

// Nutation in longitude and in obliquity by the 106-term IAU 1980 series
// (Wahr 1981, as in the Astronomical Almanac), good to about 0.001". Keeps the
// last date and its result (a one-entry cache, each thread its own),
// so every star and body of one date shares one evaluation; the cache keeps the
// mean obliquity's sine and cosine and the nutation rotation of that date too.
void ComputeNutation(double& dpsi, double& deps, double jde);

// First-order nutation corrections of a right ascension and declination of date
// (the mean equator of jde to the true equator). A declination at a pole is
// kept from dividing by zero.
void NutateEquatorial(double& dRa, double& dDec, double jde, double ra, double dec);

// Turns an equatorial vector from the mean to the true equator and equinox of
// jde by the rigorous rotation; reports the nutation (radians) and the change of
// the vector's right ascension (seconds of time) and declination (arcseconds).
void ApplyNutation(double v[3], double& dpsi, double& deps, double& dRaSeconds,
                   double& dDecArcsec, double jde);
