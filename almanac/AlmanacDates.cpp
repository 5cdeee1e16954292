#include "AlmanacDates.h"

#include "OrbeluneDoc.h"

#include <QDateTime>

#include <cmath>

namespace {

// The Julian date of 1970-01-01 00:00 UT, where Qt counts time from.
constexpr double kUnixEpochJulianDate = 2440587.5;
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr double kSecondsPerHour = 3600.0;
// The correction while daylight-saving time is in effect, hours.
constexpr double kDaylightCorrection = -1.0;

QDateTime UniversalDateTime(double jd)
{
    const double ms = std::round((jd - kUnixEpochJulianDate) * kMillisecondsPerDay);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), QTimeZone::utc());
}

} // namespace

bool IsAlmanacYear(int year)
{
    return year >= kFirstAlmanacYear && year <= kLastAlmanacYear;
}

bool StepDays(CDateTime& date, int days)
{
    CDateTime stepped = date;
    stepped.SetJulianDate(stepped.GetJulianDate() + days);
    if (!IsAlmanacYear(stepped.m_year))
        return false;
    date = stepped;
    return true;
}

double DaylightCorrectionAt(const COrbeluneDoc& doc, double jd, const QTimeZone& rules)
{
    if (!rules.isValid() || !std::isfinite(jd))
        return doc.GetDstCorrection();
    const QDateTime now = UniversalDateTime(doc.m_jd);
    const QDateTime then = UniversalDateTime(jd);
    const double zoneSeconds = doc.m_location.m_timeZone * kSecondsPerHour;
    const bool followsRules = rules.isDaylightTime(now) == doc.m_dst
        && std::fabs(rules.standardTimeOffset(now) - zoneSeconds) < 1.0
        && std::fabs(rules.standardTimeOffset(then) - zoneSeconds) < 1.0;
    if (!followsRules)
        return doc.GetDstCorrection();
    return rules.isDaylightTime(then) ? kDaylightCorrection : 0.0;
}
