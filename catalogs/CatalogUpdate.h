#pragma once

// What the per-date position updates of the fixed catalogues share; the
// precession of J2000.0 places to the date is SJ2000Precession (Precession.h).

// A magnitude limit in the catalogue's units (magnitudes x 1000 for the stars,
// x 10 for the deep-sky objects), truncated toward zero as the stored
// magnitudes are compared with it. The chart's limit is kept to thousandths,
// and such a decimal times 1000 can come out a hair below the whole number it
// stands for (1.001 x 1000 = 1000.9999...), so a hair is added before the
// truncation. A NaN limit admits nothing; a huge one everything.
int ScaledMagnitudeLimit(double limit, double unitsPerMagnitude);
