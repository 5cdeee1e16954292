#pragma once

// Indices of the results of RiseTransitSet.
inline constexpr int kRiseTime = 0;         // hours after the reference day's 0:00
inline constexpr int kTransitTime = 1;      // hours
inline constexpr int kSetTime = 2;          // hours
inline constexpr int kRiseAzimuth = 3;      // radians from the north through the east, [0, 2 pi)
inline constexpr int kTransitAltitude = 4;  // radians
inline constexpr int kSetAzimuth = 5;       // radians, [0, 2 pi)

// Rising, transit and setting of a fixed right ascension and declination (of
// date, radians) seen from a geographic latitude, relative to the local
// sidereal time lst at 12:00 local time of the day, for the event altitude h0
// (radians; -34' for refraction at the horizon, lowered by a body's
// semi-diameter, or a twilight depth). Times lie within about 11.97 hours of
// noon, on the sidereal-day scale.
//
// Writes only what happens: nothing when the object stays below h0, only the
// transit time and altitude when it stays above; results not written keep the
// caller's values (the searches preset -1.0, "does not happen"). A moving object
// is handled by the caller repeating the call at the last estimate.
void RiseTransitSet(double results[6], double lst, double latitude, double ra, double dec, double h0);

// The azimuth (radians from the north through the east, [0, 2 pi)) of a point
// of declination `dec` at hour angle `hourAngle`, seen from `latitude`: the
// azimuth RiseTransitSet gives for a rising or setting point.
double HorizonAzimuth(double hourAngle, double latitude, double dec);
