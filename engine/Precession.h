#pragma once

#include "Constants.h"
#include "Rotation.h"

// Precession. The catalogues of fixed objects keep J2000 places and turn them to
// the equinox of date with an IAU 1976 matrix (Lieske's zeta, z, theta); the
// solar-system code precesses rectangular vectors by the long-term ecliptic
// precession of Simon et al. (1994). The two agree to about 0.2" over fifty
// years. Julian dates in days (TT where the caller has it); angles in radians.

// Directions of PrecessVector.
inline constexpr int kToDate = 0;   // from J2000 to the mean equator and equinox of jd
inline constexpr int kToJ2000 = 1;  // from the mean equator and equinox of jd to J2000

// Writes the IAU 1976 precession matrix from the equinox of fromJd to that of
// toJd (rigorous between any two epochs): new = M old. The last-vector part of
// the record is left alone.
void PrecessionMatrix(SRotation& rotation, double fromJd, double toJd);

// Precesses an equatorial rectangular vector in place between J2000 and the mean
// equator and equinox of jd (direction kToDate or kToJ2000); the length stays.
// The two directions are exact inverses; jd = J2000 leaves the vector untouched.
void PrecessVector(double v[3], int direction, double jd);

// The position angle of date (radians, not reduced) of an object at (ra, dec) of
// date whose J2000 position angle is pa: pa less the angle at the object between
// the north of date and the direction to the J2000 pole. Keeps the pole of the
// last date (a one-entry cache, each thread its own), since every
// drawn deep-sky object of one date asks for it.
double PrecessPositionAngle(double jd, double ra, double dec, double pa);

// The precession of J2000.0 places to one date, kept for the next call: a
// one-entry cache keyed by the Julian ephemeris date (TT), empty
// (kEmptyCacheKey, identity) until the first date. The chart brings every
// fixed catalogue, the figures and its own galactic frame to the same date
// render after render, so each keeps one of these. It relies on the single UI
// thread.
struct SJ2000Precession {
    double m_cachedJde = kEmptyCacheKey;
    // The IAU 1976 matrix from J2000.0 to the cached date, and the last turned
    // vector.
    SRotation m_rotation;

    // Rebuilds the matrix when jde differs from the cached date; a date that
    // compares unequal to everything (a NaN) always does. True when it did.
    bool SetDate(double jde);

    // The mean place of the cached date of a J2000.0 place (radians); the right
    // ascension comes out in [0, 2 pi).
    void ToDate(double ra, double dec, double& raOfDate, double& decOfDate);
};
