#pragma once

#include "AlmanacBodies.h"
#include "DateTime.h"

#include <QString>

#include <array>

class COrbeluneDoc;

// The planet events: the local clock times of rise, transit and set of the
// ten almanac bodies on one calendar date at the document's place.
struct SPlanetEvents {
    CDateTime date;
    // The date as the user's preferences write it.
    QString dateText;
    // cells[body][event], event 0 rise, 1 transit, 2 set: the time to the
    // minute, or empty when the event does not happen that day.
    std::array<std::array<QString, 3>, kAlmanacBodyCount> cells;
};

// Runs the thirty searches on the calendar date of `date` (its time of day
// does not matter).
SPlanetEvents ComputePlanetEvents(const COrbeluneDoc& doc, const CDateTime& date);

// The text report: the title, the date, five blocks of two bodies with their
// rise, transit and set rows, then the document's place.
QString PlanetEventsReport(const COrbeluneDoc& doc, const SPlanetEvents& events);
