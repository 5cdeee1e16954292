#pragma once

#include "Planet.h"

#include <string>

class CLocation;

// One moon of a planet, computed for one instant and one observing place by
// its planet's satellite theory (ComputeMarsMoons, ComputeGalileanMoons,
// CSaturn::ComputeSatellites, ComputeUranusSatellites, ComputeTriton), which
// always writes every field.
//
// The sky-plane offsets are in the planet's equatorial radii: m_x toward the
// west, m_y toward the north, m_z along the line of sight away from the
// observer. The north of m_y is the planet's own pole for Jupiter, Saturn and
// Uranus, whose theories work in the planet's equator, and the celestial north
// of date for Mars and Neptune. m_x and m_y carry the perspective factor
// (the planet's distance over the moon's), m_z does not.
struct SSatellite {
    // PlanetNumber of the parent: 4 Mars ... 8 Neptune.
    int m_planet = 0;
    // Place in the planet's array, from 0.
    int m_index = 0;
    std::string m_name;
    // Roman numeral ("I", "II", ...).
    std::string m_numeral;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    // sqrt(x^2 + y^2) and sqrt(x^2 + y^2 + z^2), equatorial radii.
    double m_projectedDistance = 0.0;
    double m_distance = 0.0;
    // Topocentric apparent place, equinox of date.
    double m_ra = 0.0;
    double m_dec = 0.0;
    double m_magnitude = 0.0;
    // Angular radius of the moon's body, radians.
    double m_angularRadius = 0.0;
    // 1 when the sky-plane offset lies strictly inside the planet's disk.
    int m_inDisk = 0;
    // m_inFront is 1 when m_z <= 0 (the moon nearer than the planet);
    // m_behind is always its negation.
    int m_inFront = 0;
    int m_behind = 0;
};

// SolarSystemIndex numbers of the moons: each planet's first moon, then the
// shadows that Io ... Callisto cast on Jupiter (the records of Jupiter's
// set seen from the Sun).
inline constexpr int kSolarSystemPhobos = 12;
inline constexpr int kSolarSystemIo = 14;
inline constexpr int kSolarSystemMimas = 18;
inline constexpr int kSolarSystemAriel = 26;
inline constexpr int kSolarSystemTriton = 31;
inline constexpr int kSolarSystemIoShadow = 32;
inline constexpr int kSolarSystemCallistoShadow = 35;

// Which record a SolarSystemIndex names.
struct SSatelliteRef {
    int m_planet = 0; // PlanetNumber
    int m_index = 0;  // place in the planet's array
    int m_set = 0;    // Jupiter's set: 0 seen from the observer, 1 from the Sun
};

// Fills ref for a moon (12 to 31) or a Galilean shadow (32 to 35, set 1);
// false and ref untouched for any other number.
bool SatelliteFromSolarSystemIndex(int solarSystemIndex, SSatelliteRef& ref);

// --- Shared steps of the satellite theories -----------------------------

// A moon's parent planet, computed twice with working records of its own (the
// document's Sun and planets are never touched): at the instant, for its
// topocentric place and the light time, and at the instant less the light
// time, for the geometry from which the moons' offsets are built.
struct SSatelliteParent {
    // Topocentric apparent place at the instant.
    double m_ra = 0.0;
    double m_dec = 0.0;
    // Light time, days.
    double m_lightTime = 0.0;
    // The planet at (jd - light time, jde - light time).
    SPlanet m_retarded;
};

// jd: UT, jde: TT, as for ComputePlanet.
void ComputeSatelliteParent(SSatelliteParent& parent, int planetNumber, double jd, double jde,
                            const CLocation& place);

// Sets m_projectedDistance, m_distance and the three flags from m_x, m_y and
// m_z; flattening is the planet's polar over equatorial radius.
void SetSatelliteGeometry(SSatellite& moon, double flattening);

// The magnitude of a moon of absolute magnitude h whose planet lies r from
// the Sun and delta from the Earth (AU), before any phase term.
double SatelliteMagnitude(double h, double r, double delta);

// A body of radius radiusKm seen at the planet's distance delta (AU): its
// angular radius in radians.
double SatelliteAngularRadius(double radiusKm, double delta);

// The right ascension of a point lying `east` radians east of (ra0, dec0) on
// the sky: the offset is an arc, so it is divided by cos dec0 (guarded) to
// become a difference of right ascension. Result in [0, 2 pi).
double RaWithEastOffset(double ra0, double dec0, double east);

// The last steps of the theories that give a moon's offset from its planet in
// kilometres on the mean equator of date (Mars, Uranus, Neptune): offsetKm is
// seen along the line of sight to planetKm (the planet's geocentric vector,
// same frame) and becomes m_x, m_y, m_z (radiusKm the planet's equatorial
// radius) and m_ra, m_dec beside the parent's topocentric place. offsetKm is
// overwritten with its depth, east and north components.
void PlaceBesidePlanet(SSatellite& moon, const SSatelliteParent& parent, const double planetKm[3],
                       double offsetKm[3], double radiusKm);

// The westward shift (planet radii) of a moon seen at sky-plane offset x with
// radius vector r and depth z (planet radii) by the light time across the
// planet's system: |z| / divisor * sqrt(1 - (x / r)^2). On the east-west line
// through the planet |x| equals r, and rounding can carry it just past r; the
// root's argument is then taken as 0, so the shift stays finite.
double SatelliteLightTimeShift(double x, double r, double z, double divisor);

// m_ra, m_dec of a moon whose offsets (m_x west, m_y north, planet radii) are
// referred to the planet's pole at position angle poleAngle, for a planet of
// angular radius rho at (ra0, dec0).
void PlaceByPoleAngle(SSatellite& moon, double ra0, double dec0, double poleAngle, double rho);
