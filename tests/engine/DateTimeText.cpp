#include "DateTimeText.h"

#include <gtest/gtest.h>

namespace {

constexpr int U = CDateTime::kUniversal;
constexpr int L = CDateTime::kLocal;

enum class Form { DateTime, DateTimeShort, Date, Time, TimeShort };

std::string Format(const CDateTime& value, const SDateTimePrefs& prefs, Form form)
{
    switch (form) {
    case Form::DateTime: return value.FormatDateTime(prefs);
    case Form::DateTimeShort: return value.FormatDateTimeShort(prefs);
    case Form::Date: return value.FormatDate(prefs);
    case Form::Time: return value.FormatTime(prefs);
    case Form::TimeShort: return value.FormatTimeShort(prefs);
    }
    return {};
}

// The default preferences: day names on (three letters), month/day/year with
// "/", 12-hour clock with ":".
const SDateTimePrefs kUs{};
const SDateTimePrefs kClock24{.m_prefsTimeFormat = 1};
const SDateTimePrefs kIsoBc{.m_prefsDateFormat = 2, .m_prefsDayOfWeek = 0, .m_dateSeparator = "-"};

TEST(DateTimeText, FormsFollowThePreferences)
{
    const CDateTime friday{L, 2021, 11, 5, 14, 7, 9};
    const SDateTimePrefs european{.m_prefsDateFormat = 1, .m_prefsDayOfWeekFormat = 1, .m_prefsTimeFormat = 1,
                                  .m_dateSeparator = ".", .m_timeSeparator = "."};
    const SDateTimePrefs noDayName{.m_prefsDayOfWeekFormat = 2};
    const SDateTimePrefs noDate{.m_prefsDateFormat = 3};
    const SDateTimePrefs noTime{.m_prefsTimeFormat = 2};

    struct Case { CDateTime value; SDateTimePrefs prefs; Form form; const char* expected; };
    const Case cases[] = {
        {friday, kUs, Form::DateTime, "Fri 11/05/2021 02:07:09 PM"},
        {friday, kUs, Form::DateTimeShort, "Fri 11/05/2021 02:07 PM"},
        {friday, kUs, Form::Date, "Fri 11/05/2021"},
        {friday, kUs, Form::Time, "02:07:09 PM"},
        {friday, kClock24, Form::DateTime, "Fri 11/05/2021 14:07:09"},
        {friday, european, Form::DateTime, "Fr 05.11.2021 14.07.09"},
        {friday, kIsoBc, Form::DateTime, "2021-11-05 02:07:09 PM"},
        {friday, noDayName, Form::Date, "11/05/2021"},
        {friday, noDate, Form::Date, "Fri "},
        {friday, noTime, Form::DateTime, "Fri 11/05/2021"},
        {friday, noTime, Form::Time, ""},
        // Universal time always shows the 24-hour clock, whatever the preference.
        {{U, 2021, 11, 5, 14, 7, 9}, kUs, Form::DateTime, "Fri 11/05/2021 14:07:09"},
        {{U, 2021, 11, 5, 14, 7, 9}, noTime, Form::TimeShort, "14:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.prefs, c.form), c.expected);
}

TEST(DateTimeText, TwelveHourClock)
{
    struct Case { int hour; const char* expected; };
    const Case cases[] = {
        {0, "12:30 AM"}, {1, "01:30 AM"}, {11, "11:30 AM"}, {12, "12:30 PM"}, {13, "01:30 PM"}, {23, "11:30 PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((CDateTime{L, 2000, 1, 1, c.hour, 30, 0}.FormatTimeShort(kUs)), c.expected);
}

TEST(DateTimeText, ShortFormsRoundSecondsIntoTheMinute)
{
    struct Case { CDateTime value; Form form; const char* expected; };
    const Case cases[] = {
        {{L, 2000, 5, 5, 10, 59, 30}, Form::TimeShort, "11:00"},
        {{L, 2000, 5, 5, 10, 59, 29}, Form::TimeShort, "10:59"},
        {{L, 2000, 5, 5, 10, 59, 30}, Form::Time, "10:59:30"},
        // The carry reaches the date and the weekday: Friday 31 December becomes Saturday.
        {{L, 1999, 12, 31, 23, 59, 45}, Form::DateTimeShort, "Sat 01/01/2000 00:00"},
        // Out-of-range fields are normalised before they are shown.
        {{L, 2000, 1, 1, -1, 0, 0}, Form::DateTime, "Fri 12/31/1999 23:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, kClock24, c.form), c.expected);
}

TEST(DateTimeText, YearsBeforeOneShowTheEra)
{
    const SDateTimePrefs isoBce{.m_prefsDateFormat = 2, .m_prefsDayOfWeek = 0, .m_prefsEraAbbrevs = 1,
                                .m_dateSeparator = "-"};
    const SDateTimePrefs us{.m_prefsDayOfWeek = 0};
    struct Case { CDateTime value; SDateTimePrefs prefs; const char* expected; };
    const Case cases[] = {
        {{L, -43, 3, 15}, kIsoBc, "0044 BC-03-15"},
        {{L, -43, 3, 15}, isoBce, "0044 BCE-03-15"},
        {{L, -43, 3, 15}, us, "03/15/0044 BC"},
        {{L, 0, 6, 1}, us, "06/01/0001 BC"},
        {{L, 1, 6, 1}, us, "06/01/0001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.FormatDate(c.prefs), c.expected);
}

}  // namespace
