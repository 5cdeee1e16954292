#pragma once

struct SSatellite;
class CLocation;

// Neptune's moon Triton for one instant and one observing place: fills
// moons[0] ("Triton", "I") whole.
//
// jd: universal Julian date (sidereal time only); jde: Julian ephemeris date
// (TT). Triton moves retrograde on a precessing Keplerian ellipse referred to
// a fixed Laplacian plane on the B1950.0 equator (Harris's elements, epoch
// JD 2433282.5); the offset is seen along the line of sight to Neptune at the
// light-time-retarded instant and added to Neptune's topocentric place. m_y
// points to the celestial north of date; the magnitude has no phase term.
// The offset from Neptune agrees with the Swiss Ephemeris moon files within
// 0.05" between 1995 and 2040.
void ComputeTriton(SSatellite moons[1], const CLocation& place, double jd, double jde);

// Triton's mean anomaly L - P, radians in [0, 2 pi), d days after
// JD 2433282.5 (TT).
double TritonMeanAnomaly(double d);
