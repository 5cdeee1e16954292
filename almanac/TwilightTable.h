#pragma once

#include "DateTime.h"

#include <QString>

#include <array>

class COrbeluneDoc;

// The nine solar events of one calendar date at the document's place, in
// this order: astronomical, nautical and civil dawn, sunrise, the Sun's
// transit, sunset, civil, nautical and astronomical dusk.
inline constexpr int kTwilightRowCount = 9;

struct STwilight {
    CDateTime date;
    QString dateText;
    // Each row's time to the minute; sunrise and sunset add ", at azimuth"
    // and the azimuth, the transit ", at altitude" and the Sun's altitude.
    // Empty when the event does not happen that day.
    std::array<QString, kTwilightRowCount> texts;
    // Each row's event as local date and time, with the seconds; valid only
    // where `found` is set.
    std::array<CDateTime, kTwilightRowCount> eventTimes;
    std::array<bool, kTwilightRowCount> found{};
};

// The dialog's label of a row ("&Astronomical dawn:" ...) and the report's
// ("Astronomical dawn:" ...).
QString TwilightRowLabel(int row);
QString TwilightReportLabel(int row);

// Runs the nine searches on the calendar date of `date`.
STwilight ComputeTwilight(const COrbeluneDoc& doc, const CDateTime& date);

// The text report: the title, the date, the nine rows, then the document's
// place.
QString TwilightReport(const COrbeluneDoc& doc, const STwilight& twilight);
