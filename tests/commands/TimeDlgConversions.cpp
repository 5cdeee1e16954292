#include "TimeDlgConversions.h"

#include "Constants.h"
#include "DialogFields.h"

#include <gtest/gtest.h>

TEST(TimeDlgConversions, TwelveHourClockAndEras)
{
    struct Case {
        int year, hour;         // the document's local time
        int shownYear, era;     // as the dialog shows it
        int shownHour, amPm;    // on the 12-hour clock
    };
    const Case cases[] = {
        {2024, 0, 2024, 1, 12, 0},   // 00:30 is 12:30 AM
        {2024, 11, 2024, 1, 11, 0},
        {2024, 12, 2024, 1, 12, 1},  // 12:30 is 12:30 PM
        {2024, 23, 2024, 1, 11, 1},
        {1, 13, 1, 1, 1, 1},
        {0, 6, 1, 0, 6, 0},          // year 0 is 1 BC
        {-1, 6, 2, 0, 6, 0},         // -1 is 2 BC
        {-14999, 6, 15000, 0, 6, 0},
    };
    for (const Case& c : cases) {
        const CDateTime time{CDateTime::kLocal, c.year, 3, 15, c.hour, 30, 45};
        const SDateTimeFields twelve = FieldsFromTime(time, true);
        EXPECT_EQ(twelve.year, c.shownYear) << c.year;
        EXPECT_EQ(twelve.era, c.era) << c.year;
        EXPECT_EQ(twelve.hour, c.shownHour) << c.hour;
        EXPECT_EQ(twelve.amPm, c.amPm) << c.hour;
        EXPECT_EQ(FieldsFromTime(time, false).hour, c.hour);
        // Entering what is shown gives the time back, on either clock.
        for (bool twelveHour : {true, false}) {
            const CDateTime back = TimeFromFields(FieldsFromTime(time, twelveHour), twelveHour, CDateTime::kLocal);
            EXPECT_EQ(back.m_year, c.year);
            EXPECT_EQ(back.m_hour, c.hour);
            EXPECT_EQ(back.m_minute, 30);
            EXPECT_EQ(back.m_second, 45);
            EXPECT_EQ(back.m_day, 15);
        }
    }
    // 12 AM is hour 0, 12 PM is 12, 11 PM is 23; 1 BC is year 0.
    SDateTimeFields fields;
    fields.era = 0;
    fields.year = 1;
    fields.hour = 12;
    fields.amPm = 0;
    EXPECT_EQ(TimeFromFields(fields, true, CDateTime::kLocal).m_hour, 0);
    EXPECT_EQ(TimeFromFields(fields, true, CDateTime::kLocal).m_year, 0);
    fields.amPm = 1;
    EXPECT_EQ(TimeFromFields(fields, true, CDateTime::kLocal).m_hour, 12);
    fields.hour = 11;
    EXPECT_EQ(TimeFromFields(fields, true, CDateTime::kLocal).m_hour, 23);
    EXPECT_EQ(TimeFromFields(fields, true, CDateTime::kUniversal).m_kind, CDateTime::kUniversal);
}

TEST(TimeDlgConversions, SiderealTimeFields)
{
    auto radians = [](double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * kPi / 12.0; };
    struct Case {
        double h, m, s;
        int fh, fm, fs;
    };
    const Case cases[] = {
        {18, 41, 49.70, 18, 41, 50}, // at J2000.0, Greenwich
        {23, 59, 59.6, 0, 0, 0},     // carried round to midnight
        {5, 59, 59.5, 6, 0, 0},
        {0, 0, 0.4, 0, 0, 0},
        {12, 0, 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        int h = -1, m = -1, s = -1;
        SiderealTimeToFields(radians(c.h, c.m, c.s), h, m, s);
        EXPECT_EQ(h, c.fh) << c.h << " " << c.m << " " << c.s;
        EXPECT_EQ(m, c.fm) << c.h << " " << c.m << " " << c.s;
        EXPECT_EQ(s, c.fs) << c.h << " " << c.m << " " << c.s;
    }
    EXPECT_NEAR(SiderealTimeFromFields(18, 41, 50), radians(18, 41, 50), 1e-15);
    // Every whole second comes back as itself.
    for (int second = 0; second < 86400; second += 997) {
        int h = 0, m = 0, s = 0;
        SiderealTimeToFields(SiderealTimeFromFields(second / 3600, second / 60 % 60, second % 60), h, m, s);
        EXPECT_EQ(h * 3600 + m * 60 + s, second);
    }
    int h = 0, m = 0, s = 0;
    SiderealTimeToFields(-radians(1, 30, 0), h, m, s);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(m, -30);
    EXPECT_LT(SiderealTimeFromFields(0, -30, 0), 0.0);
}

TEST(TimeDlgConversions, JulianDateToSixDecimalsAndTheDateOrder)
{
    EXPECT_EQ(FormatFieldNumber(RoundJulianDateForDialog(2451545.1234567)), QStringLiteral("2451545.123457"));
    EXPECT_EQ(FormatFieldNumber(RoundJulianDateForDialog(2451545.0)), QStringLiteral("2451545"));
    EXPECT_EQ(FormatFieldNumber(RoundJulianDateForDialog(-3757326.5)), QStringLiteral("-3757326.5"));

    using A = std::array<DateField, 3>;
    EXPECT_EQ(DateFieldOrder(0), (A{DateFieldMonth, DateFieldDay, DateFieldYear}));
    EXPECT_EQ(DateFieldOrder(1), (A{DateFieldDay, DateFieldMonth, DateFieldYear}));
    EXPECT_EQ(DateFieldOrder(2), (A{DateFieldYear, DateFieldMonth, DateFieldDay}));
}
