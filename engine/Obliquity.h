#pragma once

// The obliquity of the ecliptic. Two are in use: the mean obliquity of Simon et
// al. (1994) serves the nutation rotation, the equation of the equinoxes, the
// ecliptic conversion of vectors and the vector precession; the true obliquity
// of date that the document keeps (and with which the chart draws the ecliptic)
// is the IAU 1976 mean obliquity plus a short nutation series referred to 1900.
// Dates are Julian ephemeris dates (TT) in days; angles are radians.

// Mean obliquity of the ecliptic of date by the polynomial of Simon et al.
// (1994) in Julian millennia, valid for several thousand years around J2000.
double MeanObliquity(double jde);

// True obliquity of date: the IAU 1976 mean obliquity plus
// NutationInObliquity1900.
double TrueObliquity(double jde);

// A short series for the nutation in obliquity referred to 1900 (nine terms),
// good to about 0.01".
double NutationInObliquity1900(double jde);
