#pragma once

#include "ChartTypes.h"

class COrbeluneDoc;
class QPainter;
struct SChartContext;
struct SSatellite;

// The solar-system layer: the draw list of the Sun, Moon, planets, their
// moons, the shadows on Jupiter, asteroids and comets that land near the
// chart, farthest first, built at every render (shown or not, so that hidden
// bodies cannot be pointed at), and the drawer that hands each entry to the
// drawer of its kind. The same list is the hit list of these bodies.
// With `order`, the list is ordered from the last list's order (kept there)
// rather than sorted from scratch: the same order, at a fraction of the cost
// when the bodies barely move between two charts (an animation, a drag).
void BuildSolarSystemDrawList(const SChartContext& chart, SHitList<SDrawEntry>& list,
                              SDrawListOrder* order = nullptr);
void DrawSolarSystemDrawList(QPainter& painter, const SChartContext& chart, SHitList<SDrawEntry>& list);

// The place of a Sun, Moon, planet (type 5) or planetary moon (type 6) where
// the list draws it; false for a shadow on Jupiter, which has none.
bool GetSolarSystemPosition(const COrbeluneDoc& doc, int type, int index, double& ra, double& dec);

// What the solar-system draw list needs to know of the Sun, the Moon, the
// planets and the planetary moons, by SolarSystemIndex. The layer, the north
// angles at the bodies and the object positions all read the same places, so
// that a body is drawn, turned and found where it is listed.

// The place where a body (SolarSystemIndex 0 to 9) is drawn: its topocentric
// right ascension and declination of date, with its magnitude, half its
// angular diameter and its distance from the Earth in AU. False for any other
// index.
struct SBodyPlace {
    double ra = 0.0;
    double dec = 0.0;
    double magnitude = 0.0;
    double halfSize = 0.0;
    double distance = 0.0;
};
bool GetBodyPlace(const COrbeluneDoc& doc, int index, SBodyPlace& place);

// The record of a planetary moon (SolarSystemIndex 12 to 31); for Jupiter's
// moons `set` picks the records seen from the Earth (0) or from the Sun (1).
// Null for any other index.
const SSatellite* GetMoonRecord(const COrbeluneDoc& doc, int index, int set = 0);
SSatellite* GetMoonRecord(COrbeluneDoc& doc, int index, int set = 0);

// PlanetNumber of a moon's parent (4 Mars ... 8 Neptune); 0 for an index
// outside 12 to 31.
int MoonParentPlanet(int index);

// Distance of a moon from the Earth, AU: its parent's distance moved along the
// line of sight by the moon's offset (in parent radii, positive away from us).
double MoonDistance(double parentDistance, int parentPlanet, double offsetAlongSight);

// The order of the draw list: true when a lies farther from the Earth than b.
bool CompareDrawEntriesByDistance(const SDrawEntry& a, const SDrawEntry& b);

// Puts the list farthest first, as sorting it by CompareDrawEntriesByDistance
// does, starting from the order `order` keeps of the last list (bodies that
// were not in it are sorted on their own and merged in), and keeps the new
// order there. A null `order` sorts the list afresh.
void SortDrawList(SHitList<SDrawEntry>& list, SDrawListOrder* order);
