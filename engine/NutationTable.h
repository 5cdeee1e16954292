#pragma once

#include <cstdint>

// The IAU 1980 nutation series, generated from the published table by
// tools/gen_tables.py (values in engine/NutationTable.cpp).

// One term of the series.
struct SNutationTerm
{
    std::int32_t m_multipliers[5];  // of the arguments l, l', F, D, Omega
    std::int32_t m_sinCoefficient;  // of sin(argument) in longitude, 0.0001"
    std::int32_t m_sinRate;         // its rate, 0.0001" per Julian millennium
    std::int32_t m_cosCoefficient;  // of cos(argument) in obliquity, 0.0001"
    std::int32_t m_cosRate;         // its rate, 0.0001" per Julian millennium
};

// Terms in the series.
inline constexpr int kNutationTermCount = 106;

extern const SNutationTerm kNutationTerms[kNutationTermCount];
