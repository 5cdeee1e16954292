#pragma once

class CCommandTable;
class CFrameServices;

// The Search menu's commands on the command table, and the search box's find:
//
// - Constellation ... Meteor shower (32793 to 32800): the list searches; Center
//   and Lock move the chart and name the object in the search history,
//   Properties opens the object's properties.
// - Equatorial ... Galactic coordinates (32801 to 32804): the coordinate
//   searches, started from the chart's centre in that system.
// - Point > Vernal equinox ... Galactic center (32805 to 32815): the
//   reference points.
// - The pointer read-out's coordinates and constellation buttons (4228,
//   4215): the coordinate search of the system the read-out shows, and the
//   constellation search.
// - A text confirmed in the search box finds the object it names and centres
//   the chart on it.
void RegisterSearchCommands(CCommandTable& table, CFrameServices& frame);
