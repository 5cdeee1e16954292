#pragma once

#include <string>
#include <string_view>

struct SSeriesTable;

// Name field length of an orbit record, in UTF-16 units with the terminating 0.
inline constexpr int kOrbitNameLength = 16;

// The orbit of one body that circles the Sun: the major planets through their
// series tables, asteroids and comets through Keplerian elements.
struct SOrbit {
    // UTF-16, zero-terminated within the field (see OrbitName, SetOrbitName).
    char16_t name[kOrbitNameLength];
    // Julian ephemeris date of the mean anomaly (elliptic, hyperbolic) or of
    // perihelion passage (parabolic). A series record holds the date of its
    // last evaluation.
    double epoch;
    // Inclination, longitude of the ascending node and argument of perihelion,
    // degrees, referred to the ecliptic and equinox of `equinox`.
    double inclination;
    double node;
    double perihelion;
    // Semi-major axis a (AU), or the perihelion distance q when
    // usesPerihelionDistance is set; parabolic and hyperbolic orbits always read q.
    double axis;
    // Mean daily motion n, radians per day; 0 derives it from a.
    double dailyMotion;
    double eccentricity;
    // Mean anomaly at the epoch, degrees.
    double meanAnomaly;
    // Julian date of the equinox and ecliptic of the angles above; a series
    // evaluation sets it to J2000.0.
    double equinox;
    // Magnitude at unit distances from the Sun and the Earth, V(1,0).
    double magnitude;
    // Equatorial semi-diameter at 1 AU, arcseconds.
    double semiDiameter;
    // Non-zero when `axis` holds q for an elliptic orbit.
    int usesPerihelionDistance;
    // The body's series, or null for a Keplerian orbit.
    const SSeriesTable* series;
    // The last series result: longitude (radians, J2000 ecliptic) and radius
    // (AU), before any barycentre correction.
    double seriesLongitude;
    double seriesRadius;
};

// The name of a record as UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string OrbitName(const SOrbit& orbit);

// Sets the name of a record from UTF-8, cut to the 15 UTF-16 units that fit
// before the terminating 0 without splitting a character; a malformed byte
// becomes U+FFFD.
void SetOrbitName(SOrbit& orbit, std::string_view utf8);

// The constant record of a major planet by its PlanetNumber (1 Mercury,
// 2 Venus, 3 the Earth, 4 Mars ... 9 Pluto), or null for any other number. The
// records change only in their epoch, equinox and last series result. The
// Earth's record carries the Earth-Moon barycentre series.
SOrbit* PlanetOrbit(int planetNumber);

// Heliocentric position of a body at jde (Julian ephemeris date).
//
// equatorial: rectangular coordinates on the mean equator and equinox J2000.0
// (AU). polar: ecliptic longitude in [0, 2 pi) and latitude (radians, mean
// ecliptic and equinox J2000.0) and the radius vector (AU).
//
// A record with a series is evaluated through it and updated (epoch = jde,
// equinox = J2000.0, its series longitude and radius). The Earth's record,
// recognised by identity, is moved from the barycentre to the Earth with the
// Moon's geocentric vector; that vector is kept in a one-entry cache keyed by
// jde, since the Sun, the planets and the Moon ask for the Earth at the same
// date in a row (single user-interface thread).
//
// A record without a series is a Keplerian orbit (Gaussian constant
// k = 0.01720209895): elliptic for e < 1, parabolic for e = 1 (Barker's
// equation), hyperbolic for e > 1. Its elements are turned from the ecliptic
// of their equinox to the equator by that date's mean obliquity and precessed
// to J2000.0. A perihelion distance or semi-major axis at or below 1e-9 AU
// (or not a number) is taken as 1e-9 AU, and a negative or missing (NaN)
// eccentricity as 0, so that degenerate elements still give finite places.
// No failure is reported.
void OrbitPosition(SOrbit& orbit, double equatorial[3], double jde, double polar[3]);
