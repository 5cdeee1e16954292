/*
 * Checks that the yearly delta-T table has 402 entries, by both its declared count and its array
 * size, and that sample years, indexed from its first year, hold the expected integers.
 */
#include "DeltaTTable.h"

#include <gtest/gtest.h>

namespace {

TEST(DeltaTTable, SizeAndTellingEntries)
{
    ASSERT_EQ(kDeltaTYearlyCount, 402);
    ASSERT_EQ(sizeof(kDeltaTYearly) / sizeof(kDeltaTYearly[0]), 402u);
    struct Case { int year; int value; };
    const Case cases[] = {
        {1620, 12400}, {1700, 900}, {1800, 1370}, {1850, 710}, {1900, -272},
        {1950, 2915}, {2000, 6383}, {2010, 6607}, {2020, 6936}, {2021, 6936},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kDeltaTYearly[c.year - kDeltaTYearlyFirstYear], c.value) << c.year;
}

}  // namespace
