#pragma once

#include <QString>

class COrbeluneDoc;
struct SMoon;
struct SPlanet;
struct SSatellite;
struct SSun;

// The label of the Sun, the Moon or a planet (exactly one record given): the
// parts the label settings ask for, joined by ", ".
QString PlanetLabelText(const COrbeluneDoc& doc, const SSun* sun, const SMoon* moon, const SPlanet* planet);
// The label of a planetary moon: name, numeral and magnitude as asked for.
QString PlanetMoonLabelText(const COrbeluneDoc& doc, const SSatellite& moon);
