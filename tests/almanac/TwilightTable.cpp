// Twilight: dawns and dusks against an independent ephemeris, the polar cases,
// the row texts and the report.

#include "AlmanacTestSupport.h"
#include "Constants.h"
#include "DocFormats.h"
#include "TwilightTable.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    EXPECT_TRUE(report.endsWith(FormatLocationCoords(*doc) + QStringLiteral("\r\n")));
}

namespace {

// One line of tests/fixtures/events/twilight_2026.txt: a crossing of the Sun's
// centre through a level (PyEphem), with how far the Sun goes past it.
struct SSunCrossing {
    int place;
    std::string level;
    std::string kind;
    double jd;
    double depth;
};

std::vector<SSunCrossing> ReadSunCrossings()
{
    std::vector<SSunCrossing> crossings;
    std::ifstream in(ORBELUNE_FIXTURES "/events/twilight_2026.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        SSunCrossing c;
        if (line[0] != '#' && fields >> c.place >> c.level >> c.kind >> c.jd >> c.depth)
            crossings.push_back(c);
    }
    return crossings;
}

} // namespace

// Nights far north on which the Sun only just reaches, or only just misses,
// sunset or a twilight's depth: the table shows an event exactly where the Sun
// crosses the row's altitude, by the reference's own altitudes, and leaves the
// row empty otherwise.
TEST(TwilightTable, NightsThatOnlyJustReachADepthShowItsEventsAndNoOthers)
{
    const std::vector<SSunCrossing> crossings = ReadSunCrossings();
    ASSERT_GT(crossings.size(), 6000u);
    // The reference's places: longitude, latitude, zone (no daylight saving).
    constexpr double kPlaces[3][3] = {{10.75, 60.0, 1.0}, {25.47, 65.0, 2.0}, {18.95, 69.7, 1.0}};
    struct SNight {
        int place;
        int month;
        int day;
    };
    const SNight nights[] = {
        // Dusks within 0.1 to 0.15 degrees of the depth, with their dawns after midnight.
        {0, 8, 21}, {0, 8, 22}, {1, 8, 18}, {1, 9, 4}, {1, 9, 5},
        // Nights and days on which the Sun misses a row's altitude by 0.1 to 0.45 degrees.
        {2, 3, 26}, {2, 4, 11}, {2, 4, 28}, {2, 5, 17}, {2, 7, 26}, {2, 8, 14}, {2, 9, 1}, {2, 9, 17},
        {2, 11, 27},
    };
    // The rows with a rise or set, by the reference's level.
    const struct {
        int row;
        const char* level;
        const char* kind;
    } rows[] = {
        {0, "astronomical", "rise"}, {1, "nautical", "rise"}, {2, "civil", "rise"}, {3, "sun", "rise"},
        {5, "sun", "set"}, {6, "civil", "set"}, {7, "nautical", "set"}, {8, "astronomical", "set"},
    };
    auto doc = MakeReferenceDocument();
    doc->m_viewAtmRef = true;
    for (const SNight& night : nights) {
        const double* place = kPlaces[night.place];
        MoveTo(*doc, place[0], place[1], place[2]);
        const STwilight twilight = TwilightOn(*doc, 2026, night.month, night.day);
        const double dayStart = CDateTime{CDateTime::kUniversal, 2026, night.month, night.day, 0, 0, 0}.GetJulianDate()
            - place[2] / 24.0;
        for (const auto& r : rows) {
            const std::string tag = std::to_string(night.place) + " " + std::to_string(night.month) + "-"
                + std::to_string(night.day) + " " + r.level + " " + r.kind;
            const SSunCrossing* expected = nullptr;
            for (const SSunCrossing& c : crossings) {
                if (c.place == night.place && c.level == r.level && c.kind == r.kind && c.jd >= dayStart
                    && c.jd < dayStart + 1.0)
                    expected = &c;
            }
            const std::size_t row = static_cast<std::size_t>(r.row);
            EXPECT_EQ(twilight.found[row], expected != nullptr) << tag;
            if (expected == nullptr || !twilight.found[row]) {
                EXPECT_TRUE(twilight.texts[row].isEmpty()) << tag;
                continue;
            }
            const double jd = twilight.eventTimes[row].GetJulianDate() - place[2] / 24.0;
            EXPECT_LT(std::fabs(jd - expected->jd) * 86400.0, 60.0) << tag;
        }
    }
}
