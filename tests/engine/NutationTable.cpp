#include "NutationTable.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(NutationTable, SizeAndTellingRows)
{
    ASSERT_EQ(kNutationTermCount, 106);
    ASSERT_EQ(sizeof(kNutationTerms) / sizeof(kNutationTerms[0]), 106u);
    using Row = std::array<int, 9>;
    struct Case { int index; Row row; };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 1, -171996, -1742, 92025, 89}},  // the Moon's node
        {1, {0, 0, 0, 0, 2, 2062, 2, -895, 5}},
        {8, {0, 0, 2, -2, 2, -13187, -16, 5736, -31}},   // the Sun's semi-annual term
        {9, {0, 1, 0, 0, 0, 1426, -34, 54, -1}},
        {30, {0, 0, 2, 0, 2, -2274, -2, 977, -5}},      // the Moon's half-monthly term
        {105, {0, 1, 0, 1, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SNutationTerm& term = kNutationTerms[c.index];
        const Row actual = {term.m_multipliers[0], term.m_multipliers[1], term.m_multipliers[2],
                            term.m_multipliers[3], term.m_multipliers[4], term.m_sinCoefficient,
                            term.m_sinRate, term.m_cosCoefficient, term.m_cosRate};
        EXPECT_EQ(actual, c.row) << c.index;
    }
}

}  // namespace
