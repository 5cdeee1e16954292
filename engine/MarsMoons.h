#pragma once

struct SSatellite;
class CLocation;

// Phobos and Deimos for one instant and one observing place: fills moons[0]
// (Phobos, "I") and moons[1] (Deimos, "II") whole.
//
// jd: universal Julian date (sidereal time only); jde: Julian ephemeris date
// (TT). Each moon moves on a precessing Keplerian ellipse referred to its
// Laplacian plane, with the elements of the Explanatory Supplement to the
// Astronomical Almanac (Sinclair; epoch 1971 November 11.0, B1950.0 equator),
// seen along the line of sight to Mars at the light-time-retarded instant and
// added to Mars's topocentric place. m_y points to the celestial north of
// date; Mars's disk is taken as a circle of 3396.2 km. The moons' offsets from
// Mars agree with the Swiss Ephemeris moon files within 0.2" between 1960 and
// 2028.
void ComputeMarsMoons(SSatellite moons[2], const CLocation& place, double jd, double jde);

// The mean anomaly L - P of Phobos (index 0) or Deimos (1), radians in
// [0, 2 pi), d days after 1971 November 11.0 TT.
double MarsMoonMeanAnomaly(int index, double d);
