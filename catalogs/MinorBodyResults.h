#pragma once

#include <cstddef>
#include <vector>

struct SApparentPlace;

// What the per-date update computes for every asteroid (and every comet,
// whose catalogue keeps the same arrays): element i of each array belongs to
// record i of the catalogue. The arrays hold one double per record while the
// catalogue has records and are empty otherwise. Angles are radians unless
// a comment says otherwise; the order is that of a planet's computed record.
struct SMinorBodyResults {
    std::vector<double> m_raRate, m_decRate;                 // daily motion, radians per day
    std::vector<double> m_raLightTime, m_decLightTime;       // light-time displacement
    std::vector<double> m_raJ2000, m_decJ2000;               // astrometric place, J2000.0
    std::vector<double> m_raB1950, m_decB1950;               // astrometric place, equinox B1950.0
    std::vector<double> m_raAberration, m_decAberration;     // annual aberration
    std::vector<double> m_raNutation, m_decNutation;         // nutation: seconds of time, arcseconds
    std::vector<double> m_raDeflection, m_decDeflection;     // light deflection by the Sun
    std::vector<double> m_raApparent, m_decApparent;         // apparent place of date
    std::vector<double> m_raDiurnal, m_decDiurnal;           // diurnal aberration
    std::vector<double> m_raParallax, m_decParallax;         // parallax: seconds of time, arcseconds
    std::vector<double> m_raTopocentric, m_decTopocentric;   // topocentric place
    std::vector<double> m_helioLongitude, m_helioLatitude;   // heliocentric ecliptic place of date
    std::vector<double> m_radiusVector;                      // r, AU
    std::vector<double> m_nutationLongitude, m_nutationObliquity; // delta psi, delta epsilon
    std::vector<double> m_eclipticLongitude, m_eclipticLatitude;  // apparent geocentric lambda, beta
    std::vector<double> m_distance;                          // apparent geocentric distance, AU
    std::vector<double> m_lightTime;                         // minutes
    std::vector<double> m_geometricDistance;                 // from the Earth, AU
    std::vector<double> m_magnitude;
    std::vector<double> m_angularDiameter;                   // always 0: no sizes are catalogued
    std::vector<double> m_elongation;
    std::vector<double> m_phaseAngle;
    std::vector<double> m_illuminated;                       // percent
    std::vector<double> m_brightLimb;                        // position angle, [0, 2 pi)

    // The number of arrays above.
    static constexpr int kArrayCount = 38;

    // Gives every array `count` zeros (none when count <= 0).
    void Resize(int count);
    // Empties every array.
    void Clear() { Resize(0); }
    // The arrays in the order above, for code that walks all of them.
    std::vector<double>& Array(int index);
    // Writes element `index` of every array but the magnitude from the
    // apparent place computed for that record.
    void Store(std::size_t index, const SApparentPlace& place);
};
