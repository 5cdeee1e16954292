#pragma once

#include <string>

class CLocation;

// Position angle of the bright limb of a body at (ra, dec) lit by the Sun at
// (sunRa, sunDec), measured from the north through the east, in [0, 2 pi). A
// body exactly in line with the Sun's hour circle gets the angle of a tiny
// positive offset, so the angle never flips on rounding.
double BrightLimbAngle(double sunRa, double sunDec, double ra, double dec);

// The Sun's computed state for one instant and one observing place.
//
// Angles are radians unless a comment says otherwise. An apparent place is on
// the true equator and equinox of date and carries light time, aberration and
// nutation. The correction fields are in seconds of time (right ascension) and
// arcseconds (declination), as the properties report shows them.
struct SSun {
    std::string m_name = "Sun";
    // Geometric minus apparent place on the J2000 equator: the aberration, in
    // seconds of time and arcseconds.
    double m_aberrationRa = 0.0;
    double m_aberrationDec = 0.0;
    // The same two differences in radians divided by the light time: the
    // apparent motion, radians per day.
    double m_dailyMotionRa = 0.0;
    double m_dailyMotionDec = 0.0;
    // Nutation in right ascension (seconds of time) and declination (arcseconds).
    double m_nutationRa = 0.0;
    double m_nutationDec = 0.0;
    // Apparent geocentric right ascension and declination.
    double m_ra = 0.0;
    double m_dec = 0.0;
    // Diurnal aberration in right ascension and declination.
    double m_diurnalRa = 0.0;
    double m_diurnalDec = 0.0;
    // Parallax in right ascension (seconds of time) and declination (arcseconds).
    double m_parallaxRa = 0.0;
    double m_parallaxDec = 0.0;
    // The apparent place seen from the observer.
    double m_topocentricRa = 0.0;
    double m_topocentricDec = 0.0;
    // Geometric ecliptic longitude and latitude (mean ecliptic and equinox of
    // date) and distance (AU) at the instant itself, without light time.
    double m_longitude = 0.0;
    double m_latitude = 0.0;
    double m_geometricDistance = 0.0;
    // Nutation in longitude and in obliquity.
    double m_nutationLongitude = 0.0;
    double m_nutationObliquity = 0.0;
    // Apparent ecliptic longitude: the light-time-corrected direction on the
    // mean ecliptic of date plus the nutation in longitude.
    double m_apparentLongitude = 0.0;
    // Light time, minutes.
    double m_lightTime = 0.0;
    // Local apparent sidereal time of the place.
    double m_siderealTime = 0.0;
    // Earth-Sun distance when the light left the Sun, AU.
    double m_distance = 0.0;
    double m_magnitude = 0.0;
    double m_diameter = 0.0;
};

// Fills every field of sun for the instant given as the universal Julian date
// jd (used only for the sidereal time) and the Julian ephemeris date jde (TT,
// the argument of everything else), seen from place.
//
// The geocentric Sun is the negated heliocentric Earth of the PLAN404 series.
// Evaluating the Earth at jde less the light time (two passes) and negating it
// gives one vector that carries both the light time and the annual aberration
// to first order; it is then precessed (Simon et al. 1994) and nutated (IAU
// 1980). Apparent places agree with the DE431 ephemeris to a few hundredths of
// an arcsecond between 1900 and 2100.
//
// The Earth at jde comes from EarthAtDate, so that a change of place or of jd
// alone costs no series evaluation.
void SunApparentPosition(SSun& sun, double jd, double jde, const CLocation& place);
