#pragma once

// Constants shared by the astronomy routines. Angles are radians, times Julian
// days, distances astronomical units unless a name says otherwise.

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kHalfPi = 0.5 * kPi;
inline constexpr double kDegToRad = kPi / 180.0;
inline constexpr double kRadToDeg = 180.0 / kPi;
inline constexpr double kHourToRad = kPi / 12.0;
inline constexpr double kRadToHour = 12.0 / kPi;
inline constexpr double kArcsecToRad = kPi / (180.0 * 3600.0);

// Julian date of the standard epoch J2000.0 (2000 January 1.5 TT).
inline constexpr double kJ2000 = 2451545.0;
// Days in a Julian century and a Julian millennium.
inline constexpr double kDaysPerCentury = 36525.0;
inline constexpr double kDaysPerMillennium = 365250.0;

// The smallest magnitude a cosine or denominator is allowed to take before a
// division: below it the value is replaced by this one with its sign.
inline constexpr double kNearZero = 2.220446049250313e-16;

// The key of a one-entry cache that holds nothing yet.
inline constexpr double kEmptyCacheKey = 1e9;
