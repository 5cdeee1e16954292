#pragma once

#include <cstdint>
#include <vector>

struct SStar;

// How close a companion must sit to a brighter record for the two to be one
// disc on the usual charts: the pairs the catalogue keeps beside a primary
// that carries their combined light lie 0.5" to 4" apart.
inline constexpr double kMergedSeparationArcsec = 5.0;

// Companions fainter than this are left alone: their discs are a pixel or
// two, and a doubled one cannot be told from a single star. (The search
// costs a few milliseconds of the first chart, growing fast with the limit.)
inline constexpr int kMergedCompanionFaintestV = 7000;

// A companion and the brighter record it sits on.
struct SMergedCompanion {
    std::int32_t star = 0;
    std::int32_t primary = 0;
    float separation = 0.0f;  // radians
};

// The stars of `stars` (which the catalogue keeps sorted by V, brightest
// first) no fainter than `faintestV` (V x 1000) that lie within
// `separationArcsec` of a brighter or equally bright star earlier in the
// array, each with the nearest such star. Sorted by star.
std::vector<SMergedCompanion> FindMergedCompanions(const std::vector<SStar>& stars, double separationArcsec,
                                                   int faintestV);
