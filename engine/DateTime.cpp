#include "DateTime.h"

#include "Angles.h"
#include "Constants.h"

#include <cmath>

namespace {

// The steps of the Add family, in days.
constexpr double kDaysPerHour = 1.0 / 24.0;
constexpr double kDaysPerMinute = 1.0 / 1440.0;
constexpr double kDaysPerSecond = 1.0 / kSecondsPerDay;
constexpr double kSiderealMonthDays = 27.321661547;
constexpr double kSarosDays = 6585.321314219;

// The first Julian date of the Gregorian calendar, 1582-10-15 00:00.
constexpr double kGregorianStartJd = 2299160.5;
// Julian dates of the day before 1 March of year 0 (the origin from which the
// conversions count whole days and March-based months), in each calendar.
constexpr double kGregorianBase = 1721118.5;
constexpr double kJulianBase = 1721116.5;

// Calendar date and hours of the day from a Julian date, both calendars.
void CalendarFromJulianDate(double jd, int& year, int& month, int& day, double& hours)
{
    double base = kJulianBase;
    double z = 0.0;
    double d = 0.0;
    if (jd >= kGregorianStartJd) {
        base = kGregorianBase;
        z = std::floor(jd - base);
        const double c = std::floor((z - 0.25) / 36524.25);
        const double g = c - std::floor(c / 4.0);
        const double y = std::floor((g + z - 0.25) / 365.25);
        d = g + z - std::floor(365.25 * y);
        year = TruncToInt(y);
    } else {
        z = std::floor(jd - base);
        const double y = std::floor((z - 0.25) / 365.25);
        d = z - std::floor(365.25 * y);
        year = TruncToInt(y);
    }
    const double m = std::trunc((5.0 * d + 456.0) / 153.0);
    if (m >= 13.0) {
        ++year;
        month = TruncToInt(m - 12.0);
    } else {
        month = TruncToInt(m);
    }
    const double dayWithTime = d - std::trunc((153.0 * m - 457.0) / 5.0) + (jd - base - z);
    day = TruncToInt(dayWithTime);
    hours = (dayWithTime - day) * 24.0;
}

}  // namespace

double CDateTime::GetJulianDate() const
{
    const double f = (m_minute / 60.0 + m_hour + m_second / 3600.0) / 24.0 + m_day;
    double y = m_year;
    double m = m_month;
    if (m_month < 3) {
        y -= 1.0;
        m += 12.0;
    }
    const bool gregorian = m_year > 1582
                        || (m_year == 1582 && (m_month > 10 || (m_month == 10 && m_day >= 15)));
    double jd = std::trunc((153.0 * m - 457.0) / 5.0) + f + 365.0 * y + std::floor(y / 4.0);
    if (gregorian)
        jd += -std::floor(y / 100.0) + std::floor(y / 400.0) + kGregorianBase;
    else
        jd += kJulianBase;
    return jd;
}

void CDateTime::SetJulianDate(double jd)
{
    double hours = 0.0;
    CalendarFromJulianDate(jd, m_year, m_month, m_day, hours);
    SetHoursSplit(hours);
}

void CDateTime::Normalize()
{
    SetJulianDate(GetJulianDate());
}

void CDateTime::SetTimeOfDay(double hours)
{
    SetHoursSplit(hours);
}

// Splits signed decimal hours into the three time fields, seconds rounded half
// up. A carry that brings the hours to 24 moves the date by a day instead, so
// that 31 December 23:59:59.6 becomes 1 January 00:00:00 of the next year.
void CDateTime::SetHoursSplit(double hours)
{
    int h = 0;
    int m = 0;
    int s = 0;
    SplitHmsCarried(hours, h, m, s);
    m_hour = h;
    m_minute = m;
    m_second = s;
    if (h == 24 || h == -24) {
        m_hour = 0;
        StepDays(h > 0 ? 1.0 : -1.0);
    }
}

// Moves the date fields by whole days through the calendar; the time fields stay.
void CDateTime::StepDays(double days)
{
    const CDateTime midnight{m_kind, m_year, m_month, m_day, 0, 0, 0};
    double hours = 0.0;
    CalendarFromJulianDate(midnight.GetJulianDate() + days, m_year, m_month, m_day, hours);
}

void CDateTime::ToLocal(double zone, double dstCorrection)
{
    SetHoursSplit(m_hour + m_minute / 60.0 + m_second / 3600.0 + zone - dstCorrection);
    m_kind = kLocal;
    Normalize();
}

void CDateTime::ToUniversal(double zone, double dstCorrection)
{
    SetHoursSplit(m_hour + m_minute / 60.0 + m_second / 3600.0 - zone + dstCorrection);
    m_kind = kUniversal;
    Normalize();
}

void CDateTime::AddDays(int n) { SetJulianDate(GetJulianDate() + n); }
void CDateTime::AddHours(int n) { SetJulianDate(GetJulianDate() + n * kDaysPerHour); }
void CDateTime::AddMinutes(int n) { SetJulianDate(GetJulianDate() + n * kDaysPerMinute); }
void CDateTime::AddSeconds(int n) { SetJulianDate(GetJulianDate() + n * kDaysPerSecond); }
void CDateTime::AddSiderealMonths(int n) { SetJulianDate(GetJulianDate() + n * kSiderealMonthDays); }
void CDateTime::AddSynodicMonths(int n) { SetJulianDate(GetJulianDate() + n * kSynodicMonthDays); }
void CDateTime::AddSiderealDays(int n) { SetJulianDate(GetJulianDate() + n * kSiderealDayDays); }
void CDateTime::AddSaros(int n) { SetJulianDate(GetJulianDate() + n * kSarosDays); }

void CDateTime::SetFromUnixTime(std::int64_t seconds)
{
    // Days since 1970-01-01 and the second of the day, rounded towards the
    // past so that times before 1970 keep a time of day in 0..86399.
    constexpr std::int64_t kSecondsPerDayInt = 86400;
    std::int64_t days = seconds / kSecondsPerDayInt;
    std::int64_t secondOfDay = seconds % kSecondsPerDayInt;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDayInt;
        --days;
    }
    // The civil date of a day count in the proleptic Gregorian calendar,
    // counted in 400-year eras of 146097 days that start on 1 March of year 0
    // (1970-01-01 is day 719468 of that count).
    constexpr std::int64_t kDaysFromEraStartTo1970 = 719468;
    constexpr std::int64_t kDaysPerEra = 146097;
    const std::int64_t z = days + kDaysFromEraStartTo1970;
    const std::int64_t era = (z >= 0 ? z : z - (kDaysPerEra - 1)) / kDaysPerEra;
    const std::int64_t dayOfEra = z - era * kDaysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t marchMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;
    const std::int64_t month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    m_kind = kUniversal;
    m_year = static_cast<int>(year);
    m_month = static_cast<int>(month);
    m_day = static_cast<int>(day);
    m_hour = static_cast<int>(secondOfDay / 3600);
    m_minute = static_cast<int>(secondOfDay / 60 % 60);
    m_second = static_cast<int>(secondOfDay % 60);
}

void CDateTime::SetFromUnixMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t kMsPerSecond = 1000;
    std::int64_t seconds = milliseconds / kMsPerSecond;
    if (milliseconds % kMsPerSecond < 0)
        --seconds;
    SetFromUnixTime(seconds);
}

int CDateTime::GetDayOfWeek() const
{
    int w = TruncToInt(std::fmod(std::floor(GetJulianDate() + 1.5), 7.0));
    if (w < 0)
        w += 7;
    return w;
}
