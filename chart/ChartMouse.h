#pragma once

#include "ChartProjector.h"
#include "CommandIds.h"
#include "ObjectRef.h"

#include <QPoint>

#include <vector>

class COrbeluneDoc;

// What the mouse and the keys do to the chart, as functions of the projector
// of the last render: turning the chart under a dragged point, zooming about
// the pointer, scrolling by grid steps, and the contents of the context menu.
// The chart view calls them from its event handlers; tests call them
// directly. Angles are radians, points logical chart units.

// The projection scale for a field of view, 0.5 / tan(fov / 4): a point half
// the field from the centre lands on the half height. A field of 0 or less
// gets the scale of the smallest positive one, so it stays finite.
double ProjectionScale(double fov);

// A centre in the chart's own frame: right ascension and declination on an
// equatorial chart, azimuth and (true) altitude on a horizontal one.
struct SChartCenter {
    double lon = 0.0;
    double lat = 0.0;
};

// The centre the projector was set up with, in the chart's frame.
SChartCenter ProjectorCenter(const CChartProjector& projector);

// The same chart (time, place, orientation, flips, size) centred elsewhere
// and at another scale; the other frame's centre follows through the
// projector's rotations, as the render derives it.
CChartProjector MovedProjector(const CChartProjector& base, const SChartCenter& center, double scale);

// The sky point in the chart's frame under a logical point; false off the
// projected sky.
bool SkyUnderPoint(const CChartProjector& projector, QPoint point, double& lon, double& lat);

// One step of a drag: moves `center` so that the grabbed sky point (anchor,
// chart frame) comes under `point` on a chart of `base`'s scale, solving for
// the centre (longitude wrapped into 0 .. 2 pi, latitude held within -pi/2 ..
// pi/2, so a drag past a pole stops there) until the anchor sits under the
// pointer to a small fraction of a pixel. When the pointer lies where the
// chart has no sky, the centre keeps its last good value instead of jumping.
// True when the centre moved.
bool DragCenter(const CChartProjector& base, SChartCenter& center, double anchorLon, double anchorLat,
                QPoint point);

// One move of a drag from `from` to `to` (logical points): DragCenter for
// the grabbed point, and where that cannot bring it under the pointer (a
// sweep that would carry the centre past the zenith or a pole), the chart
// takes hold of the sky under `from` instead and turns by the move from
// there, so that it keeps following the pointer; the anchor then becomes
// that sky point. True when the centre moved.
bool DragStep(const CChartProjector& base, SChartCenter& center, double& anchorLon, double& anchorLat, QPoint from,
              QPoint to);

// One zoom step of the field of view by `factor`, in (zoomIn) or out, held
// to the limits. False, with `fov` unchanged, when the field already stands
// at the limit the step goes toward.
bool StepFieldOfView(double& fov, double minimum, double maximum, double factor, bool zoomIn);

// The zoom a wheel turn asks for: +1 in, -1 out, 0 nothing. Mode 0 zooms in
// on a turn away from the user (positive delta), mode 1 the other way round;
// other modes and a delta of 0 do nothing.
int WheelZoomDirection(int wheelMode, int delta);

enum ScrollDirection : int {
    ScrollLeft = 0,
    ScrollRight,
    ScrollUp,
    ScrollDown,
};

// The centre after one scroll by `fraction` of the grid steps of the chart's
// frame: left and right along the longitude (on an equatorial chart left
// raises the right ascension, on a horizontal one it lowers the azimuth),
// wrapped into 0 .. 2 pi; up and down along the latitude, held to +-pi/2.
SChartCenter ScrolledCenter(SChartCenter center, bool horizontalChart, int direction, double fraction,
                            double lonStep, double latStep);


// The commands of the context menu (0 a separator) for what lies under the
// pointer: `hit` (ObjectNone for nothing, ObjectPointer for bare sky),
// `pathPosition` when it is a drawn position of a path, `hasPath` when the
// document holds a path of the object, `measureAllowed` when the time stands
// still (neither the computer's clock nor the animation moves it). A
// separator never starts or ends the list and never follows another.
std::vector<int> ContextMenuItems(const SObjectRef& hit, bool pathPosition, bool hasPath, bool measureAllowed);

// The field of view that shows the moons of a planet (4 Mars to 8 Neptune)
// as the last update of the planets placed them: the farthest moon at 0.8 of
// the half field (1.25 times its projected distance in planet diameters),
// never less than twice the planet's diameter. 0 for any other index.
double MoonsFieldOfView(const COrbeluneDoc& doc, int planet);
