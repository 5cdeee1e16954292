#pragma once

class CCommandTable;
class CFrameServices;

// The Data menu's almanac dialogs and View > Orrery on the command table:
//
// - Seasons, Twilight, Lunar phases (32860, 32861, 32865): modal; a go-to
//   button moves the chart to that event (the clock and the animation stop)
//   and centres the Sun or the Moon once.
// - Planet basics, Planet events (32862, 32863): modal tables; they change
//   nothing.
// - Planet visibility (32864): modal chart; a click in it sets the chart's
//   local time to that moment of the shown date, leaving the clock, the
//   animation and the centred object alone.
// - Orrery (32775, F3): the orrery window, at most one; the command brings an
//   open one to the front. It follows the chart's date after every render.
void RegisterAlmanacCommands(CCommandTable& table, CFrameServices& frame);
