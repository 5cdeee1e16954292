#pragma once

#include "ChartTypes.h"

#include <functional>

class CDateTime;
class COrbeluneDoc;

// The rise, transit and set of any object that has an event search, and the
// step that moves the chart's time to one of them.

// Searches event (0 rise, 1 transit, 2 set) on the calendar day of `date`
// with the search that fits the object: the Sun (5, 0), the Moon (5, 3), a
// planet (5, 1, 2, 4 to 9), a planetary moon (6, 12 to 31), and the star,
// deep-sky, asteroid, comet and meteor-shower searches (3, 4, 10, 11, 12).
// Writes the event's local clock time into `date` and, when `angle` is
// given, the azimuth of a rise or set or the altitude at transit (radians).
// False, with the day's no-event time in `date`, when the event does not
// happen that day, for any other kind and for an index outside its range.
bool FindObjectEvent(const COrbeluneDoc& doc, CDateTime& date, const SObjectRef& object, int event,
                     double* angle = nullptr);

// What the chart does around a change of its time and its centre; the chart
// view's owner supplies these, and an empty one is skipped.
struct SChartActions {
    // Centres the chart once on the object, with the mark the preferences
    // ask for, and requests a render.
    std::function<void(const SObjectRef&)> center;
    // Locks the chart on the object (every render keeps it in the centre)
    // and requests a render.
    std::function<void(const SObjectRef&)> lock;
    // Asks the chart for a render at the next paint.
    std::function<void()> requestRender;
};

// Goes to an object's event: searches it again on the day of `date` and,
// when it happens, takes the time over (CAnimation::TakeOverTime), sets
// the document's local time to the event, centres once on the object and
// requests a render. When it does not happen nothing changes. True when the
// time was set.
bool GoToObjectEvent(COrbeluneDoc& doc, CDateTime date, const SObjectRef& object, int event,
                     const SChartActions& actions);
