#pragma once

#include "ChartTypes.h"

#include <QLine>
#include <QString>

class COrbeluneDoc;
class QPainter;
struct SChartContext;

// Asteroids and comets have no hit list of their own: the solar-system draw
// list is theirs. AppendMinorBodies adds the shown ones to it (unsorted; the
// list's builder sorts), and the list's drawer hands each entry of kind
// ObjectAsteroid or ObjectComet to DrawAsteroid or DrawComet, which draw that
// body's symbol (a filled diamond, or an open head with a three-line tail)
// and label under their own show and magnitude gates.
void AppendMinorBodies(const SChartContext& chart, SHitList<SDrawEntry>& list);
void DrawAsteroid(QPainter& painter, const SChartContext& chart, const SDrawEntry& entry);
void DrawComet(QPainter& painter, const SChartContext& chart, const SDrawEntry& entry);

// The pieces of the asteroid and comet drawers that depend on nothing but
// their arguments.

// Sizes of the two symbols in logical units: on the screen in pixels, on
// paper from millimetres at the printer's resolution.
struct SMinorBodySizes {
    int asteroidPen = 1;
    int asteroidHalfDiagonal = 3; // the diamond spans x - d ... x + d
    int cometPen = 1;
    int cometHeadRadius = 2;
};
// pixelsPerMm is 0 on the screen; paperHeadMm is the comet head's radius on
// paper, in millimetres.
SMinorBodySizes MinorBodySizes(double pixelsPerMm, double paperHeadMm);

// The label of an asteroid or comet: name, magnitude ("%.1f") and distance
// ("%.4f AU"), each part present when asked for and joined by ", ". Empty
// when no part is asked for.
QString MinorBodyLabel(const QString& name, double magnitude, double distance, bool withName, bool withMagnitude,
                       bool withDistance);

// The comet's three tail lines for a head of radius r, relative to the head's
// centre (x to the right, y downward). Unturned the tail leaves towards the
// upper right, the middle line at 45 degrees; `turned` rotates the figure by
// theta (radians) with each end rounded half away from zero, and then mirrors
// it as a flipped chart is mirrored, since theta is worked out on the unflipped
// chart (a turned tail follows the sky, the unturned one the screen).
void CometTailLines(int r, bool turned, double theta, QLine lines[3], bool flipX = false, bool flipY = false);

// The turn of the tail figure that points its middle line away from the Sun,
// along the great circle from the Sun through the comet: from the comet's and
// the Sun's places (radians) and the direction of north on the chart at the
// comet.
double CometTailAngle(double cometRa, double cometDec, double sunRa, double sunDec, double northAngle);

// The magnitude, distance and topocentric place of an asteroid (kind
// ObjectAsteroid) or comet (ObjectComet) as the last update computed them;
// false for an index the catalogue or its results do not hold. The name is
// MinorBodyName's: a frame reads it only for the labels it writes.
struct SMinorBodyState {
    double magnitude = 0.0;
    double distance = 0.0;
    double ra = 0.0;
    double dec = 0.0;
};
bool GetMinorBodyState(const COrbeluneDoc& doc, int kind, int index, SMinorBodyState& state);
// The name of a body GetMinorBodyState found, as the catalogue gives it.
QString MinorBodyName(const COrbeluneDoc& doc, int kind, int index);

// The entries the solar-system draw list needs room for: the records of the
// shown minor-body catalogues (a hidden one is not read for it).
int ShownMinorBodyCount(const COrbeluneDoc& doc);
