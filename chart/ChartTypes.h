#pragma once

// Records shared by the chart view, its layers and the hit tests. Angles are
// radians; positions on the chart are logical chart units (pixels of the back
// buffer on the screen, printer pixels on paper).

#include "DefaultInitAllocator.h"
#include "ObjectRef.h"

#include <vector>

// The four coordinate systems, in the order of every four-entry array of them.
enum CoordSystem : int {
    CoordEquatorial = 0,
    CoordHorizontal = 1,
    CoordEcliptic = 2,
    CoordGalactic = 3,
};

// The visible extent and grid of one coordinate system in the last render: the
// chart centre in that system, the range of longitude and latitude on the
// chart, the grid steps, the grid lines next to the centre and the numbers of
// lines.
struct SCoordSpan {
    double centerLon = 0.0;
    double firstLon = 0.0; // centerLon rounded toward zero to a multiple of lonStep
    double lonSpan = 0.0;  // at most 2 pi
    double lonStep = 0.0;
    int lonCount = 0;      // ceil(lonSpan / lonStep) + 2
    double centerLat = 0.0;
    double firstLat = 0.0;
    double latSpan = 0.0;
    double latStep = 0.0;
    int latCount = 0;
};

// One drawn star or meteor-shower radiant. The entries of the star and
// deep-sky lists have no initial values of their own: their lists hold one
// entry per catalogue record, and memory that no render fills is then never
// touched (SHitEntry{} is all zero).
struct SHitEntry {
    int index;
    int x;
    int y;
    int radius;
};

// One drawn deep-sky object, with the two semi-axes it was drawn with.
struct SDsoHitEntry {
    int index;
    int x;
    int y;
    int radius1;
    int radius2;
};

// One body of the solar-system draw list; the list is sorted by distance,
// farthest first, so that nearer bodies cover farther ones.
struct SDrawEntry {
    int kind = 0; // ObjectSolarSystem, ObjectPlanetMoon, ObjectMoonShadow, ObjectAsteroid or ObjectComet
    int index = 0;
    int x = 0;
    int y = 0;
    int radius = 0;
    double distance = 0.0;
};

// One position of an object path drawn in the last render: the path's object,
// the position's instant (Julian date, universal time) and where it was drawn.
// Positions that were not drawn have no entry, so the pointer cannot find a
// path where none is shown.
struct SPathHitEntry {
    int type = 0;
    int index = 0;
    double jd = 0.0;
    int x = 0;
    int y = 0;
};

// A single marker (the antisolar point, the Earth's shadow).
struct SMarkerHitEntry {
    int x = 0;
    int y = 0;
    int radius = 0;
};

// A hit list of the last render: storage sized before the render (so no
// drawing pass allocates) and the number of valid entries. Only entries 0 to
// count - 1 are meaningful; the storage beyond them is never read.
template <typename Entry>
struct SHitList {
    std::vector<Entry, SDefaultInitAllocator<Entry>> entries;
    int count = 0;

    // Keeps `capacity` entries of storage and empties the list; storage of
    // that size is kept as it is, larger or smaller storage is given back.
    void Allocate(int capacity)
    {
        const std::size_t size = static_cast<std::size_t>(capacity > 0 ? capacity : 0);
        if (entries.size() != size) {
            decltype(entries) fresh;
            fresh.resize(size);
            entries.swap(fresh);
        }
        count = 0;
    }
    // Adds an entry; false when the storage is full (the entry is left out).
    bool Add(const Entry& entry)
    {
        if (count >= static_cast<int>(entries.size()))
            return false;
        entries[static_cast<std::size_t>(count++)] = entry;
        return true;
    }
    Entry& operator[](int i) { return entries[static_cast<std::size_t>(i)]; }
    const Entry& operator[](int i) const { return entries[static_cast<std::size_t>(i)]; }
};

// The order of the last solar-system draw list, by kind and index, with the
// scratch the next list is ordered in: a list of the same bodies a moment
// later is put into this order first, so that only the bodies whose distances
// changed places are moved, instead of sorting the whole list anew.
struct SDrawListOrder {
    std::vector<long long> keys;
    // Per kind, the position of each index in the list being ordered (-1
    // where it has none); sized to the largest index seen.
    std::vector<std::vector<int>> positions;
    std::vector<SDrawEntry> carried;
    std::vector<SDrawEntry> fresh;
};

// Every hit list a render leaves for the hit tests, each filled by its layer.
struct SChartHits {
    SHitList<SHitEntry> m_starHits;
    SHitList<SDsoHitEntry> m_dsoHits;
    // The solar-system draw list: the Sun, Moon, planets, their moons, the
    // shadows on Jupiter, asteroids and comets, farthest first.
    SHitList<SDrawEntry> m_solarHits;
    SDrawListOrder m_solarOrder;
    SHitList<SMarkerHitEntry> m_antisolarHit;
    SHitList<SMarkerHitEntry> m_earthShadowHit;
    SHitList<SHitEntry> m_showerHits;
    // The path positions drawn, in path and position order.
    std::vector<SPathHitEntry> m_pathHits;
};
