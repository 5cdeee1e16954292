#pragma once

#include <cstdint>
#include <string>

struct SDateTimePrefs;

// A calendar date and clock time, either a local clock time or universal time.
//
// The fields are plain integers and may be out of range for a while (a zone
// shift leaves hours outside 0..23 before it normalises, callers set a negative
// hour); every conversion treats them linearly, so such a value still has a
// well-defined Julian date, and Normalize brings it back into the calendar. The
// hour -1 with minute and second 0 marks an event that does not happen.
//
// Julian dates here are plain Julian dates in days; whether they count universal
// or local time follows the value's kind. The Gregorian calendar applies from
// 1582-10-15, the Julian calendar before. Years are astronomical: 0 is 1 BC.
//
// An aggregate: CDateTime{kind, year, month, day, hour, minute, second}.
class CDateTime
{
public:
    static constexpr int kUniversal = 0;
    static constexpr int kLocal = 1;

    int m_kind = kLocal;
    int m_year = 1;
    int m_month = 1;   // 1 to 12
    int m_day = 1;     // 1 to 31
    int m_hour = 0;    // 0 to 23
    int m_minute = 0;  // 0 to 59
    int m_second = 0;  // 0 to 59

    // The Julian date of the fields as they stand (out-of-range fields add up).
    double GetJulianDate() const;
    // All calendar and time fields from a Julian date, the time rounded to the
    // nearest second (23:59:59.5 and later carry into the next day); the kind stays.
    void SetJulianDate(double jd);
    // Brings out-of-range fields back into the calendar: SetJulianDate(GetJulianDate()).
    void Normalize();
    // Hour, minute and second from signed decimal hours, rounded to the second; a
    // carry to 24 hours moves the date one day on (one day back for a negative
    // time). -1.0 gives -1:00:00. The other date fields stay.
    void SetTimeOfDay(double hours);

    // Universal -> local time: shifts by zone (hours, east positive) minus the
    // daylight-saving correction (-1.0 in summer time, else 0.0), makes the kind
    // local and normalises. In summer time local = universal + zone + 1 hour.
    void ToLocal(double zone, double dstCorrection);
    // Local -> universal time, the inverse shift; makes the kind universal.
    void ToUniversal(double zone, double dstCorrection);

    // Steps by n units (n may be negative) through the Julian date; the kind stays.
    // There is no month or year step: change those fields and normalise.
    void AddDays(int n);
    void AddHours(int n);
    void AddMinutes(int n);
    void AddSeconds(int n);
    void AddSiderealMonths(int n);  // 27.321661547 days
    void AddSynodicMonths(int n);   // 29.530588853 days
    void AddSiderealDays(int n);    // 0.997269569 days
    void AddSaros(int n);           // 6585.321314219 days

    // The universal date and time of a count of seconds since 1970-01-01
    // 00:00:00 UTC (the computer's clock; negative counts go back before 1970),
    // in the Gregorian calendar; the kind becomes universal. Exact integer
    // arithmetic, so no second is lost to rounding.
    void SetFromUnixTime(std::int64_t seconds);
    // The same from milliseconds, to the whole second at or before them (as a
    // clock shows it).
    void SetFromUnixMilliseconds(std::int64_t milliseconds);

    // 0 Sunday, 1 Monday ... 6 Saturday; the time of day does not matter.
    int GetDayOfWeek() const;

    // Text forms by the user's preferences (DateTimeText.cpp). Each works on a
    // normalised copy; universal times always show the 24-hour clock.
    // weekday + date + " " + time with seconds
    std::string FormatDateTime(const SDateTimePrefs& prefs) const;
    // weekday + date + " " + time to the nearest minute (23:59:30 and later
    // carry into the next day's date)
    std::string FormatDateTimeShort(const SDateTimePrefs& prefs) const;
    // weekday + date
    std::string FormatDate(const SDateTimePrefs& prefs) const;
    // time with seconds
    std::string FormatTime(const SDateTimePrefs& prefs) const;
    // time to the nearest minute, but never past 23:59: without a date, a time
    // in the last half minute of a day must not read as 00:00 of that day
    std::string FormatTimeShort(const SDateTimePrefs& prefs) const;

    // The weekday name and a blank, or nothing when the preferences show none.
    std::string GetDayOfWeekText(const SDateTimePrefs& prefs) const;
    // " BC" or " BCE" for years 0 and earlier, else nothing.
    std::string GetEraSuffix(const SDateTimePrefs& prefs) const;
    // " AM" for hours below 12, else " PM".
    std::string GetAmPmSuffix() const;

private:
    void SetHoursSplit(double hours);
    void StepDays(double days);
};
