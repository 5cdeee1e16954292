/*
 * Converts between the stored instant and what the time dialogs show. Astronomical years become a
 * year with an era, 24-hour hours become 12-hour ones, and sidereal radians become signed hours,
 * minutes and seconds and back.
 */
#include "TimeDlgConversions.h"

#include "Constants.h"

#include <QByteArray>

#include <cmath>

namespace {

constexpr int kNoon = 12;
constexpr int kHoursPerDay = 24;

} // namespace

SDateTimeFields FieldsFromTime(const CDateTime& time, bool twelveHour)
{
    SDateTimeFields fields;
    if (time.m_year >= 1) {
        fields.year = time.m_year;
        fields.era = 1;
    } else {
        // Year 0 gives 1 BC, -1 gives 2 BC, and -14999 gives 15000 BC.
        fields.year = 1 - time.m_year;
        fields.era = 0;
    }
    fields.month = time.m_month;
    fields.day = time.m_day;
    fields.minute = time.m_minute;
    fields.second = time.m_second;
    fields.hour = time.m_hour;
    if (twelveHour) {
        // Hour 0 shows as 12 AM, and 13 to 23 show as 1 to 11 PM; 12 stays 12 and is PM.
        if (time.m_hour == 0)
            fields.hour = kNoon;
        else if (time.m_hour > kNoon)
            fields.hour = time.m_hour - kNoon;
        fields.amPm = time.m_hour >= kNoon ? 1 : 0;
    }
    return fields;
}

CDateTime TimeFromFields(const SDateTimeFields& fields, bool twelveHour, int kind)
{
    CDateTime time;
    time.m_kind = kind;
    // Any era but 1 counts as BC, so 1 BC becomes year 0.
    time.m_year = fields.era == 1 ? fields.year : 1 - fields.year;
    time.m_month = fields.month;
    time.m_day = fields.day;
    time.m_hour = fields.hour;
    time.m_minute = fields.minute;
    time.m_second = fields.second;
    if (twelveHour) {
        // 12 AM goes back to hour 0, and 1 to 11 PM go to 13 to 23; 12 PM and AM hours below 12
        // are kept.
        if (fields.amPm == 0 && fields.hour == kNoon)
            time.m_hour = 0;
        else if (fields.amPm == 1 && fields.hour < kNoon)
            time.m_hour = fields.hour + kNoon;
    }
    return time;
}

void SiderealTimeToFields(double radians, int& hours, int& minutes, int& seconds)
{
    // A full turn of 2π radians is 24 hours. The magnitude is split so that truncation and
    // rounding behave the same on both sides of zero, and the sign is put back at the end.
    const double value = radians * 12.0 / kPi;
    const double magnitude = std::abs(value);
    int h = static_cast<int>(magnitude);
    double rest = (magnitude - h) * 60.0;
    int m = static_cast<int>(rest);
    int s = static_cast<int>((rest - m) * 60.0 + 0.5);
    if (s >= 60) {
        s = 0;
        ++m;
    }
    if (m >= 60) {
        m = 0;
        ++h;
    }
    // Any hour count of 24 or more, such as one carried up from 23h 59m 59.6s, becomes 0.
    if (h >= kHoursPerDay)
        h = 0;
    const int sign = value < 0.0 ? -1 : 1;
    hours = sign * h;
    minutes = sign * m;
    seconds = sign * s;
}

double SiderealTimeFromFields(int hours, int minutes, int seconds)
{
    // For example, 18h 30m 0s gives 18.5 × π / 12, about 4.843 radians.
    const double value = (std::abs(hours) + std::abs(minutes) / 60.0 + std::abs(seconds) / 3600.0) * kPi / 12.0;
    return hours < 0 || minutes < 0 || seconds < 0 ? -value : value;
}

double RoundJulianDateForDialog(double jd)
{
    // Text and back, in the C locale whatever the user's.
    return QByteArray::number(jd, 'f', 6).toDouble();
}

std::array<DateField, 3> DateFieldOrder(int dateFormat)
{
    // Any format other than 1 or 2 gives month/day/year.
    switch (dateFormat) {
    case 1: return {DateFieldDay, DateFieldMonth, DateFieldYear};
    case 2: return {DateFieldYear, DateFieldMonth, DateFieldDay};
    default: return {DateFieldMonth, DateFieldDay, DateFieldYear};
    }
}
