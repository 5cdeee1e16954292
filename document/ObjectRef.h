#pragma once

// How every part names an object on the chart: the hit tests, tooltips,
// searches, the centre, lock and mark, paths and the chart file.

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
