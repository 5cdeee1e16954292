#include "DateTimeText.h"

#include "TextFormat.h"

namespace {

// Weekday names indexed by day of the week x 2 + m_prefsDayOfWeekFormat.
constexpr const char* kWeekdayNames[14] = {
    "Sun", "Su", "Mon", "Mo", "Tue", "Tu", "Wed", "We", "Thu", "Th", "Fri", "Fr", "Sat", "Sa",
};

enum class TextParts { DateAndTime, DateOnly, TimeOnly };

std::string DatePart(const CDateTime& value, const SDateTimePrefs& prefs)
{
    const int shownYear = value.m_year >= 1 ? value.m_year : 1 - value.m_year;
    const std::string era = value.GetEraSuffix(prefs);
    const char* sep = prefs.m_dateSeparator.c_str();
    switch (prefs.m_prefsDateFormat) {
    case 0:
        return FormatText("%02d%s%02d%s%04d%s", value.m_month, sep, value.m_day, sep, shownYear, era.c_str());
    case 1:
        return FormatText("%02d%s%02d%s%04d%s", value.m_day, sep, value.m_month, sep, shownYear, era.c_str());
    case 2:
        return FormatText("%04d%s%s%02d%s%02d", shownYear, era.c_str(), sep, value.m_month, sep, value.m_day);
    default:
        return {};
    }
}

// The time of a normalised value; leadingBlank separates it from a date before it.
std::string TimePart(const CDateTime& value, const SDateTimePrefs& prefs, bool withSeconds, bool leadingBlank)
{
    const int clock = value.m_kind == CDateTime::kUniversal ? 1 : prefs.m_prefsTimeFormat;
    const char* sep = prefs.m_timeSeparator.c_str();
    const char* blank = leadingBlank ? " " : "";
    if (clock == 1) {
        if (withSeconds)
            return FormatText("%s%02d%s%02d%s%02d", blank, value.m_hour, sep, value.m_minute, sep, value.m_second);
        return FormatText("%s%02d%s%02d", blank, value.m_hour, sep, value.m_minute);
    }
    if (clock != 0)
        return {};
    int hour = value.m_hour;
    if (hour == 0)
        hour = 12;
    else if (hour > 12)
        hour -= 12;
    const std::string suffix = value.GetAmPmSuffix();
    if (withSeconds)
        return FormatText("%s%02d%s%02d%s%02d%s", blank, hour, sep, value.m_minute, sep, value.m_second, suffix.c_str());
    return FormatText("%s%02d%s%02d%s", blank, hour, sep, value.m_minute, suffix.c_str());
}

std::string FormatParts(const CDateTime& value, const SDateTimePrefs& prefs, TextParts parts, bool withSeconds)
{
    CDateTime copy = value;
    if (!withSeconds && copy.m_second > 29) {
        CDateTime rounded = copy;
        rounded.m_second = 0;
        ++rounded.m_minute;
        rounded.Normalize();
        // A time shown without its date stays in its own day: the last half
        // minute shows 23:59, since 00:00 would read as the start of that day.
        // With the date the carry is shown whole, the next day's date included.
        if (parts == TextParts::TimeOnly && rounded.m_hour == 0 && rounded.m_minute == 0)
            copy.m_second = 0;
        else
            copy = rounded;
    }
    copy.Normalize();
    std::string text;
    if (parts != TextParts::TimeOnly)
        text = copy.GetDayOfWeekText(prefs) + DatePart(copy, prefs);
    if (parts != TextParts::DateOnly)
        text += TimePart(copy, prefs, withSeconds, parts == TextParts::DateAndTime);
    return text;
}

}  // namespace

std::string CDateTime::FormatDateTime(const SDateTimePrefs& prefs) const
{
    return FormatParts(*this, prefs, TextParts::DateAndTime, true);
}

std::string CDateTime::FormatDateTimeShort(const SDateTimePrefs& prefs) const
{
    return FormatParts(*this, prefs, TextParts::DateAndTime, false);
}

std::string CDateTime::FormatDate(const SDateTimePrefs& prefs) const
{
    return FormatParts(*this, prefs, TextParts::DateOnly, true);
}

std::string CDateTime::FormatTime(const SDateTimePrefs& prefs) const
{
    return FormatParts(*this, prefs, TextParts::TimeOnly, true);
}

std::string CDateTime::FormatTimeShort(const SDateTimePrefs& prefs) const
{
    return FormatParts(*this, prefs, TextParts::TimeOnly, false);
}

std::string CDateTime::GetDayOfWeekText(const SDateTimePrefs& prefs) const
{
    if (prefs.m_prefsDayOfWeek == 0 || (prefs.m_prefsDayOfWeekFormat != 0 && prefs.m_prefsDayOfWeekFormat != 1))
        return {};
    return std::string(kWeekdayNames[GetDayOfWeek() * 2 + prefs.m_prefsDayOfWeekFormat]) + " ";
}

std::string CDateTime::GetEraSuffix(const SDateTimePrefs& prefs) const
{
    if (m_year >= 1)
        return {};
    return prefs.m_prefsEraAbbrevs != 0 ? " BCE" : " BC";
}

std::string CDateTime::GetAmPmSuffix() const
{
    return m_hour < 12 ? " AM" : " PM";
}
