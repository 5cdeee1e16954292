#pragma once

class CCommandTable;
class CFrameServices;
class COrbeluneDoc;
class COrbeluneView;
class QWidget;

// The chart's own commands, each acting on the document's view settings or
// the view's centre and target and then requesting a render:
// - View: the field-of-view and magnitude-limit dialogs, zoom in and out, and
//   the presets of the control panel's two drop-downs;
// - Map: the equatorial and horizontal orientations, the four horizon views
//   and the full sky, the flips, looking below the horizon, refraction;
// - Search: Center again, Lock, Mark object, and Center Sun ... Center Pluto
//   on the keys 0 to 9;
// - the context menu's Center, Lock, Zoom to moons and Measure, which act on
//   the object of the last right click;
// - the arrow keys' scrolling.
// It also hands the view the frame's pop-up menu for its right clicks.
void RegisterViewCommands(CCommandTable& table, CFrameServices& frame);

// The dialogs' commands without a command table: each fills its dialog from
// the document, runs it and, on OK, writes the values back and requests a
// render. True when OK was chosen.
bool RunFieldOfViewDialog(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent);
bool RunMagnitudeLimitDialog(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent);

// The horizon views: a 100° horizontal chart 42.5° above the horizon at the
// azimuth (0 north, pi/2 east, ...), unlocked; and the full sky, a 200°
// chart centred on the zenith, keeping the azimuth. Whether each is what the
// chart shows now (exactly, so any drag, zoom or scroll ends it).
void ShowHorizon(COrbeluneDoc& doc, COrbeluneView& view, double azimuth);
bool IsHorizonShown(const COrbeluneDoc& doc, const COrbeluneView& view, double azimuth);
void ShowFullSky(COrbeluneDoc& doc, COrbeluneView& view);
bool IsFullSkyShown(const COrbeluneDoc& doc, const COrbeluneView& view);

// The context menu's Zoom to moons: centres once on the clicked planet and
// sets the field that shows its moons.
void ZoomToMoons(COrbeluneDoc& doc, COrbeluneView& view);
