#pragma once

#include <QString>

// The fixed vocabulary of the constellations. A constellation is named
// everywhere by its `ConstellationIndex`, 0 to 88: the 88 IAU constellations
// in alphabetical order of their Latin names, with Serpens in two parts,
// Serpens Caput (75) and Serpens Cauda (76), which share the abbreviation
// "Ser" and the genitive "Serpentis".

inline constexpr int kConstellationCount = 89;
inline constexpr int kOphiuchus = 58;
inline constexpr int kSerpensCaput = 75;
inline constexpr int kSerpensCauda = 76;

// The Latin name, the IAU abbreviation and the Latin genitive of an index.
// An index outside 0 to 88 gives the empty text: the indices come from data
// files, and a damaged file must not read past the table.
QString GetConstellationName(int index);
QString GetConstellationAbbrev(int index);
QString GetConstellationGenitive(int index);

// True for the twelve constellations of the zodiac (Ophiuchus is not one),
// the ones the zodiac-only mode of the constellation layers keeps.
bool IsZodiacConstellation(int index);
