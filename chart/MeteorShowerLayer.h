#pragma once

#include "ChartTypes.h"

#include <QString>

class CDateTime;
class CMeteorShower;
class QPainter;
struct SChartContext;

// Meteor-shower radiants: the pre-pass lists the radiants placed on this chart
// (every render, so a hidden radiant cannot be pointed at), the drawer draws
// one entry of that list: an eight-ray glyph with an empty centre and its
// label.
void PrepareMeteorShowers(const SChartContext& chart, SHitList<SHitEntry>& hits);
void DrawMeteorShowerRadiant(QPainter& painter, const SChartContext& chart, const SHitEntry& entry);

// The pieces of the meteor-shower layer that depend on nothing but their
// arguments.

// Whether the shower is active at the universal time `ut`: from 0:00 of its
// first day to 24:00 of its last, in the year of `ut`; a period that runs
// over the turn of the year counts at both ends of it.
bool IsMeteorShowerActive(const CMeteorShower& shower, const CDateTime& ut);

// The label of a radiant: name, abbreviation and the dates of activity and
// maximum ("mm/dd-mm/dd, mm/dd", or day first when dayFirst), each part
// present when asked for and joined by ", ".
QString MeteorShowerLabel(const CMeteorShower& shower, bool withName, bool withAbbrev, bool withDates,
                          bool dayFirst);
