#pragma once

class QPainter;
struct SChartContext;
struct SChartHits;

// Paints one chart, layer over layer, in the fixed order of the layer table:
// each layer behind its show settings; every preparation pass runs whether or
// not its layer is shown, so that a hidden layer leaves an empty hit list and
// its objects cannot be pointed at. The sky is filled with the schemes' sky
// colour; the mark goes last on `mark` (right ascension and declination of
// date), when one is given.
void DrawLayers(QPainter& painter, const SChartContext& chart, SChartHits& hits, const double* mark);
