#pragma once

#include "ChartTypes.h"
#include "Planet.h"

class COrbeluneDoc;
struct SPlanet;
struct SSatellite;

// Which record of the document an object reference names. Every reference
// that comes from a hit, a search, a chart file or a saved target is checked
// here before any record is read: catalogues can be read anew with another
// count between the moment a reference was made and its use.

// Whether (kind, index) names a record the document holds now: a star or
// deep-sky object of the catalogue, the Sun (5, 0), the Moon (5, 3) or a
// planet (5, 1, 2, 4 to 9), a planetary moon (6, 12 to 31), a shadow on
// Jupiter (7, 32 to 35), the antisolar point (8) or the Earth's shadow (9),
// an asteroid or comet of the catalogue with its computed results, or a
// meteor shower of the catalogue. Constellations, asterisms, fixed points
// and the pointer name no record here.
bool IsKnownObject(const COrbeluneDoc& doc, const SObjectRef& object);

// Whether the object has a properties dialog: a star, deep-sky object, the
// Sun, the Moon, a planet, a planetary moon, an asteroid, a comet or a
// meteor shower that IsKnownObject finds.
bool HasProperties(const COrbeluneDoc& doc, const SObjectRef& object);

// A planetary moon with its parent planet and the parent's equatorial radius.
struct SPlanetMoon {
    const SSatellite* moon = nullptr;
    const SPlanet* parent = nullptr;
    double parentRadiusMetres = 0.0;
};

// The moon of a SolarSystemIndex 12 to 31 (Jupiter's moons as seen from the
// Earth), or for 32 to 35 the Galilean moon whose shadow falls on Jupiter (as
// seen from the Sun); false for any other index.
bool FindPlanetMoon(const COrbeluneDoc& doc, int index, SPlanetMoon& found);

// The equatorial radius in metres of a planet that has moons here (4 Mars to
// 8 Neptune); 0 for any other PlanetNumber.
double PlanetEquatorialRadiusMetres(int planetNumber);
