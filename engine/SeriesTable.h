#pragma once

#include <cstdint>

// Argument slots a series may use. Slots 0 to 8 are the mean longitudes of
// Mercury to Pluto, 9 to 13 the lunar arguments D, F, l', l and L; 14 to 17 are
// spare and unused by every table.
inline constexpr int kSeriesSlots = 18;
// The largest multiple of one argument that the multiple-angle tables hold.
inline constexpr int kSeriesMaxMultiple = 31;

// One trigonometric series of the PLAN404 theory (the analytical fits to the
// JPL DE404 ephemeris): its descriptor, term stream and coefficient arrays.
//
// The term stream is a sequence of signed bytes read term by term:
//   n < 0   the end of the table;
//   n = 0   a polynomial term: one byte p (the degree), then p + 1 coefficients
//           of each coordinate, highest power of T first;
//   n > 0   a periodic term: n pairs (multiple k, argument number m counted
//           from 1), then one byte p; the term's angle is the sum of k times
//           argument m, and 2 (p + 1) coefficients of each coordinate follow as
//           (cosine, sine) pairs, highest power of T first.
// The coefficient arrays are consumed in step with the stream, so the arrays of
// one table have the same length. The evaluators trust a stream for speed: every
// m lies in 1 .. argumentCount and every |k| within that slot's highest
// harmonic. The generator and the table tests check this for the eleven tables.
//
// The eight planet tables hold double coefficients in arcseconds; the Earth-Moon
// barycentre and the two lunar tables hold int32 coefficients in units of
// coefficientUnit (0.0001 arcsecond). Exactly one of the two pointer triples is
// set. The lunar latitude series keeps its coefficients in the longitude slot;
// the lunar longitude-and-distance series has no latitude array.
struct SSeriesTable {
    // How many fundamental arguments the series may use (9, 12 or 14).
    std::int8_t argumentCount;
    // For each slot the largest multiple that occurs in the stream, 0 when the
    // argument is unused: how far the multiple-angle rows must be filled.
    std::int8_t highestHarmonic[kSeriesSlots];
    // The largest degree in T; descriptive, no evaluator reads it.
    std::int8_t highestPower;
    const std::int8_t* arguments;
    const double* longitude;
    const double* latitude;
    const double* radius;
    const std::int32_t* longitudeScaled;
    const std::int32_t* latitudeScaled;
    const std::int32_t* radiusScaled;
    // Mean distance (AU) that scales the radius series; 0 where it is not read.
    double distance;
    // Days per unit of the series time: 3652500, ten thousand Julian years.
    double timeScale;
    // Arcseconds per stored unit of the int32 tables (1 in the double tables).
    double coefficientUnit;
    // Sizes, for checking a table against its published counts.
    int argumentBytes;
    int periodicTerms;
    int coefficientsPerCoordinate;
};

// The eleven PLAN404 tables (generated into SeriesTables.cpp).
extern const SSeriesTable kMercurySeries;
extern const SSeriesTable kVenusSeries;
extern const SSeriesTable kEarthMoonBarycentreSeries;
extern const SSeriesTable kMarsSeries;
extern const SSeriesTable kJupiterSeries;
extern const SSeriesTable kSaturnSeries;
extern const SSeriesTable kUranusSeries;
extern const SSeriesTable kNeptuneSeries;
extern const SSeriesTable kPlutoSeries;
extern const SSeriesTable kMoonLongitudeDistanceSeries;
extern const SSeriesTable kMoonLatitudeSeries;
