#pragma once

#include <cstdint>

// The periodic corrections of the Moon's mean phases, generated from the
// published tables by tools/gen_tables.py (values in engine/LunarPhaseTable.cpp).

// New moon, full moon, and the two quarters (which share their terms).
inline constexpr int kLunarPhaseKinds = 3;
inline constexpr int kNewMoonTerms = 0;
inline constexpr int kFullMoonTerms = 1;
inline constexpr int kQuarterTerms = 2;
inline constexpr int kLunarPhaseTermCount = 25;

// coefficient * E^ePower * sin(multipliers . (M, M', F, Omega)).
struct SLunarPhaseTerm {
    double coefficient;          // days
    std::int8_t ePower;          // 0, 1 or 2
    std::int8_t multipliers[4];  // of M, M', F, Omega
};

extern const SLunarPhaseTerm kLunarPhaseTerms[kLunarPhaseKinds][kLunarPhaseTermCount];
