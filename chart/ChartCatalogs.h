#pragma once

class CAsterisms;
class CConstellations;
class CDsoCatalog;
class CDsoOutlines;
class CMilkyWayLevel;
class CSkyCellIndex;
class CStarCatalog;

// The fixed catalogues the chart draws, as the document holds them. The view
// only reads them (and writes the places of date of a centred deep-sky
// object); any of them may be missing, and a missing one draws nothing.
// Without a sky-cell index every sub-cell counts as visible.
struct SChartCatalogs {
    CStarCatalog* stars = nullptr;
    CDsoCatalog* dsos = nullptr;
    CDsoOutlines* outlines = nullptr;
    CMilkyWayLevel* milkyWayLevels = nullptr; // five levels, 1 to 5 in this order
    CConstellations* constellations = nullptr;
    CAsterisms* asterisms = nullptr;
    CSkyCellIndex* skyCells = nullptr;
};
