#pragma once

#include "Color.h"

#include <QString>

class COrbeluneDoc;
class QPainter;
struct SChartContext;
struct SDrawEntry;
struct SMoon;
struct SPlanet;
struct SSatellite;
struct SSun;

// A planetary moon of the draw list, unless it hides behind its planet's
// disk, dimmed while it stands in Jupiter's shadow (`fromSun`: the record of
// the same moon seen from the Sun, for Jupiter's moons alone); the entry's
// radius becomes the drawn one.
void DrawPlanetMoon(QPainter& painter, const SChartContext& chart, int parentPlanet, const SSatellite& moon,
                    const SSatellite* fromSun, SDrawEntry& entry);
// The shadow of one of Jupiter's moons on the planet's disk.
void DrawMoonShadow(QPainter& painter, const SChartContext& chart, const SSatellite& fromSun,
                    const SSatellite& fromEarth, SDrawEntry& entry);
// The label of the Sun, the Moon or a planet beside its symbol of the given
// radius at (x, y).
void DrawPlanetLabel(QPainter& painter, const SChartContext& chart, const SSun* sun, const SMoon* moon,
                     const SPlanet* planet, COLORREF color, int x, int y, int radius);

// The label of the Sun, the Moon or a planet (exactly one record given): the
// parts the label settings ask for, joined by ", ".
QString PlanetLabelText(const COrbeluneDoc& doc, const SSun* sun, const SMoon* moon, const SPlanet* planet);
// The label of a planetary moon: name, numeral and magnitude as asked for.
QString PlanetMoonLabelText(const COrbeluneDoc& doc, const SSatellite& moon);
