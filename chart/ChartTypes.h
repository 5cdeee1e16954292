#pragma once

// Records shared by the chart view, its layers, the hit tests and everything
// that names an object on the chart. Angles are radians; positions on the
// chart are logical chart units (pixels of the back buffer on the screen,
// printer pixels on paper).

// What an object reference names. The index that goes with each kind is given
// beside it; the fixed points and the pointer carry -1 and keep their position
// beside the reference.
enum ObjectType : int {
    ObjectNone = 0,
    ObjectConstellation = 1,  // 0 to 88
    ObjectAsterism = 2,       // 0 to 26
    ObjectStar = 3,           // star catalogue index
    ObjectDeepSky = 4,        // deep-sky catalogue index
    ObjectSolarSystem = 5,    // SolarSystemIndex 0 to 9: Sun, Mercury, Venus, Moon, Mars ... Pluto
    ObjectPlanetMoon = 6,     // SolarSystemIndex 12 to 31
    ObjectMoonShadow = 7,     // 32 to 35: shadows of Io to Callisto on Jupiter
    ObjectAntisolarPoint = 8, // 0
    ObjectEarthShadow = 9,    // 0
    ObjectAsteroid = 10,      // asteroid catalogue index
    ObjectComet = 11,         // comet catalogue index
    ObjectMeteorShower = 12,  // meteor-shower index
    ObjectFixedEquatorial = 13,
    ObjectFixedHorizontal = 14,
    ObjectFixedEcliptic = 15,
    ObjectFixedGalactic = 16,
    ObjectPointer = 17,
};

// An object on the chart: its kind and its index.
struct SObjectRef {
    int type = ObjectNone;
    int index = -1;
};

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

// One drawn star or meteor-shower radiant.
struct SHitEntry {
    int index = 0;
    int x = 0;
    int y = 0;
    int radius = 0;
};

// One drawn deep-sky object, with the two semi-axes it was drawn with.
struct SDsoHitEntry {
    int index = 0;
    int x = 0;
    int y = 0;
    int radius1 = 0;
    int radius2 = 0;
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
