#pragma once

struct SObservation;
struct SOrbit;

// The per-date place of many Keplerian bodies at one instant: what every body
// shares (the Earth's place and velocity, the rotation from J2000 to the true
// equator of date, the sidereal time and the observer) is computed once for
// the instant, and per body only the orbit with its light time, the light's
// deflection by the Sun, aberration, the rotation to date and the
// topocentric correction. The result is the topocentric place that
// ComputeApparentPlace gives for the same orbit (the same corrections, taken
// as vectors), with the distances and the phase angle a magnitude law needs.
// Angles are radians.

// A Keplerian orbit made ready for the update: the unit vectors towards
// perihelion (P) and 90 degrees ahead of it in the orbit's plane (Q), on the
// J2000 equator, and the timing of the orbit as OrbitPosition reads it.
struct SKeplerOrbit {
    double m_p[3] = { 0.0, 0.0, 0.0 };
    double m_q[3] = { 0.0, 0.0, 0.0 };
    // a for an ellipse or a hyperbola (positive), q for a parabola, AU.
    double m_size = 0.0;
    double m_eccentricity = 0.0;
    // Mean daily motion, radians per day (unused for a parabola).
    double m_dailyMotion = 0.0;
    // Mean anomaly at the epoch, radians, and the epoch (Julian ephemeris
    // date; of perihelion for a parabola).
    double m_meanAnomaly = 0.0;
    double m_epoch = 0.0;
};

// The orbit of a Keplerian record (no series) made ready; the same clamps of
// degenerate elements as OrbitPosition's.
SKeplerOrbit MakeKeplerOrbit(const SOrbit& orbit);

// The heliocentric J2000 equatorial position (AU) of the orbit at jde; the
// distance from the Sun is returned.
double KeplerPosition(const SKeplerOrbit& orbit, double jde, double position[3]);

// What the bodies of one instant share; see PrepareInstant.
struct SMinorBodyInstant {
    double m_jde = 0.0;
    double m_earth[3] = { 0.0, 0.0, 0.0 };
    double m_earthLength = 1.0;
    double m_earthUnit[3] = { 0.0, 0.0, 0.0 };
    // The Earth's velocity over the speed of light, and sqrt(1 - beta^2).
    double m_beta[3] = { 0.0, 0.0, 0.0 };
    double m_gamma = 1.0;
    // J2000 mean equator to the true equator and equinox of date, by rows.
    double m_toDate[9] = { 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0 };
    // Local apparent sidereal time.
    double m_siderealTime = 0.0;
    // The observer's geocentric vector of date, Earth equatorial radii, and
    // the diurnal aberration's shift (the observer's velocity over c).
    double m_observer[3] = { 0.0, 0.0, 0.0 };
    double m_diurnal[3] = { 0.0, 0.0, 0.0 };
    double m_sunDistance = 1.0;
};

// Fills `instant` for the observation; uses the engine's caches of the
// date (one thread). The bodies may then be computed on any thread.
void PrepareInstant(SMinorBodyInstant& instant, const SObservation& seen);

// The lean place of one body.
struct SMinorBodyPlace {
    double m_ra = 0.0;   // topocentric right ascension, true equinox of date, [0, 2 pi)
    double m_dec = 0.0;  // topocentric declination
    double m_distance = 0.0;     // light-time distance from the Earth's centre, AU
    double m_radiusVector = 0.0; // distance from the Sun at the instant, AU
    double m_phaseAngle = 0.0;
};

// The place of one body at the prepared instant. Reads nothing but its
// arguments, so that threads can share the bodies of one instant.
void ComputeMinorBodyPlace(SMinorBodyPlace& place, const SKeplerOrbit& orbit, const SMinorBodyInstant& instant);
