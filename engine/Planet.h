#pragma once

#include "ApparentPlace.h"

#include <string>

class CLocation;

// The numbers of the major planets, shared by the orbit records, the planet
// records and the object references.
enum PlanetNumber : int {
    kPlanetMercury = 1,
    kPlanetVenus = 2,
    kPlanetEarth = 3,
    kPlanetMars = 4,
    kPlanetJupiter = 5,
    kPlanetSaturn = 6,
    kPlanetUranus = 7,
    kPlanetNeptune = 8,
    kPlanetPluto = 9,
};

// The SolarSystemIndex of an object on the chart numbers the Sun 0 and the
// Moon 3 in the Earth's place; the planets keep their PlanetNumber, and the
// planetary moons follow from 12 (Satellite.h).
inline constexpr int kSolarSystemSun = 0;
inline constexpr int kSolarSystemMoon = 3;

// One major planet's computed state for an instant and an observing place:
// the apparent place of its orbit (ApparentPlace.h) with its number, name and
// magnitude.
struct SPlanet : SApparentPlace {
    // PlanetNumber; any number but the Earth's.
    int m_number = 1;
    // Copied from the orbit record on every computation ("Mercury" ... "Pluto").
    std::string m_name;
    double m_magnitude = 0.0;
};

// Fills every field of planet (whose m_number says which planet) for the
// instant given as the universal Julian date jd (only for the sidereal time)
// and the Julian ephemeris date jde (TT), seen from place. The Sun's apparent
// right ascension, declination and distance (AU) come from the caller's SSun
// of the same instant. A number outside 1, 2 and 4 to 9 leaves the record as
// it is.
//
// The heliocentric places come from the PLAN404 series; the apparent place is
// that of ComputeApparentPlace. Apparent places agree with the
// DE431 ephemeris within 0.6" between 1900 and 2100, except Neptune and Pluto
// after about 2020 (up to 2.4" and 1.6" by 2100), where the 1990s ephemeris
// the series were fitted to extrapolates their poorly observed orbits.
// Magnitudes follow the Astronomical Almanac's V(1,0) and phase laws, with
// Saturn's ring term after Meeus.
void ComputePlanet(SPlanet& planet, double jd, double jde, const CLocation& place, double sunRa,
                   double sunDec, double sunDistance);

// The ring term of Saturn's magnitude, magnitudes: the brightening by the
// rings' tilt B seen from the Earth and the phase term of the difference dU
// between the Sun's and the Earth's longitudes in the ring plane (Meeus).
// jde: TT. longitude, latitude: Saturn's apparent geocentric ecliptic place of
// date; l, b, r: its heliocentric ecliptic place of date (radians, AU).
double SaturnRingMagnitude(double jde, double longitude, double latitude, double l, double b, double r);
