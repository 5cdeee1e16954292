#pragma once

#include <array>

// The published table of constellation zones by which the constellation of a
// position is found. The IAU boundaries run along the meridians and parallels
// of the equinox B1875.0, so each zone is a band of right ascension above a
// lower declination; the rows run from north to south (Dec low never
// increases) and the first row that holds a position gives its constellation.
struct SConstellationZone {
    double raLow;     // hours, B1875.0, inclusive
    double raHigh;    // hours, exclusive
    double decLow;    // degrees, inclusive
    int constellation; // ConstellationIndex
};

inline constexpr int kConstellationZoneCount = 357;

// Generated from the published table (ConstellationZoneTable.cpp).
extern const std::array<SConstellationZone, kConstellationZoneCount> ConstellationZones;

// The `ConstellationIndex` of the zone holding a position of the equinox
// B1875.0 (right ascension in hours, [0, 24), declination in degrees); 0 when
// no row holds it (a right ascension of 24 hours or a NaN).
int ConstellationFromB1875(double raHours, double decDegrees);
