#pragma once

class CLocation;
struct SOrbit;

// The place of a body on a heliocentric orbit as seen from the Earth: the one
// chain of corrections that the major planets, the asteroids and the comets
// go through alike. Angles are radians unless a comment says otherwise; an
// apparent place is on the true equator and equinox of date with light time,
// light deflection, aberration and nutation.

// The instant and the place from which a body is seen, with the Sun of the
// same instant (its apparent right ascension, declination and distance in AU,
// as SunApparentPosition gives them).
struct SObservation {
    double m_jd = 0.0;  // universal Julian date: the sidereal time only
    double m_jde = 0.0; // Julian ephemeris date (TT): everything else
    const CLocation* m_place = nullptr;
    double m_sunRa = 0.0;
    double m_sunDec = 0.0;
    double m_sunDistance = 0.0;
};

// What the chain computes. The nutation and parallax corrections are in
// seconds of time (right ascension) and arcseconds (declination).
struct SApparentPlace {
    // Apparent motion, radians per day.
    double m_dailyMotionRa = 0.0;
    double m_dailyMotionDec = 0.0;
    // Light-time-corrected minus geometric direction.
    double m_lightTimeRa = 0.0;
    double m_lightTimeDec = 0.0;
    // Light-time-corrected body minus the Earth, J2000 equator, AU.
    double m_geocentric[3] = { 0.0, 0.0, 0.0 };
    // Astrometric place, J2000.0 and referred to the equinox B1950.0.
    double m_astrometricRa = 0.0;
    double m_astrometricDec = 0.0;
    double m_astrometricRa1950 = 0.0;
    double m_astrometricDec1950 = 0.0;
    // Annual aberration.
    double m_aberrationRa = 0.0;
    double m_aberrationDec = 0.0;
    // Nutation in right ascension (seconds of time) and declination (arcseconds).
    double m_nutationRa = 0.0;
    double m_nutationDec = 0.0;
    // Gravitational light deflection by the Sun.
    double m_deflectionRa = 0.0;
    double m_deflectionDec = 0.0;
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
    // Geometric heliocentric ecliptic longitude, latitude (mean ecliptic and
    // equinox of date) and radius vector (AU) at the instant itself.
    double m_heliocentricLongitude = 0.0;
    double m_heliocentricLatitude = 0.0;
    double m_radiusVector = 0.0;
    // Nutation in longitude and in obliquity.
    double m_nutationLongitude = 0.0;
    double m_nutationObliquity = 0.0;
    // Apparent geocentric ecliptic longitude and latitude (ecliptic and true
    // equinox of date) and the light-time distance (AU).
    double m_longitude = 0.0;
    double m_latitude = 0.0;
    double m_distance = 0.0;
    // Light time, minutes.
    double m_lightTime = 0.0;
    // Distance from the Earth at the instant itself, without light time, AU.
    double m_geometricDistance = 0.0;
    // Angular diameter from the orbit record's semi-diameter at 1 AU (0 for a
    // body without one).
    double m_diameter = 0.0;
    double m_elongation = 0.0;
    double m_phaseAngle = 0.0;
    // Illuminated fraction of the disk, percent (0 to 100).
    double m_illumination = 0.0;
    // Position angle of the bright limb, [0, 2 pi).
    double m_brightLimb = 0.0;
    // Local apparent sidereal time of the place.
    double m_siderealTime = 0.0;
};

// Fills every field of `body` for the orbit seen at `seen`: the heliocentric
// place, light time (with its relativistic delay), deflection of the light by
// the Sun, relativistic annual aberration, precession to the date (Simon et
// al. 1994), nutation (IAU 1980), the ecliptic place through the true
// obliquity, and the topocentric correction for the place; then elongation,
// phase angle, illuminated fraction and bright limb. The magnitude, whose law
// differs between planets, asteroids and comets, is the caller's.
//
// The Earth comes from EarthAtDate (one evaluation per date for every body).
// Degenerate orbits (a body at the Sun or at the Earth) give finite numbers.
void ComputeApparentPlace(SApparentPlace& body, SOrbit& orbit, const SObservation& seen);
