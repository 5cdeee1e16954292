/*
 * Walks each series table's argument stream the way an evaluator steps through it, tallying terms,
 * harmonics and coefficients, and checks the tallies against a published list and against the
 * table's own descriptor fields. The stream is a run of terms ended by a negative header. A zero
 * header opens the polynomial term and is followed by its degree. A positive header n is followed
 * by n pairs of multiple and 1-based argument slot, then the term's degree. A second test compares
 * the first bytes and coefficients of three tables with hand transcriptions.
 */
#include "SeriesTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// What a walk of a term stream finds, for comparing with the published counts
// and with the table's own descriptor.
struct SWalk {
    // Length of the stream including its negative terminator, so it can be compared with
    // argumentBytes.
    int bytes = 0;
    int periodicTerms = 0;
    int polynomialTerms = 0;
    // Coefficients per coordinate: degree + 1 for the polynomial term, and twice that for a
    // periodic term, which carries two coefficients per power of time.
    int coefficients = 0;
    int highestPower = 0;
    // Highest absolute multiple seen for each argument, indexed by slot minus one.
    int harmonic[kSeriesSlots] = {};
    // Cleared by any pair whose slot or multiple falls outside the table; the walk still steps
    // over such pairs, so the remaining counts stay aligned.
    bool pairsInRange = true;
};

// Reads only the argument bytes and never a coefficient; the loop ends only at a negative header.
// Trace for Mercury's start {0, 3, 3, 1, 1, -10, 3, 11, 4, 0}: the polynomial term adds 4
// coefficients and power 3; the periodic term raises slots 0, 2 and 3 to harmonics 1, 10 and 11
// and adds 2 coefficients.
SWalk WalkStream(const SSeriesTable& table)
{
    SWalk walk;
    const std::int8_t* p = table.arguments;
    for (;;) {
        const int header = *p++;
        if (header < 0)
            break;
        if (header == 0) {
            const int degree = *p++;
            ++walk.polynomialTerms;
            walk.highestPower = std::max(walk.highestPower, degree);
            walk.coefficients += degree + 1;
            continue;
        }
        for (int i = 0; i < header; ++i) {
            const int k = *p++;
            const int m = *p++;
            // An out-of-range pair is skipped before it indexes harmonic, so a slot of 0 or one
            // past argumentCount cannot write outside the array.
            if (m < 1 || m > table.argumentCount || std::abs(k) > kSeriesMaxMultiple) {
                walk.pairsInRange = false;
                continue;
            }
            walk.harmonic[m - 1] = std::max(walk.harmonic[m - 1], std::abs(k));
        }
        // After the pairs comes the term's highest power of time.
        const int degree = *p++;
        ++walk.periodicTerms;
        walk.highestPower = std::max(walk.highestPower, degree);
        walk.coefficients += 2 * (degree + 1);
    }
    // p has already moved past the negative header, so the byte count includes the terminator.
    walk.bytes = static_cast<int>(p - table.arguments);
    return walk;
}

// Expected values for one table; integer marks tables held as scaled 32-bit coefficients whose
// unit is 0.0001 rather than 1.
struct SPublished {
    const char* name;
    const SSeriesTable* table;
    int argumentCount;
    std::vector<int> harmonics;  // slots 0 onward; the rest are 0
    int highestPower;
    int periodicTerms;
    int coefficients;
    double distance;
    bool integer;
};

// The lunar tables use 14 arguments, the barycentre 12 and the planets 9; shorter harmonic lists
// are padded with zeros when compared.
const SPublished kPublished[] = {
    { "Mercury", &kMercurySeries, 9, { 11, 14, 10, 11, 4, 5, 2, 0, 0 }, 6, 129, 400,
      0.3870983098, false },
    { "Venus", &kVenusSeries, 9, { 5, 14, 13, 8, 4, 5, 1, 0, 0 }, 5, 107, 284, 0.72332982, false },
    { "Earth-Moon barycentre", &kEarthMoonBarycentreSeries, 12,
      { 2, 11, 14, 19, 6, 10, 2, 2, 0, 1, 1, 4 }, 3, 232, 738, 1.000139872959708, true },
    { "Mars", &kMarsSeries, 9, { 0, 5, 12, 24, 9, 7, 3, 2, 0 }, 5, 200, 677, 1.53033488271,
      false },
    { "Jupiter", &kJupiterSeries, 9, { 0, 0, 1, 0, 9, 16, 7, 5, 0 }, 6, 141, 595, 5.2026032092,
      false },
    { "Saturn", &kSaturnSeries, 9, { 0, 0, 1, 0, 8, 18, 9, 5, 0 }, 7, 214, 788, 9.55758135486,
      false },
    { "Uranus", &kUranusSeries, 9, { 0, 0, 0, 0, 5, 10, 9, 12, 0 }, 6, 176, 532, 19.2184460618,
      false },
    { "Neptune", &kNeptuneSeries, 9, { 0, 0, 0, 0, 3, 8, 7, 9, 0 }, 3, 58, 162, 30.1103868694,
      false },
    { "Pluto", &kPlutoSeries, 9, { 0, 0, 0, 0, 2, 2, 9, 13, 13 }, 7, 172, 604, 39.54, false },
    { "Moon longitude and distance", &kMoonLongitudeDistanceSeries, 14,
      { 3, 26, 29, 23, 5, 10, 0, 0, 0, 8, 4, 4, 6, 2 }, 3, 631, 1562, 0.00257356868953, true },
    { "Moon latitude", &kMoonLatitudeSeries, 14, { 0, 26, 29, 8, 3, 5, 0, 0, 0, 6, 5, 3, 5, 1 }, 3,
      360, 850, 0.0, true },
};

} // namespace

TEST(SeriesTables, CountsAndHarmonicsAreThePublishedOnes)
{
    for (const SPublished& expected : kPublished) {
        SCOPED_TRACE(expected.name);
        const SSeriesTable& table = *expected.table;
        const SWalk walk = WalkStream(table);

        EXPECT_EQ(table.argumentCount, expected.argumentCount);
        EXPECT_EQ(table.highestPower, expected.highestPower);
        EXPECT_EQ(table.distance, expected.distance);
        // Every table shares one time scale of 3652500 days, so series time t counts
        // ten-thousand-year units from J2000.0.
        EXPECT_EQ(table.timeScale, 3652500.0);
        EXPECT_EQ(table.coefficientUnit, expected.integer ? 0.0001 : 1.0);
        for (int slot = 0; slot < kSeriesSlots; ++slot) {
            // Slots past the end of the published list are expected to be 0.
            const int published = slot < static_cast<int>(expected.harmonics.size())
                ? expected.harmonics[slot] : 0;
            EXPECT_EQ(table.highestHarmonic[slot], published) << "slot " << slot;
            // The descriptor and the stream agree, so the multiple-angle rows
            // are filled exactly as far as the terms reach.
            EXPECT_EQ(walk.harmonic[slot], published) << "slot " << slot;
        }

        // Every pair names an argument the series may use, within the tables.
        EXPECT_TRUE(walk.pairsInRange);
        EXPECT_EQ(walk.periodicTerms, expected.periodicTerms);
        // Exactly one polynomial term per table; together with the check on the first byte below,
        // it is the first term.
        EXPECT_EQ(walk.polynomialTerms, 1);
        EXPECT_EQ(walk.highestPower, expected.highestPower);
        EXPECT_EQ(walk.coefficients, expected.coefficients);
        // The descriptor's byte count must match the walk, terminator included.
        EXPECT_EQ(walk.bytes, table.argumentBytes);
        EXPECT_EQ(table.periodicTerms, expected.periodicTerms);
        EXPECT_EQ(table.coefficientsPerCoordinate, expected.coefficients);

        // Each table begins with its polynomial term.
        EXPECT_EQ(table.arguments[0], 0);

        // Exactly one kind of coefficient array, with the slots the series reads.
        const bool lunarLatitude = expected.table == &kMoonLatitudeSeries;
        // For integer tables the scaled latitude exists only outside the lunar tables, because the
        // lunar latitude is kept in the longitude slot, and the scaled radius exists for every
        // table except the lunar latitude.
        const bool lunarLongitude = expected.table == &kMoonLongitudeDistanceSeries;
        if (expected.integer) {
            EXPECT_EQ(table.longitude, nullptr);
            EXPECT_NE(table.longitudeScaled, nullptr);
            EXPECT_EQ(table.latitudeScaled != nullptr, !lunarLatitude && !lunarLongitude);
            EXPECT_EQ(table.radiusScaled != nullptr, !lunarLatitude);
        } else {
            EXPECT_EQ(table.longitudeScaled, nullptr);
            EXPECT_NE(table.longitude, nullptr);
            EXPECT_NE(table.latitude, nullptr);
            EXPECT_NE(table.radius, nullptr);
        }
    }
}

TEST(SeriesTables, TellingFirstRowsAreTranscribed)
{
    // Mercury: the polynomial term of degree 3, then its first periodic term
    // with pairs (1, 1), (-10, 3), (11, 4) and degree 0.
    const std::int8_t mercuryStream[] = { 0, 3, 3, 1, 1, -10, 3, 11, 4, 0 };
    // The whole prefix must match byte for byte, which also fixes the order: the polynomial term
    // first, then the first periodic term.
    EXPECT_TRUE(std::equal(std::begin(mercuryStream), std::end(mercuryStream),
                           kMercurySeries.arguments));
    // Four polynomial coefficients for degree 3, then a pair for the degree-0 periodic term.
    const double mercuryLongitude[] = { 35.85255, -163.26379, 53810162857.56026, 908082.18475,
                                        0.05214, -0.07712 };
    const double mercuryLatitude[] = { 68.33369, 422.77623, -2057.26405, -2522.29068 };
    const double mercuryRadius[] = { -8.3049, -11.68232, 86.5488, 4361.05018 };
    EXPECT_TRUE(std::equal(std::begin(mercuryLongitude), std::end(mercuryLongitude),
                           kMercurySeries.longitude));
    EXPECT_TRUE(std::equal(std::begin(mercuryLatitude), std::end(mercuryLatitude),
                           kMercurySeries.latitude));
    EXPECT_TRUE(std::equal(std::begin(mercuryRadius), std::end(mercuryRadius),
                           kMercurySeries.radius));

    // The Earth-Moon barycentre: pairs (4, 3), (-8, 4), (3, 5), degree 1.
    const std::int8_t barycentreStream[] = { 0, 3, 3, 4, 3, -8, 4, 3, 5, 1 };
    EXPECT_TRUE(std::equal(std::begin(barycentreStream), std::end(barycentreStream),
                           kEarthMoonBarycentreSeries.arguments));
    // Eight values: four for the degree-3 polynomial and four for the degree-1 periodic term.
    const std::int32_t barycentreLongitude[] = { -242809, -178223, -6154, -6547,
                                                 15526, -79460, 66185, -19531 };
    EXPECT_TRUE(std::equal(std::begin(barycentreLongitude), std::end(barycentreLongitude),
                           kEarthMoonBarycentreSeries.longitudeScaled));

    // The lunar latitude, kept in the longitude slot: pairs (1, 10), (1, 12),
    // (-1, 11), degree 1.
    const std::int8_t latitudeStream[] = { 0, 1, 3, 1, 10, 1, 12, -1, 11, 1 };
    EXPECT_TRUE(std::equal(std::begin(latitudeStream), std::end(latitudeStream),
                           kMoonLatitudeSeries.arguments));
    // Six values: two for the degree-1 polynomial and four for the degree-1 periodic term.
    const std::int32_t latitude[] = { -3, -4, 4, -1856, 0, 8043 };
    EXPECT_TRUE(std::equal(std::begin(latitude), std::end(latitude),
                           kMoonLatitudeSeries.longitudeScaled));
}
