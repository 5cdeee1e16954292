// Twilight: dawns and dusks against an independent ephemeris, the polar cases,
// the row texts and the report.

#include "AlmanacTestSupport.h"
#include "Constants.h"
#include "TwilightTable.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rows of the table in order, with the reference's kind and end.
struct SRowKey {
    int row;
    const char* kind;
    const char* end;
};
constexpr SRowKey kTwilightRows[] = {
    {0, "astronomical", "dawn"}, {1, "nautical", "dawn"}, {2, "civil", "dawn"},
    {6, "civil", "dusk"},        {7, "nautical", "dusk"}, {8, "astronomical", "dusk"},
};

void MoveTo(COrbeluneDoc& doc, double longitudeDeg, double latitudeDeg, double zone)
{
    doc.m_location.Set("Far north", longitudeDeg * kDegToRad, latitudeDeg * kDegToRad, zone, 0.0, kElevationMetres);
}

STwilight TwilightOn(const COrbeluneDoc& doc, int year, int month, int day)
{
    return ComputeTwilight(doc, CDateTime{CDateTime::kLocal, year, month, day, 15, 30, 0});
}

} // namespace

TEST(TwilightTable, DawnsAndDusksAgreeWithAnIndependentEphemeris)
{
    auto doc = MakeReferenceDocument();
    const int dates[][3] = {{2024, 3, 20}, {2024, 6, 20}, {2024, 12, 21}};
    for (const auto& date : dates) {
        const STwilight twilight = TwilightOn(*doc, date[0], date[1], date[2]);
        const std::string tag = QString::asprintf("%04d-%02d-%02d", date[0], date[1], date[2]).toStdString();
        for (const SRowKey& key : kTwilightRows) {
            const std::string name = "twilight." + tag + "." + key.kind + "." + key.end;
            const double reference = AlmanacReference(name).value_or(0.0);
            const std::size_t row = static_cast<std::size_t>(key.row);
            ASSERT_TRUE(twilight.found[row]) << name;
            // The event's own time carries the seconds, the text the minute.
            const double jd = twilight.eventTimes[row].GetJulianDate() + 7.0 / 24.0;
            EXPECT_LT(std::fabs(jd - reference) * 86400.0, 20.0) << name;
            EXPECT_LE(std::fabs(TextMinutes(twilight.texts[row]) - LocalMinutes(reference)), 0.55) << name;
            // The row's event lies on the shown date, whatever its time of day.
            EXPECT_EQ(twilight.eventTimes[row].m_day, date[2]) << name;
        }
    }
}

TEST(TwilightTable, SunRowsGiveTheAzimuthOrTheAltitude)
{
    auto doc = MakeReferenceDocument();
    const STwilight twilight = TwilightOn(*doc, 2024, 8, 12);
    const QRegularExpression rise(QStringLiteral("^(\\d\\d:\\d\\d), at azimuth (\\d+\\.\\d)°$"));
    const QRegularExpression transit(QStringLiteral("^(\\d\\d:\\d\\d), at altitude (\\d+\\.\\d)°$"));
    const QRegularExpressionMatch sunrise = rise.match(twilight.texts[3]);
    const QRegularExpressionMatch noon = transit.match(twilight.texts[4]);
    const QRegularExpressionMatch sunset = rise.match(twilight.texts[5]);
    ASSERT_TRUE(sunrise.hasMatch()) << twilight.texts[3].toStdString();
    ASSERT_TRUE(noon.hasMatch()) << twilight.texts[4].toStdString();
    ASSERT_TRUE(sunset.hasMatch()) << twilight.texts[5].toStdString();
    // swetest, without refraction: rise at 70.5°, transit at 64.9°, set at 289.3°.
    EXPECT_NEAR(sunrise.captured(2).toDouble(), 70.47, 0.15);
    EXPECT_NEAR(noon.captured(2).toDouble(), 64.90, 0.15);
    EXPECT_NEAR(sunset.captured(2).toDouble(), 289.30, 0.15);
    EXPECT_LE(std::fabs(TextMinutes(twilight.texts[3]) - LocalMinutes(*AlmanacReference("events.sun.rise"))), 0.55);
    EXPECT_LE(std::fabs(TextMinutes(twilight.texts[5]) - LocalMinutes(*AlmanacReference("events.sun.set"))), 0.55);
}

TEST(TwilightTable, RowsWithoutAnEventStayEmptyAtHighLatitudes)
{
    auto doc = MakeReferenceDocument();
    // 60° north at the June solstice: the Sun goes no lower than about -6.6°.
    MoveTo(*doc, 25.0, 60.0, 2.0);
    STwilight june = TwilightOn(*doc, 2024, 6, 20);
    for (const int row : {0, 1, 7, 8})
        EXPECT_FALSE(june.found[static_cast<std::size_t>(row)]) << row;
    for (const int row : {2, 3, 4, 5, 6})
        EXPECT_TRUE(june.found[static_cast<std::size_t>(row)]) << row;
    EXPECT_TRUE(june.texts[0].isEmpty());

    // 70° north in late December: no sunrise, transit or sunset, every dawn and dusk.
    MoveTo(*doc, 19.0, 70.0, 1.0);
    STwilight december = TwilightOn(*doc, 2024, 12, 21);
    for (const int row : {3, 4, 5})
        EXPECT_FALSE(december.found[static_cast<std::size_t>(row)]) << row;
    for (const int row : {0, 1, 2, 6, 7, 8})
        EXPECT_TRUE(december.found[static_cast<std::size_t>(row)]) << row;

    // Under the midnight sun only the transit is found.
    STwilight midsummer = TwilightOn(*doc, 2024, 6, 21);
    for (const int row : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_FALSE(midsummer.found[static_cast<std::size_t>(row)]) << row;
    EXPECT_TRUE(midsummer.found[4]);
}

TEST(TwilightTable, ReportListsTheNineRowsAndThePlace)
{
    auto doc = MakeReferenceDocument();
    MoveTo(*doc, 25.0, 60.0, 2.0);
    const STwilight twilight = TwilightOn(*doc, 2024, 6, 20);
    const QString report = TwilightReport(*doc, twilight);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Twilight"));
    EXPECT_EQ(lines[2], QStringLiteral("Date:                  06/20/2024"));
    // A row without an event is its padded label alone.
    EXPECT_EQ(lines[4], QStringLiteral("Astronomical dawn:     "));
    EXPECT_EQ(lines[6], QStringLiteral("Civil dawn:            ") + twilight.texts[2]);
    EXPECT_EQ(lines[8], QStringLiteral("Sun transit:           ") + twilight.texts[4]);
    EXPECT_EQ(lines[12], QStringLiteral("Astronomical dusk:     "));
    EXPECT_EQ(lines[13], QString());
    EXPECT_EQ(lines[14], QStringLiteral("Location name:         Far north"));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("Location coordinates:  ")));
    EXPECT_TRUE(report.endsWith(doc->FormatLocationCoords() + QStringLiteral("\r\n")));
}
