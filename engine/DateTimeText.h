#pragma once

#include "DateTime.h"

#include <string>

// The user's preferences for the text of dates and times. The fields carry the
// names of the document's settings they are filled from; the separators come
// from the user's locale.
struct SDateTimePrefs
{
    // 0 month/day/year, 1 day/month/year, 2 year/month/day; any other value shows no date.
    int m_prefsDateFormat = 0;
    // Nonzero: dates begin with the day of the week.
    int m_prefsDayOfWeek = 1;
    // 0 three-letter names ("Sun"), 1 two-letter names ("Su"); any other value shows none.
    int m_prefsDayOfWeekFormat = 0;
    // 0 the era suffix " BC", nonzero " BCE".
    int m_prefsEraAbbrevs = 0;
    // 0 12-hour clock with " AM"/" PM", 1 24-hour clock; any other value shows no
    // time of a local time (universal times always show the 24-hour clock).
    int m_prefsTimeFormat = 0;
    // Put between the parts of the date and of the time.
    std::string m_dateSeparator = "/";
    std::string m_timeSeparator = ":";
};
