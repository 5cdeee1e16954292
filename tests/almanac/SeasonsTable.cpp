// The seasons: 2024's equinoxes and solstices against the published times,
// both hemispheres, the year's text, stepping, daylight saving by the event's
// own date, and the report.

#include "AlmanacDates.h"
#include "AlmanacTestSupport.h"
#include "Constants.h"
#include "SeasonsTable.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 2024's March equinox, June solstice, September equinox and December
// solstice, universal time, from the U.S. Naval Observatory's tables.
const double kPublished2024[4] = {
    CDateTime{CDateTime::kUniversal, 2024, 3, 20, 3, 6, 0}.GetJulianDate(),
    CDateTime{CDateTime::kUniversal, 2024, 6, 20, 20, 51, 0}.GetJulianDate(),
    CDateTime{CDateTime::kUniversal, 2024, 9, 22, 12, 44, 0}.GetJulianDate(),
    CDateTime{CDateTime::kUniversal, 2024, 12, 21, 9, 21, 0}.GetJulianDate(),
};

CDateTime Year(int year)
{
    return CDateTime{CDateTime::kLocal, year, 8, 12, 22, 0, 0};
}

} // namespace

TEST(SeasonsTable, NorthernSeasonsBeginAtThePublishedInstants)
{
    auto doc = MakeReferenceDocument();
    const SSeasons seasons = ComputeSeasons(*doc, Year(2024), QTimeZone::utc());
    EXPECT_EQ(seasons.yearText, QStringLiteral("2024"));
    for (std::size_t r = 0; r < kSeasonCount; ++r) {
        const double jd = DateTimeTextJulianDate(seasons.universalText[r]);
        EXPECT_LE(std::fabs(jd - kPublished2024[r]) * 1440.0, 1.0) << seasons.universalText[r].toStdString();
        EXPECT_NEAR(seasons.julianDateText[r].toDouble(), kPublished2024[r], 1.0 / 1440.0);
        // Local time: zone -7 h, no daylight saving.
        EXPECT_NEAR(DateTimeTextJulianDate(seasons.localText[r]), jd - 7.0 / 24.0, 1e-6);
    }
    EXPECT_EQ(seasons.universalText[0], QStringLiteral("03/20/2024 03:06"));
    // Each duration runs to the next row's event; winter to the next March.
    for (std::size_t r = 0; r + 1 < kSeasonCount; ++r)
        EXPECT_NEAR(seasons.durationText[r].section(u' ', 0, 0).toDouble(),
                    seasons.julianDateText[r + 1].toDouble() - seasons.julianDateText[r].toDouble(), 0.006);
    EXPECT_TRUE(seasons.durationText[3].endsWith(QStringLiteral(" days")));
    EXPECT_NEAR(seasons.durationText[3].section(u' ', 0, 0).toDouble(), 88.99, 0.02);
}

TEST(SeasonsTable, SouthernSpringBeginsAtTheSeptemberEquinox)
{
    auto doc = MakeReferenceDocument();
    const SSeasons north = ComputeSeasons(*doc, Year(2024), QTimeZone::utc());
    doc->m_location.Set("Wellington", 174.78 * kDegToRad, -41.29 * kDegToRad, 12.0, 0.0, kElevationMetres);
    const SSeasons south = ComputeSeasons(*doc, Year(2024), QTimeZone::utc());
    const std::size_t order[4] = {2, 3, 0, 1};
    for (std::size_t r = 0; r < kSeasonCount; ++r) {
        EXPECT_EQ(south.universalText[r], north.universalText[order[r]]);
        EXPECT_EQ(south.durationText[r], north.durationText[order[r]]);
    }
    // On the equator the northern order holds.
    doc->m_location.Set("Equator", 0.0, 0.0, 0.0, 0.0, kElevationMetres);
    const SSeasons equator = ComputeSeasons(*doc, Year(2024), QTimeZone::utc());
    EXPECT_EQ(equator.universalText, north.universalText);
}

TEST(SeasonsTable, YearTextAndStepping)
{
    auto doc = MakeReferenceDocument();
    const struct {
        int year;
        const char* text;
    } kYears[] = {{2024, "2024"}, {5, "0005"}, {1, "0001"}, {0, "0001 BC"}, {-99, "0100 BC"}};
    for (const auto& year : kYears)
        EXPECT_EQ(ComputeSeasons(*doc, Year(year.year), QTimeZone::utc()).yearText, QString::fromLatin1(year.text));
    doc->m_prefsEraAbbrevs = 1;
    EXPECT_EQ(ComputeSeasons(*doc, Year(0), QTimeZone::utc()).yearText, QStringLiteral("0001 BCE"));

    CDateTime leap{CDateTime::kLocal, 2024, 2, 29, 10, 0, 0};
    ASSERT_TRUE(StepYears(leap, 1));
    EXPECT_EQ(leap.m_year, 2025);
    EXPECT_EQ(leap.m_month, 3);
    EXPECT_EQ(leap.m_day, 1);
    CDateTime one{CDateTime::kLocal, 1, 1, 1, 0, 0, 0};
    ASSERT_TRUE(StepYears(one, -1));
    EXPECT_EQ(one.m_year, 0);

    CDateTime last = Year(kLastAlmanacYear);
    EXPECT_FALSE(StepYears(last, 1));
    EXPECT_EQ(last.m_year, kLastAlmanacYear);
    CDateTime first = Year(kFirstAlmanacYear);
    EXPECT_FALSE(StepYears(first, -1));
    EXPECT_TRUE(StepYears(first, 1));
}

TEST(SeasonsTable, EachEventKeepsTheDaylightSavingOfItsOwnDate)
{
    auto doc = MakeReferenceDocument();
    const QTimeZone denver("America/Denver");
    ASSERT_TRUE(denver.isValid());
    // Summer time at the chart's August instant, as the computer's zone has it.
    doc->m_dst = true;
    doc->SetLocalTime(doc->m_localTime);
    const SSeasons seasons = ComputeSeasons(*doc, Year(2024), denver);
    const double hoursBehind[4] = {6.0, 6.0, 6.0, 7.0};
    for (std::size_t r = 0; r < kSeasonCount; ++r) {
        const double ut = DateTimeTextJulianDate(seasons.universalText[r]);
        EXPECT_NEAR(DateTimeTextJulianDate(seasons.localText[r]), ut - hoursBehind[r] / 24.0, 1e-6) << r;
        EXPECT_EQ(seasons.dstCorrections[r], r == 3 ? 0.0 : -1.0) << r;
    }
    // A flag set by hand against the zone's rules stands for every date.
    doc->m_dst = false;
    const SSeasons byHand = ComputeSeasons(*doc, Year(2024), denver);
    for (std::size_t r = 0; r < kSeasonCount; ++r)
        EXPECT_EQ(byHand.dstCorrections[r], 0.0) << r;
    // So does any flag at a place outside the zone.
    doc->m_dst = true;
    doc->m_location.Set("Elsewhere", 10.0 * kDegToRad, 50.0 * kDegToRad, 1.0, 0.0, kElevationMetres);
    const SSeasons elsewhere = ComputeSeasons(*doc, Year(2024), denver);
    for (std::size_t r = 0; r < kSeasonCount; ++r)
        EXPECT_EQ(elsewhere.dstCorrections[r], -1.0) << r;
}

TEST(SeasonsTable, ReportHasOneBlockPerSeasonAndNoPlace)
{
    auto doc = MakeReferenceDocument();
    const SSeasons seasons = ComputeSeasons(*doc, Year(2024), QTimeZone::utc());
    const QString report = SeasonsReport(seasons);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4 + 4 * 7 - 1 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Seasons"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("Year:                  2024"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("                       Spring"));
    EXPECT_EQ(lines[5], QStringLiteral("                       ------------------------------"));
    EXPECT_EQ(lines[6], QStringLiteral("Local time:            ") + seasons.localText[0]);
    EXPECT_EQ(lines[7], QStringLiteral("Universal time:        ") + seasons.universalText[0]);
    EXPECT_EQ(lines[8], QStringLiteral("Julian date:           ") + seasons.julianDateText[0]);
    EXPECT_EQ(lines[9], QStringLiteral("Duration:              ") + seasons.durationText[0]);
    EXPECT_EQ(lines[10], QString());
    EXPECT_EQ(lines[25], QStringLiteral("                       Winter"));
    EXPECT_TRUE(report.endsWith(QStringLiteral("Duration:              ") + seasons.durationText[3]
                                + QStringLiteral("\r\n")));
    EXPECT_FALSE(report.contains(QStringLiteral("Location")));
}
