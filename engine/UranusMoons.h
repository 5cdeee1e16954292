#pragma once

struct SSatellite;
class CLocation;

// Uranus's five major moons for one instant and one observing place: fills
// moons[0..4] whole, in the order of their numerals: Ariel (I), Umbriel (II),
// Titania (III), Oberon (IV), Miranda (V).
//
// jd: universal Julian date (sidereal time only); jde: Julian ephemeris date
// (TT). The analytical theory GUST86 (Laskar and Jacobson 1987) in full, at
// the instant less Uranus's light time, turned from Uranus's equator to the
// B1950.0 equator, to the FK5 equinox and then to the mean equator of date;
// each offset is seen along the line of sight to Uranus and added to its
// topocentric place. m_y points to the celestial north of date; the
// magnitudes have no phase term. The moons' offsets from Uranus agree with the
// Swiss Ephemeris moon files within 0.1" between 1995 and 2028.
void ComputeUranusSatellites(SSatellite* moons, double jd, double jde, const CLocation& place);

// A position on the orbit of GUST86's elliptic elements: semi-major axis a
// (any unit, the unit of the result), mean longitude lambda (radians), k + ih
// = e exp(i varpi), q + ip = sin(i/2) exp(i Omega). Writes x, y, z in the
// orbit's reference frame. Kepler's equation in the eccentric longitude F is
// solved by Newton steps that halve themselves whenever a step grows beyond
// the previous one, at most 20 steps.
void EllipticToRectangular(double a, double lambda, double k, double h, double q, double p, double xyz[3]);

// Turns a vector in place from the theory's Uranus equator to the Earth's
// mean equator of B1950.0 (Uranus's pole at 76 deg 36' 24", 15 deg 01' 56").
void UranusEquatorToEquator(double v[3]);

// Turns a vector in place about the z axis by the 0.525" between the FK4 and
// FK5 equinoxes at B1950.0: with back 0 every right ascension decreases by
// 0.525" (FK5 to the theory's FK4 frame), with back 1 it increases.
void RotateEquinoxOffset(double v[3], int back);
