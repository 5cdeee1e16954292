/*
 * Checks the Uranian satellite term table by filtering it per moon (1 to 5) and per element (1 to
 * 4) in table order, so counts, coefficients and multipliers can be compared in sequence with the
 * published series. One test covers Miranda term for term. Another shows that repeated arguments
 * and a zero coefficient remain separate entries.
 */
#include "UranusMoonsTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Returns pointers into the static table in table order, so index i is the i-th term of that
// series; the result is empty when no entry matches.
std::vector<const SGust86Term*> Terms(int moon, int element)
{
    std::vector<const SGust86Term*> terms;
    for (const SGust86Term& term : kGust86Terms) {
        if (term.m_moon == moon && term.m_element == element)
            terms.push_back(&term);
    }
    return terms;
}

TEST(UranusMoonsTable, TermCountsPerMoonAndElement)
{
    // Rows are moons 1 to 5 and columns are elements 1 to 4; the last column is 5 for every moon.
    const int counts[5][4] = { { 5, 7, 8, 5 }, { 3, 8, 9, 5 }, { 6, 19, 16, 5 }, { 12, 19, 18, 5 }, { 10, 14, 17, 5 } };
    for (int moon = 1; moon <= 5; ++moon) {
        for (int element = 1; element <= 4; ++element)
            EXPECT_EQ(Terms(moon, element).size(), static_cast<size_t>(counts[moon - 1][element - 1]))
                << moon << " " << element;
    }
}

TEST(UranusMoonsTable, MirandasSeriesTermForTerm)
{
    EXPECT_EQ(kGust86Constants[0].m_meanMotion, 4443522.67);
    EXPECT_EQ(kGust86Constants[0].m_longitude, -238051.58);
    EXPECT_EQ(kGust86Constants[0].m_rate, 4445190.55);
    const std::vector<double> n = { -34.92, 8.47, 1.31, -52.28, -136.65 };
    const std::vector<double> lambda = { 25472.17, -3088.31, -318.10, -37.49, -57.85, -62.32, -27.95 };
    const std::vector<double> z = { 1312.38, 71.81, 69.77, 6.75, 6.27, -123.31, 39.52, 194.10 };
    const std::vector<double> zeta = { 37871.71, 27.01, 30.76, 12.18, 5.37 };
    const std::vector<double>* series[4] = { &n, &lambda, &z, &zeta };
    for (int element = 1; element <= 4; ++element) {
        const std::vector<const SGust86Term*> terms = Terms(1, element);
        ASSERT_EQ(terms.size(), series[element - 1]->size());
        for (size_t i = 0; i < terms.size(); ++i)
            EXPECT_EQ(terms[i]->m_coefficient, (*series[element - 1])[i]) << element << " " << i;
    }
    // Arguments: A1 - 3 A2 + 2 A3 leads n and lambda; 2 A2 - A1 in z; I1 leads zeta.
    const int lead[kGust86ArgumentCount] = { 1, -3, 2 };
    for (int k = 0; k < kGust86ArgumentCount; ++k)
        EXPECT_EQ(Terms(1, 1)[0]->m_multipliers[k], lead[k]);
    EXPECT_EQ(Terms(1, 3)[5]->m_multipliers[0], -1);
    EXPECT_EQ(Terms(1, 3)[5]->m_multipliers[1], 2);
    EXPECT_EQ(Terms(1, 4)[0]->m_multipliers[10], 1);
}

TEST(UranusMoonsTable, RepeatedAndZeroTermsAreKept)
{
    // Titania's two terms in A4, Umbriel's two in A3, Oberon's zero term in E1.
    auto coefficientsIn = [](int moon, int argument) {
        std::vector<double> found;
        for (const SGust86Term* term : Terms(moon, 3)) {
            // A term qualifies only if its multiplier at the given index is 1 and every other
            // multiplier is 0; every search looks only at element 3.
            bool only = term->m_multipliers[argument] == 1;
            for (int k = 0; k < kGust86ArgumentCount; ++k)
                only = only && (k == argument || term->m_multipliers[k] == 0);
            if (only)
                found.push_back(term->m_coefficient);
        }
        return found;
    };
    // Indices are zero-based, so 3 picks A4 and 2 picks A3; both matching terms come back
    // separately, in table order.
    EXPECT_EQ(coefficientsIn(4, 3), (std::vector<double>{ 17.46, -17.86 }));
    EXPECT_EQ(coefficientsIn(3, 2), (std::vector<double>{ 26.20, 46.25 }));
    EXPECT_EQ(coefficientsIn(5, 5), (std::vector<double>{ 0.0 }));
}

} // namespace
