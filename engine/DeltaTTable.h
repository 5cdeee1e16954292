#pragma once

#include <cstdint>

// The yearly Delta T table, generated from the published series by
// tools/gen_tables.py (values in engine/DeltaTTable.cpp).

// Year of the first entry; entry i holds Delta T at the start of year 1620 + i.
inline constexpr int kDeltaTYearlyFirstYear = 1620;
// Entries from 1620 to 2021 inclusive.
inline constexpr int kDeltaTYearlyCount = 402;

// Delta T at the start of each year, units of 0.01 s.
extern const std::int16_t kDeltaTYearly[kDeltaTYearlyCount];
