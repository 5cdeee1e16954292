#pragma once

#include <QLocale>
#include <QString>

// What the user's locale says about writing dates, times and measures, in the
// terms of the program's preferences.
struct SLocaleFormats {
    int dateOrder = 0; // 0 month/day/year, 1 day/month/year, 2 year/month/day
    QString dateSeparator;
    int timeFormat = 0; // 0 12-hour clock with AM/PM, 1 24-hour clock
    QString timeSeparator;
    int measureSystem = 0; // 0 metric, 1 U.S.
};

// Read from the locale's short date and time formats. Where a format gives no
// separator, "/" and ":" stand in, so that the parts never run together.
SLocaleFormats ReadLocaleFormats(const QLocale& locale = QLocale());
