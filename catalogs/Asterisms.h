#pragma once

#include "FigureSet.h"

#include <QString>

class QIODevice;

// The asterisms: star patterns other than the constellations, shown as
// figure lines and labels and found by name.
inline constexpr int kAsterismCount = 27;

// An asterism's figure line: a constellation's line without the flag.
using SAsterismSegment = SFigureSegment;

// The constellation an asterism lies in (its Latin name), or "Multiple" for
// one that spans several; empty outside 0 to 26.
QString GetAsterismConstellation(int asterism);

// The asterism data of the chart, read once from "Asterisms/" below the data
// folder. Line k of each text file belongs to asterism k.
class CAsterisms : public CFigureSet {
public:
    CAsterisms();

    // Each reads its file below the data folder (the program's when empty).
    // A file that cannot be opened is reported with its full path and that
    // part stays empty.
    void LoadFigures(const QString& dataFolder = QString());
    void LoadNames(const QString& dataFolder = QString());
    void LoadCoordinates(const QString& dataFolder = QString());

    // The reading half of LoadFigures (names and coordinates: CFigureSet).
    void ReadFigures(QIODevice& file);
};
