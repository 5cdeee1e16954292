#pragma once

#include <QString>

class COrbeluneDoc;
struct SStar;

// The names by which the program calls the objects on the chart: the context
// menu, the angular-separation result, the path dialog, the properties
// dialogs and the tooltips all take them from here. They read the document
// only; every index is checked against its catalogue first.

// The display name of an object by ObjectType and index:
// - star (3): the first of its designations (StarDesignation), else "Star";
// - deep-sky object (4): DeepSkyName;
// - 5: the Sun (0), the Moon (3) or a planet (1, 2, 4 to 9);
// - planetary moon (6, 12 to 31): the moon's name;
// - antisolar point (8): "Antisolar point"; Earth's shadow (9): "Earth’s shadow";
// - asteroid (10), comet (11), meteor shower (12): the name in its catalogue.
// Empty for every other kind (constellations, asterisms, the shadows on
// Jupiter, fixed points, the pointer), for an index its catalogue does not
// hold and for an empty catalogue.
QString GetObjectName(const COrbeluneDoc& doc, int kind, int index);

// The designations of a star, each empty when the star has none:
// "Alpha Orionis" or "α Orionis" by the preference "Display Bayer letters as"
// (the letter and its index digit, then the Latin genitive of the star's
// constellation), and "58 Orionis".
QString StarBayerDesignation(const COrbeluneDoc& doc, const SStar& star);
QString StarFlamsteedDesignation(const SStar& star);

// The first designation a star has, tried in this order: proper name, Bayer
// letter, Flamsteed number, then the Tycho-2, Hipparcos, Henry Draper and
// ASCC-2.5 numbers, whose files are read only as far as the rules get (a
// star with a proper name costs no file read). Empty when it has none or the
// index is outside the catalogue. With reportMissing false a number file
// that cannot be opened is passed over without a message (the tooltips).
QString StarDesignation(const COrbeluneDoc& doc, int star, bool reportMissing = true);

// A deep-sky object's name: its common name when it has one, else its
// catalogue designation (without the second designation). Empty for an index
// outside the catalogue.
QString DeepSkyName(const COrbeluneDoc& doc, int index);
