#pragma once

#include "Satellite.h"

class CLocation;

// The position of the north pole of Saturn's ring plane (Saturn's equator)
// against a direction (ra, dec) of date on the sky (radians), at jde (TT):
// the angular distance from the direction to the pole, 0 to pi, and the
// pole's position angle from the north through the east, -pi to pi. For
// Saturn's own direction, poleDistance is pi/2 plus the observer's latitude
// above the ring plane (the north face shows above pi/2) and |cos| of it is
// the rings' apparent ratio of minor to major axis.
//
// The ring plane is SaturnRingPlane's, turned to the equator with the true
// obliquity (TrueObliquity).
void SaturnRingGeometry(double& poleDistance, double& positionAngle, double jde, double ra, double dec);

// Saturn's ring plane (its equator) on the ecliptic and mean equinox of date
// (Meeus, Astronomical Algorithms, the ring of Saturn): the inclination and
// the longitude of the ascending node, radians, at jde (TT).
void SaturnRingPlane(double jde, double& inclination, double& node);

// The sine of B, the Earth's latitude above the ring plane (the signed ratio of
// the rings' minor to major axis), from Saturn's apparent geocentric ecliptic
// longitude and latitude of date at jde (radians).
double SaturnRingTilt(double jde, double longitude, double latitude);

// Replaces an ecliptic longitude and latitude (radians) referred to the
// equinox of jde (TT) by those referred to the equinox B1950.0: the rigorous
// ecliptic precession of Meeus. The longitude is not reduced to [0, 2 pi).
void PrecessEclipticToB1950(double& lon, double& lat, double jde);

// Saturn's moon system: the fixed orientation of Saturn's equator through
// which the satellite theory turns, and the records of the eight moons Mimas
// (I) to Iapetus (VIII), in that order (SolarSystemIndex 18 + index).
class CSaturn {
public:
    static constexpr int kMoonCount = 8;

    CSaturn();
    CSaturn(const CSaturn&) = delete;
    CSaturn& operator=(const CSaturn&) = delete;

    // Fills all eight records for the universal Julian date jd (sidereal
    // time only), the Julian ephemeris date jde (TT) and the place.
    //
    // The method of Meeus (Astronomical Algorithms, the satellites of
    // Saturn): mean-element theories of each moon reduced to Saturn's
    // equator, turned through the ecliptic of B1950.0 to the observer's sky
    // from Saturn computed at the instant less its light time, corrected for
    // the light time across the system and for perspective. m_y points to
    // Saturn's north pole. The document's Sun and Saturn are not touched.
    // The moons' offsets from Saturn agree with the Swiss Ephemeris moon
    // files within 0.5" (Iapetus 2", Hyperion 4") between 1995 and 2028.
    void ComputeSatellites(double jd, double jde, const CLocation& place);

    // The last step of the theory for the outer moons: a mean orbit on the
    // ecliptic of B1950.0 (eccentricity e, mean anomaly M, semi-major axis a in
    // Saturn radii, node, inclination and mean longitude in degrees) becomes
    // the longitude, inclination and node on Saturn's equator (degrees) and the
    // radius vector (Saturn radii).
    void ReduceToSaturnEquator(double e, double M, double a, double node, double incl, double meanLon,
                               double& lon, double& gamma, double& nodeOut, double& r) const;

    // Saturn's equator on the ecliptic of B1950.0: inclination 28.0817 deg,
    // ascending node 168.8112 deg.
    double m_sinIncl;
    double m_cosIncl;
    double m_sinNode;
    double m_cosNode;
    SSatellite m_moons[kMoonCount];
};
