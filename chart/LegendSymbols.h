#pragma once

#include "Color.h"

#include <QString>

class COrbeluneDoc;
class QColor;
class QPainter;

// The twelve symbol samples that explain the chart: drawn on the printed
// page's legend panel and in the legend window, the same shapes at two
// scales. In the order of the legend's three columns of four rows.
enum LegendSymbol : int {
    LegendGalaxy,
    LegendQuasar,
    LegendGlobularCluster,
    LegendOpenCluster,
    LegendBrightNebula,
    LegendDarkNebula,
    LegendPlanetaryNebula,
    LegendSupernovaRemnant,
    LegendAntisolarPoint,
    LegendAsteroid,
    LegendComet,
    LegendMeteorShower,
};
inline constexpr int kLegendSymbolCount = 12;
inline constexpr int kLegendRows = 4;

// The caption of a symbol ("Galaxy" ... "Meteor shower").
QString LegendSymbolCaption(int symbol);
// The document's colour of a symbol's object class in a scheme.
COLORREF LegendSymbolColor(const COrbeluneDoc& doc, int symbol, int scheme);

// The sizes a sample is drawn with, in device units.
struct SLegendSymbolSize {
    int r = 7;            // the radius of a symbol
    int galaxyA = 8;      // the galaxy's semi-axes
    int galaxyB = 4;
    int asteroidHalf = 3; // half the asteroid's diamond
    int cometHead = 2;    // the comet's head radius
    int pen = 1;          // outline pen width
    int asteroidPen = 1;
    int openClusterDashes = 12; // dashes and gaps of the open cluster's circle
};

// The sizes of the legend window: fixed pixels around a radius of 7.
SLegendSymbolSize ScreenLegendSymbolSize();
// The sizes on paper, from the printer's pixels per millimetre.
SLegendSymbolSize PaperLegendSymbolSize(double pixelsPerMm);

// The number of dashes and gaps of the open cluster's circle: five per
// millimetre of radius, an even number, at least 12. A device without a
// known size (no pixels per millimetre) gets 12.
int OpenClusterDashCount(int radius, double pixelsPerMm);

// Draws one sample centred on (x, yc) in `color`.
void DrawLegendSymbol(QPainter& painter, int symbol, int x, int yc, const SLegendSymbolSize& size,
                      const QColor& color);
