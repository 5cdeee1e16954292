#pragma once

#include <QString>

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

// The `ConstellationIndex` of the constellation holding a position of the
// mean equinox of the Julian date jd (radians; callers pass the document's
// ephemeris date with places of date, or kJ2000 with J2000.0 places): the
// position is precessed back to B1875.0 and looked up in the zones. The
// matrix of the last date is kept (a one-entry cache relying on the single UI
// thread), since the pointer read-out asks again and again at one date. A NaN
// anywhere gives 0.
int ConstellationFromPosition(double jd, double ra, double dec);

// The Latin name of ConstellationFromPosition.
QString GetConstellationNameAt(double jd, double ra, double dec);
