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

// A time shown without its date stays in its own day: from 23:59:30 on it
// shows 23:59 (11:59 PM), where the nearest minute would be 00:00 of that same
// day. With the date the carry is whole: the next day's date and 00:00.
TEST(DateTimeText, ShortTimeWithoutTheDateStaysInItsDay)
{
    const SDateTimePrefs weekday{};
    const SDateTimePrefs clock24{.m_prefsTimeFormat = 1};
    struct Case {
        int hour, minute, second;
        const char* time12;
        const char* time24;
        const char* dateTime12;
    };
    const Case cases[] = {
        {23, 59, 29, "11:59 PM", "23:59", "Wed 12/16/2026 11:59 PM"},
        {23, 59, 30, "11:59 PM", "23:59", "Thu 12/17/2026 12:00 AM"},
        {23, 59, 42, "11:59 PM", "23:59", "Thu 12/17/2026 12:00 AM"},
        {23, 59, 59, "11:59 PM", "23:59", "Thu 12/17/2026 12:00 AM"},
        {0, 0, 0, "12:00 AM", "00:00", "Wed 12/16/2026 12:00 AM"},
        {12, 59, 45, "01:00 PM", "13:00", "Wed 12/16/2026 01:00 PM"},
        {23, 58, 30, "11:59 PM", "23:59", "Wed 12/16/2026 11:59 PM"},
    };
    for (const Case& c : cases) {
        const CDateTime value{L, 2026, 12, 16, c.hour, c.minute, c.second};
        EXPECT_EQ(value.FormatTimeShort(weekday), c.time12) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(value.FormatTimeShort(clock24), c.time24) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(value.FormatDateTimeShort(weekday), c.dateTime12) << c.hour << ":" << c.minute << ":" << c.second;
    }

    // A clock time is held to the second: 23:59:59.9 is already the next
    // day's 00:00:00, and shows so, date included. (The event searches keep
    // an event of a day's last half second at 23:59:59 of that day.)
    CDateTime late{L, 2026, 12, 16, 0, 0, 0};
    late.SetTimeOfDay(23.0 + 59.0 / 60.0 + 59.9 / 3600.0);
    EXPECT_EQ(late.FormatDateTimeShort(weekday), "Thu 12/17/2026 12:00 AM");
    EXPECT_EQ(late.FormatTimeShort(clock24), "00:00");

    // Out-of-range fields are brought into the calendar first: 24:59:45 of
    // the 15th is 00:59:45 of the 16th, which rounds to 01:00 as usual.
    EXPECT_EQ((CDateTime{L, 2026, 12, 15, 24, 59, 45}.FormatTimeShort(clock24)), "01:00");
    EXPECT_EQ((CDateTime{L, 2026, 12, 17, -1, 59, 45}.FormatTimeShort(clock24)), "23:59");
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
