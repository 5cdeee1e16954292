#pragma once

// The series of GUST86, the theory of Uranus's five major moons, generated from
// the published tables by tools/gen_moon_tables.py (values in
// engine/UranusMoonsTable.cpp). The theory numbers its moons 1 Miranda,
// 2 Ariel, 3 Umbriel, 4 Titania, 5 Oberon.

inline constexpr int kGust86MoonCount = 5;
inline constexpr int kGust86TermCount = 196;
inline constexpr int kGust86ArgumentCount = 15;

// The constant parts of a moon's series.
struct SGust86Constants {
    double m_meanMotion;   // n, 1e-6 rad/day
    double m_longitude;    // lambda at the epoch, 1e-6 rad
    double m_rate;         // lambda's rate, 1e-6 rad/day
};

// Elements a term belongs to.
enum Gust86Element : int {
    kGust86MeanMotion = 1,    // n: coefficient * cos
    kGust86MeanLongitude = 2, // lambda: coefficient * sin
    kGust86Eccentricity = 3,  // k + i h: coefficient * (cos, sin)
    kGust86Inclination = 4,   // q + i p: coefficient * (cos, sin)
};

// One periodic term; the argument is the sum of the multipliers times the
// secular arguments A1..A5, E1..E5, I1..I5.
struct SGust86Term {
    int m_moon;            // the theory's number, 1 to 5
    int m_element;         // Gust86Element
    double m_coefficient;  // 1e-6 rad/day for n, 1e-6 rad or 1e-6 otherwise
    int m_multipliers[kGust86ArgumentCount];
};

// Indexed by the theory's number less one.
extern const SGust86Constants kGust86Constants[kGust86MoonCount];
extern const SGust86Term kGust86Terms[kGust86TermCount];
