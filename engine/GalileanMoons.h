#pragma once

struct SSatellite;
class CLocation;

// The two sets of Galilean moon records: as the observer sees the moons, and
// as the Sun sees them, which locates their shadows on Jupiter's disk and
// tells when a moon stands in Jupiter's shadow.
inline constexpr int kGalileanSetObserver = 0;
inline constexpr int kGalileanSetSun = 1;

// Jupiter's pole of date (right ascension 268.0 deg + 0.1061 deg T, declination
// 64.5 deg - 0.0164 deg T, T in Julian centuries from B1950.0) against the
// direction (ra, dec) (radians, of date) in which Jupiter is seen: the angle
// between the pole and the direction, 0 to pi, and the pole's position angle
// from the north through the east, radians, not reduced. jde: TT.
void JupiterPoleAngles(double jde, double ra, double dec, double& poleDistance, double& positionAngle);

// Io, Europa, Ganymede and Callisto ("I" to "IV") for one instant and one
// observing place: fills moons[0..3] whole, for set kGalileanSetObserver or
// kGalileanSetSun.
//
// jd: universal Julian date (sidereal time only); jde: Julian ephemeris date
// (TT). The high-accuracy method of Meeus, Astronomical Algorithms, built on
// Lieske's E5 theory, from Jupiter computed at the instant less its light
// time; the offsets are turned onto the sky through Jupiter's geocentric
// (set 0) or heliocentric (set 1) ecliptic place, with m_y toward Jupiter's
// north pole. Both sets share the geocentric distance, light time, angular
// radius and magnitudes, so only the offsets and flags differ between them.
// The moons' offsets from Jupiter agree with the Swiss Ephemeris moon files
// within 0.4" between 1995 and 2028.
void ComputeGalileanMoons(SSatellite moons[4], const CLocation& place, int set, double jd, double jde);
