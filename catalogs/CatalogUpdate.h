#pragma once

#include "Constants.h"
#include "Rotation.h"

// What the per-date position updates of the fixed catalogues share.

// The J2000.0-to-date precession of one fixed catalogue. The chart brings every
// catalogue to the same date render after render, so each keeps the matrix of
// its last date: a one-entry cache keyed by the Julian ephemeris date (TT),
// empty (kEmptyCacheKey, identity) until the first date. It relies on the
// single UI thread.
struct SCatalogPrecession {
    double m_cachedJde = kEmptyCacheKey;
    // The IAU 1976 matrix from J2000.0 to the cached date, and the last turned
    // vector.
    SRotation m_rotation;

    // Rebuilds the matrix when jde differs from the cached date; a date that
    // compares unequal to everything (a NaN) always does.
    void SetDate(double jde);

    // The mean place of the cached date of a J2000.0 place (radians); the right
    // ascension comes out in [0, 2 pi).
    void ToDate(double ra, double dec, double& raOfDate, double& decOfDate);
};

// A magnitude limit in the catalogue's units (magnitudes x 1000 for the stars,
// x 10 for the deep-sky objects), truncated toward zero as the stored
// magnitudes are compared with it. The chart's limit is kept to thousandths,
// and such a decimal times 1000 can come out a hair below the whole number it
// stands for (1.001 x 1000 = 1000.9999...), so a hair is added before the
// truncation. A NaN limit admits nothing; a huge one everything.
int ScaledMagnitudeLimit(double limit, double unitsPerMagnitude);
