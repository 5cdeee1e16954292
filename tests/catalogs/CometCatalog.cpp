#include "CometCatalog.h"

#include "Location.h"
#include "TestSupport.h"
#include "TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

std::vector<CCometElems> ReadRecords(const QString& path)
{
    std::vector<CCometElems> records;
    int count = -1;
    EXPECT_TRUE(CCometCatalog::Read(path, records, count));
    EXPECT_EQ(static_cast<int>(records.size()), count);
    return records;
}

} // namespace

TEST(CometCatalog, ReadsThePublishedLayout)
{
    const std::vector<CCometElems> records = ReadRecords(UserFixturePath("Comets published.txt"));
    ASSERT_EQ(records.size(), 4u);

    const CCometElems& halley = records[0];
    EXPECT_EQ(halley.m_name, QStringLiteral("1P/Halley"));
    EXPECT_EQ(halley.m_perihelionYear, 2061);
    EXPECT_EQ(halley.m_perihelionMonth, 7);
    EXPECT_EQ(halley.m_perihelionDay, 28.8813);
    EXPECT_EQ(halley.m_perihelionDistance, 0.583521);
    EXPECT_EQ(halley.m_eccentricity, 0.967418);
    EXPECT_EQ(halley.m_perihelionArg, 112.2568);
    EXPECT_EQ(halley.m_node, 59.6069);
    EXPECT_EQ(halley.m_inclination, 162.1857);
    EXPECT_EQ(halley.m_absoluteMagnitude, 4.0);
    EXPECT_EQ(halley.m_slope, 6.0);

    EXPECT_EQ(records[1].m_name, QStringLiteral("C/2023 A3 (Tsuchinshan-ATLAS)"));
    EXPECT_EQ(records[1].m_perihelionDay, 15.5);
    EXPECT_EQ(records[1].m_eccentricity, 1.0) << "a parabola stays a parabola";
    EXPECT_EQ(records[2].m_eccentricity, 0.999999);
    EXPECT_EQ(records[3].m_perihelionDistance, 0.000001) << "q = 0 has no orbit";
    EXPECT_EQ(records[3].m_perihelionDay, 3.25);
}

TEST(CometCatalog, DamagedLinesGiveClampedRecords)
{
    std::vector<CCometElems> records;
    std::vector<bool> comets;
    ASSERT_TRUE(ForEachTextLine(UserFixturePath("Comets faults.txt"), [&](const QByteArray& line) {
        records.push_back(ParseCometLine(line));
        comets.push_back(IsCometLine(line));
    }));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(comets, (std::vector<bool> { false, false, true })) << "a short line and junk hold no comet";

    EXPECT_EQ(records[0].m_perihelionYear, 2024);
    EXPECT_EQ(records[0].m_perihelionDistance, 0.39141);
    EXPECT_EQ(records[0].m_eccentricity, 0.0);
    EXPECT_TRUE(records[0].m_name.isEmpty());

    EXPECT_EQ(records[1].m_perihelionYear, 20);
    EXPECT_EQ(records[1].m_perihelionMonth, 0);
    EXPECT_EQ(records[1].m_perihelionDay, 0.0);
    EXPECT_EQ(records[1].m_perihelionDistance, 0.000001);
    EXPECT_EQ(records[1].m_eccentricity, 0.0);

    EXPECT_EQ(records[2].m_perihelionDay, 31.9999);
    EXPECT_EQ(records[2].m_name, QStringLiteral("C/2024 Z1 (A day past any month)"));

    // Read as a catalogue, the file is mostly not comets: it is reported as
    // damaged, once, and only its comet is kept.
    CMessageRecorder recorder;
    const std::vector<CCometElems> read = ReadRecords(UserFixturePath("Comets faults.txt"));
    ASSERT_EQ(recorder.Ids(), std::vector<int> { 16395 });
    EXPECT_TRUE(recorder.Messages().front().text.contains(UserFixturePath("Comets faults.txt")));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], records[2]);
}

TEST(CometCatalog, WritesTheColumnsByteForByte)
{
    const QByteArray expected = ReadFileBytes(UserFixturePath("Comets written.txt"));
    const std::vector<CCometElems> records = ReadRecords(UserFixturePath("Comets written.txt"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].m_name, QStringLiteral(u"C/2024 É (Crème brûlée)"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(CCometCatalog::Write(path, records, 2));
    EXPECT_EQ(ReadFileBytes(path), expected);

    // Without the lines they were read from (as new records), the records
    // are formatted into the same lines.
    QByteArray formatted;
    for (const CCometElems& record : records)
        formatted += FormatCometLine(record) + "\r\n";
    EXPECT_EQ(formatted, expected);

    // A day of 3.25 goes right-aligned into columns 23-29, column 23 blank.
    const QByteArray line = FormatCometLine(records[1]);
    EXPECT_EQ(line.mid(22, 7), " 3.2500");
    EXPECT_EQ(line.mid(14, 4), "2024");
    EXPECT_EQ(line.mid(19, 2), " 3");
}

// A published comet line holds the comet's number, orbit type and packed
// designation (columns 1-14), the epoch of the elements (82-89) and the
// reference (160-168), none of which the program reads. An edited comet
// keeps them; an unchanged one is written as its line.
TEST(CometCatalog, EditsKeepTheColumnsTheProgramDoesNotRead)
{
    std::vector<CCometElems> records = ReadRecords(UserFixturePath("Comets published.txt"));
    ASSERT_GE(records.size(), 2u);
    const QByteArray original = records[0].m_fileLine;
    ASSERT_TRUE(original.startsWith("0001P"));
    records[0].m_absoluteMagnitude = 5.5;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(CCometCatalog::Write(path, records, static_cast<int>(records.size())));
    const QList<QByteArray> lines = ReadFileBytes(path).split('\n');
    QByteArray expected = original;
    expected.replace(91, 4, " 5.5");
    expected.replace(19, 2, " 7"); // the month as the layout writes it
    EXPECT_EQ(lines[0].chopped(1), expected);
    EXPECT_EQ(lines[1].chopped(1), records[1].m_fileLine);
    EXPECT_EQ(ReadRecords(path)[0].m_absoluteMagnitude, 5.5);
}

TEST(CometCatalog, ReloadSizesTheResultArraysAndReportsAMissingFile)
{
    CMessageRecorder recorder;
    CCometCatalog catalog(UserFixturePath("Comets published.txt"));
    EXPECT_EQ(catalog.Count(), 4);
    EXPECT_EQ(catalog.Results().m_magnitude.size(), 4u);
    EXPECT_EQ(catalog.Results().m_raTopocentric.size(), 4u);
    EXPECT_EQ(catalog.Results().m_decTopocentric.size(), 4u);
    EXPECT_EQ(catalog.Results().m_distance.size(), 4u);
    EXPECT_TRUE(recorder.Ids().empty());

    EXPECT_FALSE(catalog.Reload(UserFixturePath("no such file.txt")));
    EXPECT_EQ(catalog.Count(), 0);
    EXPECT_TRUE(catalog.Results().m_magnitude.empty());
    EXPECT_EQ(recorder.Ids(), std::vector<int>{16387});
}

TEST(CometCatalog, MagnitudeAtOneAuIgnoresTheSlope)
{
    for (const double g : {0.0, 4.0, 10.0})
        EXPECT_NEAR(CometMagnitude(5.0, g, 1.0, 2.0), 5.0 + 5.0 * std::log10(2.0), 1e-12);
    EXPECT_NEAR(CometMagnitude(5.0, 4.0, 10.0, 1.0), 15.0, 1e-12);
    EXPECT_TRUE(std::isfinite(CometMagnitude(5.0, 4.0, 0.0, 0.0)));
}

TEST(CometCatalog, PerihelionDayWithFractionIsAJulianDate)
{
    const struct {
        int year, month;
        double day, jd;
    } cases[] = {
        {2024, 9, 15.5, 2460569.0},            // noon of the 15th
        {2030, 12, 3.25, 2462838.75},
        {2024, 1, 31.9999, 2460341.4998958334}, // 23:59:51, to the second
        {2024, 3, 0.0, 2460369.5},             // day 0 is the last of February
        {2024, 12, 31.999996, 2460676.5},      // rounds into the next year
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PerihelionJulianDate(c.year, c.month, c.day), c.jd, 1e-9) << c.day;

    const std::vector<CCometElems> records = ReadRecords(UserFixturePath("Comets published.txt"));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].m_perihelionTime, 2460569.0);
}

TEST(CometCatalog, NearParabolicAndDegenerateOrbitsGiveFinitePlaces)
{
    // One orbit as a parabola and just either side of it: near perihelion
    // the three paths are one within a fraction of an arcsecond. Below them a
    // perihelion at the Sun's centre, as an ellipse, a parabola and a hyperbola.
    const struct {
        double q, e;
    } orbits[] = {
        {0.391410, 1.0}, {0.391410, 0.999999}, {0.391410, 1.000001},
        {0.0, 0.5}, {0.0, 1.0}, {0.0, 1.2},
    };
    std::vector<CCometElems> records;
    for (const auto& orbit : orbits) {
        CCometElems comet;
        comet.m_name = QStringLiteral("C/2023 A3");
        comet.m_perihelionYear = 2024;
        comet.m_perihelionMonth = 9;
        comet.m_perihelionDay = 27.7;
        comet.m_perihelionDistance = orbit.q;
        comet.m_eccentricity = orbit.e;
        comet.m_perihelionArg = 308.492;
        comet.m_node = 21.559;
        comet.m_inclination = 139.111;
        comet.m_absoluteMagnitude = 8.0;
        comet.m_slope = 4.0;
        records.push_back(comet);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(CCometCatalog::Write(path, records, static_cast<int>(records.size())));
    CCometCatalog catalog(path);
    ASSERT_EQ(catalog.Count(), 6);
    EXPECT_EQ(catalog.Elements(0).m_eccentricity, 1.0) << "a parabola stays a parabola";

    CLocation place;
    place.Set("Tucson", -110.95 * M_PI / 180.0, 32.22 * M_PI / 180.0, -7.0, 728.0, 0);
    const double perihelion = catalog.Elements(0).m_perihelionTime;
    for (const double jde : {perihelion, perihelion - 40.0, perihelion + 25.0}) {
        catalog.Update(place, 3.3, -0.02, 1.0, jde, jde);
        const SMinorBodyResults& results = catalog.Results();
        std::vector<SApparentPlace> places;
        for (int i = 0; i < catalog.Count(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_TRUE(std::isfinite(results.m_raTopocentric[k])) << "comet " << i;
            EXPECT_TRUE(std::isfinite(results.m_decTopocentric[k])) << "comet " << i;
            EXPECT_TRUE(std::isfinite(results.m_magnitude[k])) << "comet " << i;
            EXPECT_TRUE(std::isfinite(results.m_distance[k])) << "comet " << i;
            places.push_back(catalog.PlaceOf(i).m_place);
            double fields[sizeof(SApparentPlace) / sizeof(double)];
            static_assert(sizeof(fields) == sizeof(SApparentPlace));
            std::memcpy(fields, &places.back(), sizeof(fields));
            for (const double field : fields)
                EXPECT_TRUE(std::isfinite(field)) << "comet " << i;
        }
        for (std::size_t i = 1; i <= 2; ++i) {
            const double dRa = (places[i].m_ra - places[0].m_ra) * std::cos(places[0].m_dec);
            const double dDec = places[i].m_dec - places[0].m_dec;
            EXPECT_LT(std::hypot(dRa, dDec) * 648000.0 / M_PI, 0.5) << jde << ", comet " << i;
            const double dRaTopo = (results.m_raTopocentric[i] - results.m_raTopocentric[0])
                * std::cos(results.m_decTopocentric[0]);
            const double dDecTopo = results.m_decTopocentric[i] - results.m_decTopocentric[0];
            EXPECT_LT(std::hypot(dRaTopo, dDecTopo) * 648000.0 / M_PI, 0.5) << jde << ", comet " << i;
        }
        EXPECT_EQ(places[0].m_diameter, 0.0);
    }
    EXPECT_NE(catalog.SiderealTime(), 0.0);
}

TEST(CometCatalog, AnEmptyCatalogueIsNotComputed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(CCometCatalog::Write(path, {}, 0));
    CCometCatalog catalog(path);
    ASSERT_EQ(catalog.Count(), 0);
    catalog.Update(CLocation(), 0.0, 0.0, 1.0, 2460000.5, 2460000.5);
    EXPECT_EQ(catalog.SiderealTime(), 0.0);
    EXPECT_TRUE(catalog.Results().m_raTopocentric.empty());
}
