#pragma once

#include "DlgCommandHost.h"
#include "TimeDlgAnimStep.h"
#include "TimeDlgDateTime.h"
#include "WeatherDlg.h"

class CCommandTable;
class CDateTime;
class CFrameServices;
class COrbeluneDoc;
class QWidget;

// The Location and Time menus' dialogs and commands, and the animation's time
// step. Each Run function fills its dialog from the document, runs it and,
// on OK, hands back what was entered (the location and weather dialogs write
// it into the document); the command functions then act as the menu command
// does: set the time or the place, keep the local clock time across a change
// of place, and ask the chart for a render.

// The user's date and time writing, from the document's preferences.
SDateTimeFormat DateTimeFormatOf(const COrbeluneDoc& doc);

// --- Dialogs ------------------------------------------------------------------

// Local Time from the document's local time and daylight-saving flag: on OK
// the entered local time and the box's state.
bool RunLocalTimeDialog(const COrbeluneDoc& doc, QWidget* parent, CDateTime& time, bool& dst);
// Universal Time from the document's universal time.
bool RunUniversalTimeDialog(const COrbeluneDoc& doc, QWidget* parent, CDateTime& time);
bool RunJulianDateDialog(const COrbeluneDoc& doc, QWidget* parent, double& jd);
// The sidereal time in radians.
bool RunSiderealTimeDialog(const COrbeluneDoc& doc, QWidget* parent, double& siderealTime);
bool RunAnimTimeStepDialog(const COrbeluneDoc& doc, QWidget* parent, SAnimStep& step);
// The location dialog with the document's five places; on OK the home place,
// the sites and the current place it hands back go into the document.
bool RunLocationDialog(COrbeluneDoc& doc, QWidget* parent);
// The weather dialog; on OK the weather goes into the document.
bool RunWeatherDialog(COrbeluneDoc& doc, QWidget* parent);

// --- Commands -------------------------------------------------------------------

// Time > Local time, Universal time, Julian date, Sidereal time: after OK the
// time is taken over from the clock and the animation, set, and rendered;
// Local time also sets the daylight-saving flag first and the control
// panel's button after. True when the time was set.
bool OnTimeLocalTime(const SDlgCommandHost& host);
bool OnTimeUniversalTime(const SDlgCommandHost& host);
bool OnTimeJulianDate(const SDlgCommandHost& host);
bool OnTimeSiderealTime(const SDlgCommandHost& host);
// Animation > Time step: the step changes, the clock and animation do not.
bool OnAnimationTimeStep(const SDlgCommandHost& host);

// Location > Location: the dialog; after OK the places are taken over, the
// local clock time kept, and the home place and sites saved to the settings.
bool OnLocationLocation(const SDlgCommandHost& host);
// Return home and Go to site 1 to 3 (site 0 to 2).
void OnLocationReturnHome(const SDlgCommandHost& host);
void OnLocationGoToSite(const SDlgCommandHost& host, int site);
// North Pole, Equator, South Pole: longitude 0, time zone 0, elevation 0 m.
enum PolePlace { PlaceNorthPole, PlaceEquator, PlaceSouthPole };
void OnLocationPole(const SDlgCommandHost& host, PolePlace place);
bool OnLocationWeather(const SDlgCommandHost& host);

// After the current place changed: the status bar's place panes, the same
// local clock time at the new place (the universal time, Julian date and
// sidereal time follow its zone), and a render. The clock and the animation
// go on as they were.
void KeepClockTimeAtNewPlace(const SDlgCommandHost& host);

// Gives the command table the handlers of Location > Location (also sent by
// the status bar's place panes), Return home, Go to site 1 to 3, North Pole,
// Equator, South Pole and Weather, of Time > Local time, Universal time,
// Julian date and Sidereal time, and of Animation > Time step.
void RegisterPlaceTimeCommands(CCommandTable& table, CFrameServices& frame);
