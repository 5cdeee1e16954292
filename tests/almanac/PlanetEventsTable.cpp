// The planet events: the day's rise, transit and set of the ten bodies against
// an independent ephemeris, a day without moonrise, stepping, and the report.

#include "AlmanacDates.h"
#include "AlmanacTestSupport.h"
#include "DocFormats.h"
#include "PlanetEventsTable.h"
#include "TestSupport.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

const char* const kKeys[kAlmanacBodyCount] = {
    "sun", "mercury", "venus", "moon", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto",
};
const char* const kEvents[3] = {"rise", "transit", "set"};

} // namespace

TEST(PlanetEventsTable, TimesAgreeWithAnIndependentEphemeris)
{
    auto doc = MakeReferenceDocument();
    const SPlanetEvents events = ComputePlanetEvents(*doc, doc->m_localTime);
    EXPECT_EQ(events.dateText, QStringLiteral("08/12/2024"));
    for (std::size_t body = 0; body < kAlmanacBodyCount; ++body) {
        for (std::size_t event = 0; event < 3; ++event) {
            const std::string key = std::string("events.") + kKeys[body] + "." + kEvents[event];
            const std::optional<double> reference = AlmanacReference(key);
            const QString& cell = events.cells[body][event];
            if (!reference) {
                EXPECT_TRUE(cell.isEmpty()) << key;
                continue;
            }
            // The cell is rounded to the minute.
            EXPECT_LE(std::fabs(TextMinutes(cell) - LocalMinutes(*reference)), 0.55) << key << " " << cell.toStdString();
        }
    }
}

// At Denver (1609 m) the Moon sets at 23:59:42 local time on 2026-12-16 (with
// refraction): its cell shows 23:59 or 11:59 PM, not the 00:00 that would put
// the moonset at the start of the day in a table without dates.
TEST(PlanetEventsTable, AnEventInTheDaysLastHalfMinuteStaysInTheDay)
{
    auto doc = MakeReferenceDocument();
    doc->m_location.Set("Denver", -(104.0 + 59.0 / 60.0) * kDegToRad, (39.0 + 44.0 / 60.0) * kDegToRad, -7.0,
                        1609.0, kElevationMetres);
    doc->m_viewAtmRef = true;
    const CDateTime day{CDateTime::kLocal, 2026, 12, 16, 0, 0, 0};
    EXPECT_EQ(ComputePlanetEvents(*doc, day).cells[3][2], QStringLiteral("23:59"));
    doc->m_prefsTimeFormat = 0;
    EXPECT_EQ(ComputePlanetEvents(*doc, day).cells[3][2], QStringLiteral("11:59 PM"));
}

TEST(PlanetEventsTable, ADayWithoutMoonriseLeavesItsCellEmpty)
{
    // The Moon's risings of 2024 at the reference place (swetest, with
    // refraction): find a local date with a moonset but no moonrise.
    QFile file(FixturePath(QStringLiteral("events/rise_set_2024.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::set<int> riseDays;
    std::map<int, double> setTimes;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(u' ', Qt::SkipEmptyParts);
        if (parts.size() != 5 || parts[0] != QLatin1String("0") || parts[1] != QLatin1String("moon")
            || parts[2] != QLatin1String("1"))
            continue;
        const double jd = parts[4].toDouble();
        const int day = static_cast<int>(std::floor(jd - 7.0 / 24.0 + 0.5));
        if (parts[3] == QLatin1String("rise"))
            riseDays.insert(day);
        else
            setTimes[day] = jd;
    }
    int missing = 0;
    for (const auto& [day, setTime] : setTimes) {
        if (riseDays.count(day) || day < 2460311 || day > 2460670)
            continue;
        auto doc = MakeReferenceDocument();
        doc->m_viewAtmRef = true;
        CDateTime date{CDateTime::kLocal};
        date.SetJulianDate(day);
        const SPlanetEvents events = ComputePlanetEvents(*doc, date);
        EXPECT_TRUE(events.cells[3][0].isEmpty()) << day;
        EXPECT_FALSE(events.cells[3][2].isEmpty()) << day;
        EXPECT_LE(std::fabs(TextMinutes(events.cells[3][2]) - LocalMinutes(setTime)), 0.6) << day;
        if (++missing == 3)
            break;
    }
    EXPECT_EQ(missing, 3);
}

TEST(PlanetEventsTable, StepsThroughTheCalendarAndStopsAtTheProgramsYears)
{
    CDateTime date{CDateTime::kLocal, 2024, 12, 31, 22, 15, 0};
    ASSERT_TRUE(StepDays(date, 1));
    EXPECT_EQ(date.m_year, 2025);
    EXPECT_EQ(date.m_month, 1);
    EXPECT_EQ(date.m_day, 1);
    EXPECT_EQ(date.m_hour, 22);
    EXPECT_EQ(date.m_minute, 15);

    CDateTime reform{CDateTime::kLocal, 1582, 10, 4, 12, 0, 0};
    ASSERT_TRUE(StepDays(reform, 1));
    EXPECT_EQ(reform.m_day, 15);
    ASSERT_TRUE(StepDays(reform, -1));
    EXPECT_EQ(reform.m_day, 4);

    CDateTime last{CDateTime::kLocal, kLastAlmanacYear, 12, 31, 12, 0, 0};
    EXPECT_FALSE(StepDays(last, 1));
    EXPECT_EQ(last.m_day, 31);
    EXPECT_TRUE(StepDays(last, -1));
    CDateTime first{CDateTime::kLocal, kFirstAlmanacYear, 1, 1, 12, 0, 0};
    EXPECT_FALSE(StepDays(first, -1));
    EXPECT_EQ(first.m_year, kFirstAlmanacYear);
    EXPECT_TRUE(StepDays(first, 1));
}

TEST(PlanetEventsTable, ReportKeepsEachTimeUnderItsBody)
{
    auto doc = MakeReferenceDocument();
    SPlanetEvents events = ComputePlanetEvents(*doc, doc->m_localTime);
    // A left cell without an event keeps the right one under its heading; a
    // right cell without one leaves no blanks behind.
    events.cells[0][0].clear();
    events.cells[1][2].clear();
    const QString report = PlanetEventsReport(*doc, events);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Planet Events"));
    EXPECT_EQ(lines[2], QStringLiteral("Date:                  08/12/2024"));
    EXPECT_EQ(lines[4], QStringLiteral("                       Sun         Mercury"));
    EXPECT_EQ(lines[5], QStringLiteral("                       ----------  ----------"));
    EXPECT_EQ(lines[6], QStringLiteral("Rise:                  ") + QString(12, u' ') + events.cells[1][0]);
    EXPECT_EQ(lines[7], QStringLiteral("Transit:               ") + events.cells[0][1] + QStringLiteral("       ")
                            + events.cells[1][1]);
    EXPECT_EQ(lines[8], QStringLiteral("Set:                   ") + events.cells[0][2]);
    EXPECT_EQ(lines[10], QStringLiteral("                       Venus       Moon"));
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\n\r\nLocation name:         Reference place\r\n"
                                               "Location coordinates:  ")
                                + FormatLocationCoords(*doc) + QStringLiteral("\r\n")));
}
