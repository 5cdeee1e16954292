#pragma once

#include <limits>

// Constants shared by the astronomy routines. Angles are radians, times Julian
// days, distances astronomical units unless a name says otherwise.

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kHalfPi = 0.5 * kPi;
inline constexpr double kDegToRad = kPi / 180.0;
inline constexpr double kRadToDeg = 180.0 / kPi;
inline constexpr double kHourToRad = kPi / 12.0;
inline constexpr double kRadToHour = 12.0 / kPi;
inline constexpr double kArcminToRad = kPi / (180.0 * 60.0);
inline constexpr double kArcsecToRad = kPi / (180.0 * 3600.0);

// Julian date of the standard epoch J2000.0 (2000 January 1.5 TT).
inline constexpr double kJ2000 = 2451545.0;
// Days in a Julian century and a Julian millennium.
inline constexpr double kDaysPerCentury = 36525.0;
inline constexpr double kDaysPerMillennium = 365250.0;

// The smallest magnitude a cosine or denominator is allowed to take before a
// division: below it the value is replaced by this one with its sign (the
// spacing of doubles at 1).
inline constexpr double kNearZero = std::numeric_limits<double>::epsilon();

// The key of a one-entry cache that holds nothing yet.
inline constexpr double kEmptyCacheKey = 1e9;

// The sidereal day in days and in hours of universal time: the clock time
// between two transits of a fixed point.
inline constexpr double kSiderealDayDays = 0.997269569;
inline constexpr double kSiderealDayHours = 24.0 * kSiderealDayDays;
// The mean synodic month, from new moon to new moon, days.
inline constexpr double kSynodicMonthDays = 29.530588853;
// Seconds in a day of 24 hours.
inline constexpr double kSecondsPerDay = 86400.0;
// Arcseconds per radian (648000 / pi), and seconds of time per radian of hour
// angle (a second of time is 15 arcseconds).
inline constexpr double kRadToArcsec = 648000.0 / kPi;
inline constexpr double kRadToTimeSeconds = kRadToArcsec / 15.0;
// Mean obliquity of the ecliptic at J2000.0: the ecliptic of the J2000
// series and vector precession.
inline constexpr double kObliquityJ2000 = 84381.406173 * kArcsecToRad;
// Metres in an astronomical unit.
inline constexpr double kMetresPerAu = 149597870691.0;
// The speed of light, 299 792 458 m/s, in astronomical units per day.
inline constexpr double kSpeedOfLightAuPerDay = 299792458.0 * kSecondsPerDay / kMetresPerAu;
// The Earth's equatorial radius in metres, the unit of a place's geocentric radius.
inline constexpr double kEarthRadiusMetres = 6378137.0;
// The Gaussian gravitational constant k, radians per day: the Sun's pull that
// sets the mean motion k / a^1.5 of a body with semi-major axis a (AU).
inline constexpr double kGaussianGravitation = 0.01720209895;
// The Moon's share of the Earth-Moon mass (the Earth is 81.300585 Moons): the
// fraction of the geocentric Moon vector by which the Earth lies off the
// barycentre.
inline constexpr double kMoonMassShare = 1.0 / (1.0 + 81.300585);
// Kilometres in an astronomical unit: the scale between a planet's place (AU)
// and its moons' orbits (km).
inline constexpr double kKilometresPerAu = kMetresPerAu / 1000.0;
// Julian date of 1900 January 0.5, the epoch J1900.0 of the older series and
// theories (the short nutation series, Jupiter's equator, Saturn's moons).
inline constexpr double kJ1900 = 2415020.0;
// Julian ephemeris date of the Besselian epoch B1900.0.
inline constexpr double kJdB1900 = 2415020.31352;
// Julian ephemeris date of the equinox B1950.0: the frame of the older moon
// theories and of the astrometric places that old charts are drawn for.
inline constexpr double kJdB1950 = 2433282.42346;
// Julian ephemeris date of the equinox B1875.0, along whose meridians and
// parallels the constellation boundaries run.
inline constexpr double kJdB1875 = 2405889.25855;
// The galactic frame on the mean equator and equinox of J2000.0 (the IAU 1958
// system carried to J2000): right ascension and declination of the north
// galactic pole, and the galactic longitude of the ascending node of the
// galactic plane on that equator (that of the north celestial pole less 90 deg).
inline constexpr double kGalacticPoleRa = 192.85948 * kDegToRad;
inline constexpr double kGalacticPoleDec = 27.12825 * kDegToRad;
inline constexpr double kGalacticNodeLongitude = 32.93192 * kDegToRad;
