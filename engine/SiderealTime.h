#pragma once

// Local apparent sidereal time in radians, [0, 2 pi), of an instant given as a
// universal Julian date jd and as the dynamical date jde = jd + DeltaT(jd), at a
// longitude in radians (east positive; 0 gives Greenwich apparent sidereal time).
//
// Greenwich mean sidereal time at the preceding 0h UT by the IAU 1982
// expression, advanced at the sidereal rate of that date, plus the equation of
// the equinoxes from the IAU 1980 nutation (cached by ComputeNutation) and the
// mean obliquity of date.
double SiderealTime(double jd, double jde, double longitude);
