#pragma once

#include "DateTime.h"

#include <QString>

#include <array>

// What the time dialogs show for an instant and what they give back: the
// year as written with its era, the hour on the 12-hour clock with AM or PM,
// a sidereal time as hours, minutes and seconds, a Julian date to six
// decimals, and the order of the date fields.

// The date and time as the local and universal time dialogs show them.
struct SDateTimeFields {
    int month = 1;
    int day = 1;
    int year = 1;  // as written, without sign: 1 BC is 1
    int era = 1;   // 0 BC (BCE), 1 AD (CE)
    int hour = 0;  // 1 to 12 on the 12-hour clock, else 0 to 23
    int minute = 0;
    int second = 0;
    int amPm = 0;  // 0 AM, 1 PM; only on the 12-hour clock
};

// Astronomical year 0 is 1 BC and -1 is 2 BC; on the 12-hour clock 00:30 is
// 12:30 AM and 12:30 is 12:30 PM.
SDateTimeFields FieldsFromTime(const CDateTime& time, bool twelveHour);
// The inverse: 1 BC is year 0, 12 AM is hour 0, 12 PM is 12, 11 PM is 23.
CDateTime TimeFromFields(const SDateTimeFields& fields, bool twelveHour, int kind);

// A sidereal time in radians as whole hours, minutes and seconds, the seconds
// rounded and carried (23h 59m 59.6s is 00h 00m 00s); all three take the
// value's sign.
void SiderealTimeToFields(double radians, int& hours, int& minutes, int& seconds);
// The inverse, negative when any field is.
double SiderealTimeFromFields(int hours, int minutes, int seconds);

// A Julian date as the Julian date dialog shows it: rounded to six decimals.
double RoundJulianDateForDialog(double jd);
// The range the dialog takes: 0h of January 1, -14999 (Julian calendar) to
// 0h of January 1, 15001 (Gregorian).
inline constexpr double kMinDialogJulianDate = -3757326.5;
inline constexpr double kMaxDialogJulianDate = 7200062.5;

// The date fields in the order the date format preference writes them
// (0 month/day/year, 1 day/month/year, 2 year/month/day); the era follows
// the year.
enum DateField { DateFieldMonth, DateFieldDay, DateFieldYear };
std::array<DateField, 3> DateFieldOrder(int dateFormat);
