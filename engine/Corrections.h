#pragma once

#include <functional>

// The corrections that turn a geometric position into what the observer sees:
// annual aberration of stars; light time, relativistic annual aberration and the
// topocentric correction for solar-system bodies (refraction: Refraction.h). Julian dates of dynamical time (jde) and universal time (jd) in
// days; angles in radians; vectors heliocentric, rectangular, on the mean equator
// and equinox of J2000, in astronomical units.

// Where a body stands at a dynamical date: its heliocentric J2000 equatorial
// rectangular position in AU. The orbit code supplies one per body (the Earth's
// record for the Earth), so these routines need not know how it is computed.
using HeliocentricPosition = std::function<void(double jde, double position[3])>;

// Annual aberration of a star's right ascension and declination of date
// (radians), by the classical formula with the terms of the eccentricity of the
// Earth's orbit; sunLongitude is the Sun's ecliptic longitude of date. About 20.5"
// at most in declination, that over cos(dec) in right ascension.
void AnnualAberration(double& dRa, double& dDec, double ra, double dec, double jde, double sunLongitude);

// Light time. body holds the body's geometric heliocentric position at jde and
// is replaced by its position when the light left it (two passes, the light time
// including the relativistic delay in the Sun's field); earth is the Earth's
// position at jde. Reports the light time in minutes, the displacement of the
// geocentric direction in longitude and latitude (radians, J2000 equator) and
// the apparent angular motion of the body in radians per day.
//
// The Earth's velocity comes from its position one minute before jde, kept with
// jde in a one-entry cache shared with ApplyAberration (keyed by jde alone, so
// every call of one date must give the same earthAt). Relies on the single UI
// thread.
void CorrectLightTime(const HeliocentricPosition& bodyAt, const HeliocentricPosition& earthAt,
                      const double earth[3], double body[3], double& lightMinutes,
                      double& dLon, double& dLat, double& rateLon, double& rateLat, double jde);

// Relativistic annual aberration of a unit vector pointing from the Earth to a
// body; the vector is replaced and the change reported in longitude and latitude
// (radians). The Earth's velocity as for CorrectLightTime.
void ApplyAberration(const HeliocentricPosition& earthAt, const double earth[3], double direction[3],
                     double& dLon, double& dLat, double jde);

// The results of TopocentricCorrection.
struct STopocentricPlace
{
    double m_siderealTime = 0.0;        // local apparent sidereal time, radians
    double m_dRaDiurnal = 0.0;          // diurnal aberration in right ascension, radians
    double m_dDecDiurnal = 0.0;         // and in declination, radians
    double m_dRaParallaxSeconds = 0.0;  // parallax in right ascension, seconds of time
    double m_dDecParallaxArcsec = 0.0;  // parallax in declination, arcseconds
    double m_ra = 0.0;                  // topocentric right ascension, [0, 2 pi)
    double m_dec = 0.0;                 // topocentric declination
};

// The place of a body seen from the observer instead of the Earth's centre:
// diurnal aberration and parallax. The observer stands at longitude (east
// positive), geocentric latitude and geocentric radius (Earth equatorial radii);
// the body at geocentric right ascension, declination of date and distance (AU).
STopocentricPlace TopocentricCorrection(double longitude, double geocentricLatitude, double geocentricRadius,
                                        double ra, double dec, double distance, double jd, double jde);
