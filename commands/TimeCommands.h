#pragma once

#include "DlgCommandHost.h"

class CCommandTable;
class CFrameServices;
class COrbeluneDoc;

// The Time and Animation menus' commands besides the time dialogs
// (PlaceTimeCommands.h), and the control panel's time commands: the
// daylight-saving button, the date-and-time field, the twelve move buttons
// and the presets of its Julian-date, sidereal-time, factor and unit menus.
//
// How each treats the computer's clock and a running animation, through the
// document's CAnimation (which lists every command's choice):
// - Now, Midnight, Noon and the Sun and Moon events take the time over
//   (TakeOverTime): the clock is switched off, the animation stopped, then
//   the time set.
// - The move buttons switch only the clock off (StopFollowingClock): a
//   running animation goes on from the moved time, so a user can nudge it by
//   a unit without stopping it.
// - Daylight saving and the Julian-date and sidereal-time presets leave both
//   alone, so a followed clock or a running animation takes over again at its
//   next update.

// Time > Use computer's clock. Switched on, it stops the animation, sets the
// time from the computer's clock at once, renders and starts the clock's
// update interval afresh; switched off, nothing else happens.
void OnTimeUseComputerClock(const SDlgCommandHost& host);
// Time > Now: the computer's clock once: its universal time, shown in the
// place's zone.
void OnTimeNow(const SDlgCommandHost& host);
// Time > Midnight (0 hours) and Noon (12 hours): that clock time on the
// current local date.
void OnTimeOfDay(const SDlgCommandHost& host, double hours);

// The Sun's or the Moon's rise, transit or set (a RiseSetEvent) on the
// current local date.
enum SunMoonBody { EventOfSun, EventOfMoon };
// Whether the event happens that day (the menu items of the others are greyed).
bool SunMoonEventHappens(const COrbeluneDoc& doc, SunMoonBody body, int event);
// Time > Sunrise ... Moonset: the time of the event when it happens; else
// nothing changes at all. True when the time was set.
bool OnTimeSunMoonEvent(const SDlgCommandHost& host, SunMoonBody body, int event);

// The control panel's daylight-saving button: the flag inverted, the local
// clock time kept (the universal time moves by an hour).
void OnControlDaylightSaving(const SDlgCommandHost& host);
// The control panel's date-and-time field: the local or the universal time
// dialog, as the panel's time mode shows the time.
void OnControlTime(const SDlgCommandHost& host);
// A move button: the local time moved by n units (an AnimationUnit up to
// years); the computer's clock is switched off. A move beyond the chart's
// years leaves the time as it was. True when the time moved.
bool OnTimeMove(const SDlgCommandHost& host, int unit, int n);

// Gives the command table the handlers and update rules of the commands
// above, of Play forward and backward, Step forward and backward, and of the
// control panel's presets.
void RegisterTimeCommands(CCommandTable& table, CFrameServices& frame);
