/*
 * Tests CDateTime's calendar arithmetic. It covers conversion to and from Julian dates across the
 * Gregorian switch and year zero, normalisation of out-of-range fields, splitting of signed hours,
 * local and universal time, steps by fixed units, the weekday, and conversion from Unix seconds.
 * Each test runs a table of Case rows through one member, on a copy of the row's start value, so
 * rows share no state and need no call order. Results are compared field by field through
 * ExpectFields.
 */
#include "DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>


namespace {

constexpr int U = CDateTime::kUniversal;
constexpr int L = CDateTime::kLocal;

// Half a second in days: the resolution of the fields.
constexpr double kHalfSecond = 0.5 / 86400.0;

// Uses EXPECT rather than ASSERT, so every field that differs in a row is reported, each tagged
// with the row's context string.
void ExpectFields(const CDateTime& actual, const CDateTime& expected, const std::string& context)
{
    EXPECT_EQ(actual.m_kind, expected.m_kind) << context;
    EXPECT_EQ(actual.m_year, expected.m_year) << context;
    EXPECT_EQ(actual.m_month, expected.m_month) << context;
    EXPECT_EQ(actual.m_day, expected.m_day) << context;
    EXPECT_EQ(actual.m_hour, expected.m_hour) << context;
    EXPECT_EQ(actual.m_minute, expected.m_minute) << context;
    EXPECT_EQ(actual.m_second, expected.m_second) << context;
}

TEST(DateTime, FreshValueIsLocalYearOneMidnight)
{
    // The braces list the kind, then year, month, day, hour, minute and second, as every table
    // below uses them.
    ExpectFields(CDateTime{}, CDateTime{L, 1, 1, 1, 0, 0, 0}, "default");
}

TEST(DateTime, JulianDateAcrossTheGregorianSwitchAndYearZero)
{
    struct Case { CDateTime value; double jd; };
    // Year 0 is 1 BC, and dates before 15 October 1582 count in the Julian calendar. For example,
    // Julian 10 October is 5.5 days after 4 October at noon: 2299160.0 + 5.5 = 2299165.5. The hour
    // -6 row gives midnight 2451544.5 minus a quarter day.
    const Case cases[] = {
        {{U, 2000, 1, 1, 12, 0, 0}, 2451545.0},
        {{U, 1582, 10, 15, 0, 0, 0}, 2299160.5},   // first Gregorian day
        {{U, 1582, 10, 4, 12, 0, 0}, 2299160.0},   // last Julian day
        {{U, 1582, 10, 10, 0, 0, 0}, 2299165.5},   // a skipped day counts in the Julian calendar
        {{U, 0, 1, 1, 0, 0, 0}, 1721057.5},        // 1 BC
        {{U, -4712, 1, 1, 12, 0, 0}, 0.0},
        {{U, 2000, 3, 1, 0, 0, 0}, 2451604.5},     // after a Gregorian leap day
        {{U, 1900, 3, 1, 0, 0, 0}, 2415079.5},     // 1900 has no 29 February
        {{U, 2000, 1, 1, -6, 0, 0}, 2451544.25},   // out-of-range fields add up linearly
        {{U, 2000, 1, 1, 0, 90, 30}, 2451544.5 + (90 * 60 + 30) / 86400.0},
    };
    // A tolerance of 1e-9 day is under 0.1 ms.
    for (const Case& c : cases)
        EXPECT_NEAR(c.value.GetJulianDate(), c.jd, 1e-9) << c.value.m_year << "-" << c.value.m_month << "-" << c.value.m_day;
}

TEST(DateTime, FieldsFromJulianDate)
{
    struct Case { double jd; CDateTime expected; };
    // The rows expect L because SetJulianDate leaves the kind of the default value alone. Seconds
    // round to the nearest whole: 0.4 s before midnight becomes 00:00:00 of the next day, and 0.6
    // s before stays at 23:59:59.
    const Case cases[] = {
        {2451545.0, {L, 2000, 1, 1, 12, 0, 0}},
        {2299160.0, {L, 1582, 10, 4, 12, 0, 0}},
        {2299160.5, {L, 1582, 10, 15, 0, 0, 0}},
        {1721057.5, {L, 0, 1, 1, 0, 0, 0}},
        {0.0, {L, -4712, 1, 1, 12, 0, 0}},
        {-1.5, {L, -4713, 12, 31, 0, 0, 0}},
        // 23:59:59.5 and later round into the next day, month and year.
        {2451575.5 - 0.4 / 86400.0, {L, 2000, 2, 1, 0, 0, 0}},
        {2451544.5 - 0.4 / 86400.0, {L, 2000, 1, 1, 0, 0, 0}},
        {2451544.5 - 0.6 / 86400.0, {L, 1999, 12, 31, 23, 59, 59}},
        {2299160.5 - 0.3 / 86400.0, {L, 1582, 10, 15, 0, 0, 0}},  // the carry crosses the switch
    };
    for (const Case& c : cases) {
        CDateTime value;
        value.SetJulianDate(c.jd);
        ExpectFields(value, c.expected, std::to_string(c.jd));
    }
}

TEST(DateTime, JulianDateRoundTripsOverTenThousandYears)
{
    // Every 37.3 days from 4800 BC to 5200 AD, at a time of day that moves.
    for (double jd = -32000.0; jd < 3620000.0; jd += 37.3 + 0.0137) {
        CDateTime value{U};
        value.SetJulianDate(jd);
        // Fields hold whole seconds, so the round trip may be off by up to half a second.
        ASSERT_NEAR(value.GetJulianDate(), jd, kHalfSecond + 1e-6) << jd;
        ASSERT_GE(value.m_month, 1);
        ASSERT_LE(value.m_month, 12);
        ASSERT_GE(value.m_day, 1);
        ASSERT_LE(value.m_day, 31);
        ASSERT_GE(value.m_hour, 0);
        ASSERT_LE(value.m_hour, 23);
    }
}

TEST(DateTime, NormalizeBringsFieldsIntoTheCalendar)
{
    struct Case { CDateTime value; CDateTime expected; };
    // The dates 5 to 14 October 1582 do not exist and move forward ten days. Fields outside their
    // range carry or borrow: 2000 is a leap year, so 30 February is one day past the 29th.
    const Case cases[] = {
        {{U, 1582, 10, 5, 0, 0, 0}, {U, 1582, 10, 15, 0, 0, 0}},  // days skipped by the reform
        {{U, 1582, 10, 14, 6, 0, 0}, {U, 1582, 10, 24, 6, 0, 0}},
        {{L, 2021, 1, 31, 24, 0, 0}, {L, 2021, 2, 1, 0, 0, 0}},
        {{L, 2000, 1, 1, -1, -30, 0}, {L, 1999, 12, 31, 22, 30, 0}},
        {{L, 2000, 2, 30, 0, 0, 0}, {L, 2000, 3, 1, 0, 0, 0}},
        {{L, 2001, 12, 31, 23, 59, 60}, {L, 2002, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CDateTime value = c.value;
        value.Normalize();
        ExpectFields(value, c.expected, std::to_string(c.value.m_day));
    }
}

TEST(DateTime, SetTimeOfDaySplitsSignedHours)
{
    struct Case { CDateTime start; double hours; CDateTime expected; };
    // Hours keep their sign in every field: -2.75 h gives -2 h -45 min. 23.99999 h is
    // 23:59:59.964, which rounds into the next day.
    const Case cases[] = {
        {{L, 2000, 6, 15}, 12.5, {L, 2000, 6, 15, 12, 30, 0}},
        {{L, 2000, 6, 15}, -1.0, {L, 2000, 6, 15, -1, 0, 0}},  // the "no event" mark
        {{L, 2000, 6, 15}, -2.75, {L, 2000, 6, 15, -2, -45, 0}},
        {{L, 2000, 6, 15}, 23.99999, {L, 2000, 6, 16, 0, 0, 0}},
        {{L, 1999, 12, 31}, 23.99999, {L, 2000, 1, 1, 0, 0, 0}},
        // A negative carry goes to the day before, not after.
        {{L, 2000, 3, 1}, -23.99999, {L, 2000, 2, 29, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CDateTime value = c.start;
        value.SetTimeOfDay(c.hours);
        ExpectFields(value, c.expected, std::to_string(c.hours));
    }
}

TEST(DateTime, LocalAndUniversalTimeConvertBothWays)
{
    struct Case { CDateTime local; double zone; double dst; CDateTime universal; };
    // Universal time is local time minus the zone, and one hour more when dst is -1. For example,
    // 22:00 at zone -8 gives 06:00 of the next day, then 05:00. In the last row, 02:00 - 5.75 h
    // falls on the previous day, which across the switch is 4 October.
    const Case cases[] = {
        {{L, 2000, 1, 1, 3, 0, 0}, 5.5, -1.0, {U, 1999, 12, 31, 20, 30, 0}},
        {{L, 2000, 7, 1, 22, 0, 0}, -8.0, -1.0, {U, 2000, 7, 2, 5, 0, 0}},
        {{L, 2000, 3, 1, 0, 15, 0}, 1.0, 0.0, {U, 2000, 2, 29, 23, 15, 0}},
        {{L, 1582, 10, 15, 2, 0, 0}, 5.75, 0.0, {U, 1582, 10, 4, 20, 15, 0}},
    };
    for (const Case& c : cases) {
        CDateTime value = c.local;
        value.ToUniversal(c.zone, c.dst);
        ExpectFields(value, c.universal, "to universal");
        // Converting back must restore the original fields and the L kind.
        value.ToLocal(c.zone, c.dst);
        ExpectFields(value, c.local, "back to local");
    }
}

TEST(DateTime, StepsByEveryUnit)
{
    // step points to a member taking a signed count. Results round to the whole second, so 2.88 s
    // becomes 3 s and 57.12 s becomes 57 s.
    struct Case { void (CDateTime::*step)(int); int n; CDateTime start; CDateTime expected; };
    const Case cases[] = {
        {&CDateTime::AddSiderealDays, 1, {L, 2000, 1, 1, 0, 0, 0}, {L, 2000, 1, 1, 23, 56, 4}},
        {&CDateTime::AddDays, -1, {L, 2000, 3, 1, 6, 0, 0}, {L, 2000, 2, 29, 6, 0, 0}},
        {&CDateTime::AddHours, 25, {L, 2000, 12, 31, 0, 0, 0}, {L, 2001, 1, 1, 1, 0, 0}},
        {&CDateTime::AddMinutes, -1, {L, 2000, 1, 1, 0, 0, 0}, {L, 1999, 12, 31, 23, 59, 0}},
        {&CDateTime::AddSeconds, 1, {U, 1999, 12, 31, 23, 59, 59}, {U, 2000, 1, 1, 0, 0, 0}},
        // 27.321661547 d = 27 d 7 h 43 m 11.56 s
        {&CDateTime::AddSiderealMonths, 1, {L, 2000, 1, 1, 0, 0, 0}, {L, 2000, 1, 28, 7, 43, 12}},
        // 29.530588853 d = 29 d 12 h 44 m 2.88 s
        {&CDateTime::AddSynodicMonths, -1, {L, 2000, 3, 1, 0, 0, 0}, {L, 2000, 1, 31, 11, 15, 57}},
        // 6585.321314219 d = 6585 d 7 h 42 m 41.55 s
        {&CDateTime::AddSaros, 1, {L, 2000, 1, 1, 0, 0, 0}, {L, 2018, 1, 11, 7, 42, 42}},
    };
    for (const Case& c : cases) {
        CDateTime value = c.start;
        (value.*c.step)(c.n);
        ExpectFields(value, c.expected, std::to_string(c.expected.m_day));
    }
}

TEST(DateTime, DayOfWeek)
{
    struct Case { CDateTime value; int weekday; };
    // 0 is Sunday and 6 is Saturday; the time within the day does not change the result.
    const Case cases[] = {
        {{L, 2000, 1, 1, 0, 0, 0}, 6},
        {{L, 2000, 1, 1, 23, 59, 59}, 6},
        {{L, 1582, 10, 15, 0, 0, 0}, 5},
        {{L, 1582, 10, 4, 0, 0, 0}, 4},
        {{L, 2021, 11, 5, 14, 7, 9}, 5},
        {{L, -4712, 1, 1, 12, 0, 0}, 1},  // Julian day 0 was a Monday
        {{L, -4713, 12, 31, 0, 0, 0}, 0},  // negative Julian dates wrap into 0..6
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.GetDayOfWeek(), c.weekday) << c.value.m_year << "-" << c.value.m_month;
}

// Counts of seconds since 1970 and their UTC dates, as Python's
// calendar.timegm gives them.
TEST(DateTime, UniversalTimeFromTheComputersSecondCount)
{
    struct Case {
        std::int64_t seconds;
        CDateTime expected;
    };
    // Several counts exceed 32 bits, hence int64_t. -1 lands on the last second of 1969.
    const Case cases[] = {
        {0, {U, 1970, 1, 1, 0, 0, 0}},
        {-1, {U, 1969, 12, 31, 23, 59, 59}},
        {951782400, {U, 2000, 2, 29, 0, 0, 0}},
        {1709240707, {U, 2024, 2, 29, 21, 5, 7}},
        {4107587696, {U, 2100, 3, 1, 12, 34, 56}},
        {-2203891201, {U, 1900, 2, 28, 23, 59, 59}},
        {-12219292800, {U, 1582, 10, 15, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Every field starts at 5 and the kind at L, so each expected field shows it was
        // overwritten, and the kind becomes U.
        CDateTime value{L, 5, 5, 5, 5, 5, 5};
        value.SetFromUnixTime(c.seconds);
        ExpectFields(value, c.expected, std::to_string(c.seconds));
    }
}

}  // namespace
