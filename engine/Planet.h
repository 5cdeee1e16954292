#pragma once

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

// One major planet's computed state for an instant and an observing place.
//
// Angles are radians unless a comment says otherwise. An apparent place is on
// the true equator and equinox of date with light time, light deflection,
// aberration and nutation. The nutation and parallax corrections are in
// seconds of time (right ascension) and arcseconds (declination).
struct SPlanet {
    // PlanetNumber; any number but the Earth's.
    int m_number = 1;
    // Copied from the orbit record on every computation ("Mercury" ... "Pluto").
    std::string m_name;
    // Apparent motion, radians per day.
    double m_dailyMotionRa = 0.0;
    double m_dailyMotionDec = 0.0;
    // Light-time-corrected minus geometric direction.
    double m_lightTimeRa = 0.0;
    double m_lightTimeDec = 0.0;
    // Light-time-corrected planet minus the Earth, J2000 equator, AU.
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
    double m_magnitude = 0.0;
    double m_diameter = 0.0;
    double m_elongation = 0.0;
    double m_phaseAngle = 0.0;
    // Illuminated fraction of the disk, percent (0 to 100).
    double m_illumination = 0.0;
    // Position angle of the bright limb, [0, 2 pi).
    double m_brightLimb = 0.0;
    double m_siderealTime = 0.0;
};

// Fills every field of planet (whose m_number says which planet) for the
// instant given as the universal Julian date jd (only for the sidereal time)
// and the Julian ephemeris date jde (TT), seen from place. The Sun's apparent
// right ascension, declination and distance (AU) come from the caller's SSun
// of the same instant. A number outside 1, 2 and 4 to 9 leaves the record as
// it is.
//
// The heliocentric places come from the PLAN404 series; the apparent place
// adds light time, deflection by the Sun, relativistic aberration, precession
// (Simon et al. 1994) and nutation (IAU 1980). Apparent places agree with the
// DE431 ephemeris within 0.6" between 1900 and 2100, except Neptune and Pluto
// after about 2020 (up to 2.4" and 1.6" by 2100), where the 1990s ephemeris
// the series were fitted to extrapolates their poorly observed orbits.
// Magnitudes follow the Astronomical Almanac's V(1,0) and phase laws, with
// Saturn's ring term after Meeus.
//
// The Earth at jde is kept in a one-entry cache of its own, keyed by jde
// (single UI thread).
void ComputePlanet(SPlanet& planet, double jd, double jde, const CLocation& place, double sunRa,
                   double sunDec, double sunDistance);

// The ring term of Saturn's magnitude, magnitudes: the brightening by the
// rings' tilt B seen from the Earth and the phase term of the difference dU
// between the Sun's and the Earth's longitudes in the ring plane (Meeus).
// jde: TT. longitude, latitude: Saturn's apparent geocentric ecliptic place of
// date; l, b, r: its heliocentric ecliptic place of date (radians, AU).
double SaturnRingMagnitude(double jde, double longitude, double latitude, double l, double b, double r);
