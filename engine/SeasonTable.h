#pragma once

// The mean-instant polynomials of the equinoxes and solstices, generated from
// the published tables by tools/gen_tables.py (values in engine/SeasonTable.cpp).

// Two tables: 0 for the years before 1000, 1 from 1000 on.
inline constexpr int kSeasonTableCount = 2;
// March equinox, June solstice, September equinox, December solstice.
inline constexpr int kSeasonCount = 4;
// a0 .. a4.
inline constexpr int kSeasonPolynomialTerms = 5;

// JDE0 = a0 + a1 Y + a2 Y^2 + a3 Y^3 + a4 Y^4, days (TT).
extern const double kSeasonPolynomials[kSeasonTableCount][kSeasonCount][kSeasonPolynomialTerms];
