#pragma once

#include "DateTime.h"

#include <QTimeZone>

class COrbeluneDoc;

// The dates the almanac windows step through, and the daylight-saving state
// of a date other than the chart's.

// The years the program shows: the animation stops at them, and so do the
// almanac windows' step buttons.
inline constexpr int kFirstAlmanacYear = -14999;
inline constexpr int kLastAlmanacYear = 15000;

bool IsAlmanacYear(int year);

// Moves `date` by whole days through its Julian date (month and year ends,
// leap days and the calendar change of October 1582 come out right, the time
// of day stays). A step that would leave the years above changes nothing and
// returns false.
bool StepDays(CDateTime& date, int days);

// The daylight-saving correction (-1.0 hour or 0.0, as
// COrbeluneDoc::GetDstCorrection) in force at the universal Julian date `jd`
// at the document's place.
//
// The document keeps one flag, for its own instant. A table that reaches
// months away from it (a year of seasons, a lunation stepped into winter)
// takes each event's state from the time-zone rules of `rules`, normally the
// computer's zone, from which the flag is set when a chart starts, as long
// as those rules can be the place's: the flag agrees with them at the
// document's instant, and the place keeps the zone's standard offset. When
// either fails (the user set the flag by hand, the place lies in another
// zone) nothing is known of the place's rules, and the document's flag
// stands for every date.
double DaylightCorrectionAt(const COrbeluneDoc& doc, double jd, const QTimeZone& rules = QTimeZone::systemTimeZone());
