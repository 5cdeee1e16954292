#pragma once

#include "ApparentPlace.h"

#include <cstddef>
#include <vector>

// What the per-date update keeps for every asteroid (and every comet, whose
// catalogue keeps the same arrays): element i of each array belongs to
// record i of the catalogue. They hold what the chart, the search and pick
// lists and the draw list need for every body; the rest of a body's place is
// computed for that one body when asked (CMinorBodyCatalog::PlaceOf). The
// arrays hold one value per record while the catalogue has records and are
// empty otherwise.
struct SMinorBodyResults {
    // Topocentric apparent place, true equator and equinox of date, radians.
    std::vector<double> m_raTopocentric, m_decTopocentric;
    std::vector<float> m_magnitude;
    // Light-time distance from the Earth's centre, AU.
    std::vector<float> m_distance;

    // Gives every array `count` zeros (none when count <= 0).
    void Resize(int count);
    // Empties every array.
    void Clear() { Resize(0); }
    // The number of records the arrays hold.
    std::size_t Size() const { return m_magnitude.size(); }
};

// The whole place of one body with its magnitude.
struct SMinorBodyDetail {
    SApparentPlace m_place;
    double m_magnitude = 0.0;
};
