#pragma once

#include "ChartTypes.h"

#include <QString>

#include <algorithm>
#include <cmath>

class COrbeluneDoc;
class CStarCatalog;
class QPainter;
struct SChartContext;
struct SStar;

// The star layer: a pre-pass that decides which stars land on the chart and
// how large each is (faintest first, so that brighter stars cover fainter
// ones), and a drawer that draws exactly those and widens each entry's reach
// for the pointer.
void PrepareStars(const SChartContext& chart, SHitList<SHitEntry>& hits);
void DrawStars(QPainter& painter, const SChartContext& chart, SHitList<SHitEntry>& hits);

// The pieces of the star layer that depend on nothing but their arguments.

// The brightest magnitude limit the star layer honours: fainter limits act as
// this one, both for culling and for the size classes.
inline constexpr double kStarFaintestLimit = 12.0;

// The star layer's limit for the chart's magnitude limit.
double StarMagnitudeLimit(double viewMagLimit);

// A magnitude limit as a cut-off in the catalogue's units (thousandths of a
// magnitude for stars, tenths for deep-sky objects), truncated, held within
// the 16-bit range of the stored magnitudes so that a huge limit passes
// every object instead of wrapping around to a negative one.
int MagnitudeCutoff(double limit, double unitsPerMagnitude);

// Size class 0 (faintest) to 11 (brightest) of a star of V in thousandths
// under the limit L: one class per magnitude above the whole-number part of L.
// Inline: the star layer asks for every star it places.
inline int StarSizeClass(double limit, int vThousandths)
{
    constexpr double kLargest = 11.0;
    const double whole = std::trunc(limit + 0.0001);
    const double k = std::trunc(whole - vThousandths / 1000.0 + 0.5);
    return static_cast<int>(std::clamp(k, 0.0, kLargest));
}

// Radius in printer pixels of a star disc of a size class on paper: from
// minMm for class 0 to maxMm for class 11 in equal steps.
int PaperStarRadius(int sizeClass, double pixelsPerMm, double minMm, double maxMm);

// The label of a star as the document's label options ask: name, Bayer
// letter, Flamsteed number, magnitude and distance, each present part after
// ", ".
QString StarLabelText(const COrbeluneDoc& doc, const CStarCatalog& catalog, const SStar& star);
