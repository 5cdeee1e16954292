#pragma once

#include "AlmanacBodies.h"

#include <QString>

#include <array>

class COrbeluneDoc;

// The planet basics: six quantities of the ten almanac bodies at the
// document's instant and place, as texts.
struct SPlanetBasics {
    using Row = std::array<QString, kAlmanacBodyCount>;
    // "%02dh %02dm %05.2fs" and "%c%02d° %02d′ %04.1f″" of the topocentric
    // place of date.
    Row rightAscension;
    Row declination;
    // The Latin name of the constellation that holds that place.
    Row constellation;
    // Two decimals for the Sun and the Moon, one for the planets.
    Row magnitude;
    // Arcminutes for the Sun and the Moon ("%.1f′"), arcseconds for the
    // planets ("%.1f″").
    Row angularDiameter;
    // "%.1f%%"; the Sun's is empty.
    Row illuminatedFraction;
};

// Brings the Sun, the Moon and the planets to the document's time and place
// (the chart leaves the Moon and the planets where they were while their
// layer is hidden), then writes their texts.
SPlanetBasics ComputePlanetBasics(COrbeluneDoc& doc);

// The text report: the title, five blocks of two bodies with their six rows,
// then the document's place and instant.
QString PlanetBasicsReport(const COrbeluneDoc& doc, const SPlanetBasics& basics);
