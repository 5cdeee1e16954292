#pragma once

#include <string>

class CLocation;

// The Moon's computed state for an instant and an observing place.
//
// Angles are radians unless a comment says otherwise. The apparent place is
// on the true equator and equinox of date; the nutation and parallax
// corrections are in seconds of time (right ascension) and arcseconds
// (declination).
struct SMoon {
    std::string m_name = "Moon";
    // Apparent motion, radians per day.
    double m_dailyMotionRa = 0.0;
    double m_dailyMotionDec = 0.0;
    // Annual aberration of the Earth's heliocentric direction. The Moon's own
    // place carries none: it travels with the Earth, so the aberration and the
    // Earth's motion during the light time cancel.
    double m_aberrationRa = 0.0;
    double m_aberrationDec = 0.0;
    // Nutation in right ascension (seconds of time) and declination (arcseconds).
    double m_nutationRa = 0.0;
    double m_nutationDec = 0.0;
    // Apparent geocentric right ascension and declination.
    double m_ra = 0.0;
    double m_dec = 0.0;
    // Diurnal aberration.
    double m_diurnalRa = 0.0;
    double m_diurnalDec = 0.0;
    // Parallax in right ascension (seconds of time) and declination (arcseconds).
    double m_parallaxRa = 0.0;
    double m_parallaxDec = 0.0;
    // The apparent place seen from the observer.
    double m_topocentricRa = 0.0;
    double m_topocentricDec = 0.0;
    // Geometric ecliptic longitude in [0, 2 pi), latitude (mean ecliptic and
    // equinox of date) and distance (AU), as the lunar series give them.
    double m_geometricLongitude = 0.0;
    double m_geometricLatitude = 0.0;
    double m_geometricDistance = 0.0;
    // Nutation in longitude and in obliquity.
    double m_nutationLongitude = 0.0;
    double m_nutationObliquity = 0.0;
    // Apparent ecliptic longitude and latitude (ecliptic and true equinox of date).
    double m_longitude = 0.0;
    double m_latitude = 0.0;
    // Distance in equatorial radii of the Earth, and the horizontal parallax.
    double m_distanceEarthRadii = 0.0;
    double m_horizontalParallax = 0.0;
    double m_magnitude = 0.0;
    double m_diameter = 0.0;
    double m_elongation = 0.0;
    double m_phaseAngle = 0.0;
    // Illuminated fraction of the disk, percent.
    double m_illumination = 0.0;
    // Days since new moon (conjunction in longitude), 0 to one synodic month.
    double m_age = 0.0;
    // Position angle of the bright limb, [0, 2 pi).
    double m_brightLimb = 0.0;
    // For example "Waxing crescent, 3.2d after new moon" or "Full moon".
    std::string m_phaseText;
    double m_siderealTime = 0.0;
};

// The Moon's apparent geocentric place at jde (TT), from the PLAN404 lunar
// series with the light time in longitude (about 0.7") and the nutation (IAU
// 1980); agrees with the DE431 ephemeris within 0.3" between 1900 and 2100.
// Writes the moon's nutation fields. Results:
//   geometric  the series' longitude, latitude (mean ecliptic and equinox of
//              date) and distance (AU)
//   work       the apparent geocentric position, true equator of date (AU)
//   ecliptic   apparent longitude in [0, 2 pi), latitude (true obliquity) and
//              distance (AU)
//   ra, dec    apparent right ascension in [0, 2 pi) and declination
void MoonApparentPlace(SMoon& moon, double jde, double geometric[3], double work[3], double ecliptic[3],
                       double& ra, double& dec);

// Fills every field of moon for the instant given as the universal Julian date
// jd (only for the sidereal time) and the Julian ephemeris date jde (TT), seen
// from place. The Sun's apparent right ascension and declination, distance (AU)
// and geometric ecliptic longitude of date come from the caller's SSun of the
// same instant. Keeps the Earth at jde in a one-entry cache of its own (single
// UI thread).
void ComputeMoon(SMoon& moon, double jd, double jde, const CLocation& place, double sunRa, double sunDec,
                 double sunDistance, double sunLongitude);

// The lengths of three vectors and the cosines of the angles between them:
// out = |a|, |b|, |c|, cos(b, c), cos(a, c), cos(a, b).
void LengthsAndCosines(double out[6], const double a[3], const double b[3], const double c[3]);

// The phase description of the Moon: D is the apparent elongation in
// longitude from the antisolar point, radians in [0, 2 pi) (0 at full moon,
// pi / 2 at last quarter, pi at new moon), distance the Moon's distance in AU,
// which sets the days per degree of elongation.
std::string MoonPhaseText(double elongationFromFull, double distance);
