/*
 * Checks the Galilean-moon term tables against their expected contents. CountTerms checks how many
 * rows each moon, indexed 0 to 3, has in the longitude, latitude and radius tables. HasTerm looks
 * for a single row by its exact coefficient and its full set of multipliers.
 */
#include "GalileanMoonsTable.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Counts the rows tagged with the given moon; callers pass std::size of the table array as size.
int CountTerms(const SGalileanTerm* terms, int size, int moon)
{
    int count = 0;
    for (int n = 0; n < size; ++n)
        count += terms[n].m_moon == moon ? 1 : 0;
    return count;
}

// A term given by its coefficient and non-zero multipliers.
bool HasTerm(const SGalileanTerm* terms, int size, int moon, double coefficient,
             std::initializer_list<std::pair<int, double>> multipliers)
{
    for (int n = 0; n < size; ++n) {
        const SGalileanTerm& term = terms[n];
        // The coefficient is compared with ==, so a literal given here must equal the stored
        // double exactly.
        if (term.m_moon != moon || term.m_coefficient != coefficient)
            continue;
        // Every argument not named in multipliers must be zero in the row, so a row with an extra
        // non-zero multiplier does not count as a match.
        double expected[kGalileanArgumentCount] = {};
        for (const auto& [argument, value] : multipliers)
            expected[argument] = value;
        bool same = true;
        // Once one multiplier differs, same stays false for the remaining arguments.
        for (int k = 0; k < kGalileanArgumentCount; ++k)
            same = same && term.m_multipliers[k] == expected[k];
        if (same)
            return true;
    }
    return false;
}

TEST(GalileanMoonsTable, TermCountsPerMoon)
{
    // Expected row counts per moon index; for example, moon 3 must have 50 longitude terms.
    const int longitude[4] = { 21, 37, 43, 50 };
    const int latitude[4] = { 7, 9, 11, 8 };
    const int radius[4] = { 7, 11, 10, 16 };
    for (int moon = 0; moon < 4; ++moon) {
        EXPECT_EQ(CountTerms(kGalileanLongitudeTerms, std::size(kGalileanLongitudeTerms), moon), longitude[moon]);
        EXPECT_EQ(CountTerms(kGalileanLatitudeTerms, std::size(kGalileanLatitudeTerms), moon), latitude[moon]);
        EXPECT_EQ(CountTerms(kGalileanRadiusTerms, std::size(kGalileanRadiusTerms), moon), radius[moon]);
    }
}

TEST(GalileanMoonsTable, LeadingTermsOfTheMethod)
{
    // These are the first moon's argument indices; the checks below reach the later moons'
    // arguments by adding 1 to 3, as in l + 2 for moon 2.
    const int l = kGalileanMeanLongitude1;
    const int pi = kGalileanPerijove1;
    const int om = kGalileanNode1;
    const int L = kGalileanTrueLongitude1;
    const auto& lon = kGalileanLongitudeTerms;
    const auto& lat = kGalileanLatitudeTerms;
    const auto& rad = kGalileanRadiusTerms;
    EXPECT_TRUE(HasTerm(lon, std::size(lon), 0, 0.47259, { { l, 2 }, { l + 1, -2 } }));
    EXPECT_TRUE(HasTerm(lon, std::size(lon), 1, 1.06476, { { l + 1, 2 }, { l + 2, -2 } }));
    EXPECT_TRUE(HasTerm(lon, std::size(lon), 2, 0.16490, { { l + 2, 1 }, { pi + 2, -1 } }));
    EXPECT_TRUE(HasTerm(lon, std::size(lon), 3, 0.84287, { { l + 3, 1 }, { pi + 3, -1 } }));
    EXPECT_TRUE(HasTerm(lat, std::size(lat), 0, 0.0006393, { { L, 1 }, { om, -1 } }));
    EXPECT_TRUE(HasTerm(lat, std::size(lat), 1, 0.0081004, { { L + 1, 1 }, { om + 1, -1 } }));
    EXPECT_TRUE(HasTerm(lat, std::size(lat), 2, 0.0032402, { { L + 2, 1 }, { om + 2, -1 } }));
    EXPECT_TRUE(HasTerm(lat, std::size(lat), 3, -0.0076579, { { L + 3, 1 }, { kGalileanPsi, -1 } }));
    // Io's term in 3 L1 - 4 l2 - 1.9927 Sigma1 + omega2.
    EXPECT_TRUE(HasTerm(lat, std::size(lat), 0, 0.0000075,
                        { { L, 3 }, { l + 1, -4 }, { kGalileanSigma1, -1.9927 }, { om + 1, 1 } }));
    EXPECT_TRUE(HasTerm(rad, std::size(rad), 0, -0.0041339, { { l, 2 }, { l + 1, -2 } }));
    EXPECT_TRUE(HasTerm(rad, std::size(rad), 1, 0.0093848, { { l, 1 }, { l + 1, -1 } }));
    EXPECT_TRUE(HasTerm(rad, std::size(rad), 2, -0.0014388, { { l + 2, 1 }, { pi + 2, -1 } }));
    EXPECT_TRUE(HasTerm(rad, std::size(rad), 3, -0.0073546, { { l + 3, 1 }, { pi + 3, -1 } }));
}

} // namespace
