#pragma once

// The periodic series of the Galilean moons' high-accuracy theory, generated
// from the published tables by tools/gen_moon_tables.py (values in
// engine/GalileanMoonsTable.cpp).

// The angles a term combines, radians. The Sigmas are the longitude series'
// own results, which the latitude series of Io, Europa and Ganymede reuse with
// fractional multipliers.
enum GalileanArgument : int {
    kGalileanMeanLongitude1 = 0,    // l1 ... l4
    kGalileanPerijove1 = 4,         // pi1 ... pi4
    kGalileanNode1 = 8,             // omega1 ... omega4
    kGalileanPhiLambda = 12,
    kGalileanPsi = 13,
    kGalileanG = 14,                // Jupiter's mean anomaly with Gamma
    kGalileanGPrime = 15,           // Saturn's mean anomaly
    kGalileanPi = 16,               // Jupiter's longitude of perihelion
    kGalileanTrueLongitude1 = 17,   // L1 ... L4
    kGalileanSigma1 = 21,           // Sigma1 ... Sigma3
    kGalileanArgumentCount = 24,
};

// coefficient * sin (longitude, latitude) or cos (radius) of the sum of the
// multipliers times the arguments plus the phase.
struct SGalileanTerm {
    int m_moon;  // 0 Io ... 3 Callisto
    double m_coefficient;
    double m_multipliers[kGalileanArgumentCount];
    double m_phase;  // degrees
};

// Longitude perturbations Sigma, degrees: 21, 37, 43 and 50 terms.
extern const SGalileanTerm kGalileanLongitudeTerms[151];
// Tangent of the latitude: 7, 9, 11 and 8 terms.
extern const SGalileanTerm kGalileanLatitudeTerms[35];
// Radius vector as a fraction of the mean distance: 7, 11, 10 and 16 terms.
extern const SGalileanTerm kGalileanRadiusTerms[44];
