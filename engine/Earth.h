#pragma once

// The Earth's heliocentric place, from which every apparent place is seen.
// Positions are rectangular coordinates on the mean equator and equinox of
// J2000.0 in AU; dates are Julian ephemeris dates (TT).

// The Earth's position at jde, from the Earth's orbit record (the Earth-Moon
// barycentre series with the Moon's offset taken off). No cache: the light
// time and the Earth's velocity ask for it at dates of their own.
void EarthPosition(double jde, double position[3]);

// The Earth at one date, with its J2000 ecliptic longitude, latitude (radians)
// and radius vector (AU).
struct SEarthAtDate {
    double m_jde = 0.0;
    double m_position[3] = { 0.0, 0.0, 0.0 };
    double m_polar[3] = { 0.0, 0.0, 0.0 };
};

// The Earth at jde from the program's one Earth cache: the Sun, the Moon, the
// planets, their moons' parents, the asteroids and the comets of one date all
// read the same evaluation of the series. A one-entry cache keyed by jde
// (empty key kEmptyCacheKey), relying on the single UI thread; the reference
// stays valid until the next call with another date.
const SEarthAtDate& EarthAtDate(double jde);
