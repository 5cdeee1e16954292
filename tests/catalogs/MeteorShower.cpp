/*
 * Tests the text catalogue of meteor showers: one header line, then one fixed-column line per
 * shower, 85 columns when formatted. ReadMeteorShowerFile parses each line with
 * ParseMeteorShowerLine and keeps it in m_fileLine. MeteorShowerLineToWrite writes an unchanged
 * shower as that line, and an edited one as FormatMeteorShowerLine plus whatever followed the
 * columns. PrecessMeteorRadiants fills the radiant of date from the whole-degree J2000 radiant for
 * the first count showers only. Reading leaves that radiant at 0 and writing does not store it.
 */
#include "MeteorShower.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fields a newly added shower starts with: dates 01/01, ZHR text 0 and every number zero.
CMeteorShower NewEditorShower()
{
    CMeteorShower shower;
    shower.m_name = QStringLiteral("Meteor Shower");
    shower.m_abbrev = QStringLiteral("MET");
    shower.m_beginMonth = shower.m_beginDay = shower.m_endMonth = shower.m_endDay = 1;
    shower.m_maxMonth = shower.m_maxDay = 1;
    shower.m_zhr = QStringLiteral("0");
    return shower;
}

} // namespace

TEST(MeteorShower, ReadsTheFixtureAndWritesItBackByteForByte)
{
    CMessageRecorder recorder;
    std::vector<CMeteorShower> showers;
    int count = -1;
    // 64 spare records follow the 6 that were read, so the vector holds 70.
    ASSERT_TRUE(ReadMeteorShowerFile(UserFixturePath("Meteor Showers.txt"), showers, count, 64));
    ASSERT_EQ(count, 6);
    ASSERT_EQ(showers.size(), 70u);
    EXPECT_TRUE(recorder.Ids().empty());

    const CMeteorShower& quadrantids = showers[0];
    EXPECT_EQ(quadrantids.m_name, QStringLiteral("Quadrantids"));
    EXPECT_EQ(quadrantids.m_abbrev, QStringLiteral("QUA"));
    EXPECT_EQ(quadrantids.m_beginMonth, 12);
    EXPECT_EQ(quadrantids.m_beginDay, 28);
    EXPECT_EQ(quadrantids.m_endMonth, 1);
    EXPECT_EQ(quadrantids.m_endDay, 12);
    EXPECT_EQ(quadrantids.m_maxMonth, 1);
    EXPECT_EQ(quadrantids.m_maxDay, 4);
    EXPECT_EQ(quadrantids.m_solarLongitude, 283.15);
    EXPECT_EQ(quadrantids.m_ra, 230);
    EXPECT_EQ(quadrantids.m_dec, 49);
    EXPECT_EQ(quadrantids.m_velocity, 41);
    EXPECT_EQ(quadrantids.m_populationIndex, 2.1);
    EXPECT_EQ(quadrantids.m_zhr, QStringLiteral("110"));
    // The radiant of date stays 0 after reading until PrecessMeteorRadiants fills it.
    EXPECT_EQ(quadrantids.m_raOfDate, 0.0);
    EXPECT_EQ(showers[2].m_dec, -1);
    EXPECT_EQ(showers[4].m_name, QStringLiteral(u"Léonides à l’aube"));
    EXPECT_EQ(showers[5].m_zhr, QStringLiteral("var.<150"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Meteor Showers.txt"));
    ASSERT_TRUE(WriteMeteorShowerFile(path, showers, count));
    // The showers still hold their file lines, so writing gives the fixture back unchanged.
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(UserFixturePath("Meteor Showers.txt")));

    // Without the lines they were read from (as new showers), the records are
    // formatted into the same lines.
    for (CMeteorShower& shower : showers)
        shower.m_fileLine.clear();
    ASSERT_TRUE(WriteMeteorShowerFile(path, showers, count));
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(UserFixturePath("Meteor Showers.txt")));
}

// An unchanged shower goes back as the line it came from, whatever the
// document did to its radiant of date; an edited one is written in the
// layout's columns and keeps what its line held beyond them.
TEST(MeteorShower, EditsKeepWhatTheLayoutDoesNotHold)
{
    const QByteArray beyond = "   # seen 2023 from the garden";
    // The fixed columns followed by free text that must survive an edit.
    const QByteArray line = QByteArray("Perseids").leftJustified(32, ' ')
        + " PER  7/17-08/24 08/12 140.00 048 +58 59 2.2 100     " + beyond;
    std::vector<CMeteorShower> showers { ParseMeteorShowerLine(line), ParseMeteorShowerLine(line) };
    ASSERT_TRUE(IsMeteorShowerLine(line));
    // Filling in the radiants of date does not make a shower count as changed.
    PrecessMeteorRadiants(showers, 2, 2460500.5);
    EXPECT_EQ(MeteorShowerLineToWrite(showers[0]), line) << "\" 7/17\" stays as the user wrote it";

    // Changing the ZHR makes the shower differ from its line, so it is written formatted and the
    // text past the columns is appended.
    showers[1].m_zhr = QStringLiteral("120");
    const QByteArray edited = MeteorShowerLineToWrite(showers[1]);
    EXPECT_EQ(edited, FormatMeteorShowerLine(showers[1]) + beyond);
    EXPECT_EQ(ParseMeteorShowerLine(edited).m_zhr, QStringLiteral("120"));
}

TEST(MeteorShower, LinesHoldTheirFixedColumns)
{
    CMeteorShower shower = NewEditorShower();
    EXPECT_EQ(FormatMeteorShowerLine(shower),
              "Meteor Shower                    MET 01/01-01/01 01/01 000.00 000 +00 00 0.0 0       ");

    // Columns 55 to 68 hold the solar longitude as 000.00, the right ascension as three digits and
    // the signed declination. 0.004 rounds to 000.00 and -5 is written -05.
    const struct {
        int ra, dec;
        double solarLongitude;
        const char* columns; // columns 55-68
    } cases[] = {
        {5, -5, 45.5, "045.50 005 -05"},
        {359, 5, 359.99, "359.99 359 +05"},
        {0, -90, 0.004, "000.00 000 -90"},
    };
    for (const auto& c : cases) {
        shower.m_ra = c.ra;
        shower.m_dec = c.dec;
        shower.m_solarLongitude = c.solarLongitude;
        const QByteArray line = FormatMeteorShowerLine(shower);
        // Each formatted line is 85 columns, padded with spaces.
        EXPECT_EQ(line.size(), 85);
        EXPECT_EQ(line.mid(55, 14), c.columns);
    }
}

TEST(MeteorShower, WriteThenReadGivesTheSameShowersRounded)
{
    CMeteorShower shower = NewEditorShower();
    shower.m_name = QStringLiteral("  Leonids");
    shower.m_solarLongitude = 235.274;
    shower.m_populationIndex = 2.46;
    shower.m_dec = 22;
    shower.m_raOfDate = 1.0;
    // Every field of this shower is outside its column's range, to show how the writer cuts and
    // clamps.
    CMeteorShower wild = NewEditorShower();
    wild.m_name = QStringLiteral("A name longer than its thirty-two columns");
    wild.m_zhr = QStringLiteral("far too long");
    wild.m_solarLongitude = 1e9;
    wild.m_populationIndex = -3.0;
    wild.m_dec = -123;
    wild.m_velocity = 250;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Meteor Showers.txt"));
    ASSERT_TRUE(WriteMeteorShowerFile(path, {shower, wild}, 2));
    std::vector<CMeteorShower> back;
    int count = 0;
    ASSERT_TRUE(ReadMeteorShowerFile(path, back, count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(back[0].m_name, QStringLiteral("Leonids"));
    // The solar longitude keeps two decimals and the population index one, so 2.46 reads back as
    // 2.5.
    EXPECT_EQ(back[0].m_solarLongitude, 235.27);
    EXPECT_EQ(back[0].m_populationIndex, 2.5);
    EXPECT_EQ(back[0].m_dec, 22);
    EXPECT_EQ(back[0].m_raOfDate, 0.0) << "the place of date is the document's to fill";
    // The name is cut to 32 columns and the ZHR to 7. Values beyond a column clamp to its limits
    // (999.99, -99, 99), and a negative population index becomes 0.0.
    EXPECT_EQ(back[1].m_name, QStringLiteral("A name longer than its thirty-tw"));
    EXPECT_EQ(back[1].m_zhr, QStringLiteral("far too"));
    EXPECT_EQ(back[1].m_solarLongitude, 999.99);
    EXPECT_EQ(back[1].m_populationIndex, 0.0);
    EXPECT_EQ(back[1].m_dec, -99);
    EXPECT_EQ(back[1].m_velocity, 99);
}

TEST(MeteorShower, HeaderEmptyShortAndMissingFiles)
{
    QTemporaryDir folder;
    const QByteArray geminids =
        QByteArray("Geminids").leftJustified(32, ' ') + " GEM 12/04-12/17 12/14 262.20 112 +33 35 2.6 150";
    // The first line is always taken as the header, so a one-line file holds no shower. Lines of
    // only spaces or tabs are skipped without a message.
    const struct {
        QByteArray bytes;
        int count;
    } cases[] = {
        {"", 0},
        {"----\r\n", 0},
        {"anything at all", 0},
        {"----\r\n\r\n" + geminids + "\r\n \t\r\n", 1}, // blank lines are no showers
        {"\r\n" + geminids, 1}, // the first line is the header, even when blank
    };
    CMessageRecorder recorder;
    for (const auto& c : cases) {
        std::vector<CMeteorShower> showers;
        int count = -1;
        EXPECT_TRUE(ReadMeteorShowerFile(WriteTestFile(folder, QStringLiteral("Meteor Showers.txt"), c.bytes), showers, count));
        EXPECT_EQ(count, c.count) << c.bytes.constData();
    }
    EXPECT_TRUE(recorder.Ids().empty());

    // A line shorter than the 32-column name gives all of itself to the name and leaves the dates
    // at 0.
    const CMeteorShower shortLine = ParseMeteorShowerLine("Short  GEM 12/0");
    EXPECT_EQ(shortLine.m_name, QStringLiteral("Short  GEM 12/0")) << "the name takes 32 columns";
    EXPECT_EQ(shortLine.m_beginMonth, 0);
    EXPECT_FALSE(IsMeteorShowerLine("Short  GEM 12/0"));
    EXPECT_TRUE(IsMeteorShowerLine(geminids));

    // A catalogue of nothing but such lines is damaged: said once, no shower.
    std::vector<CMeteorShower> showers;
    int count = -1;
    const QString shortFile = WriteTestFile(folder, QStringLiteral("Meteor Showers.txt"), "----\nShort  GEM 12/0");
    // The read still succeeds, but one message naming the file is given.
    ASSERT_TRUE(ReadMeteorShowerFile(shortFile, showers, count));
    EXPECT_EQ(count, 0);
    ASSERT_EQ(recorder.Ids(), std::vector<int>{16395});
    EXPECT_TRUE(recorder.Messages().front().text.contains(shortFile));
    recorder.Clear();

    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    // A missing file fails, resets count to 0 and empties the vector.
    EXPECT_FALSE(ReadMeteorShowerFile(missing, showers, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(showers.empty());
    EXPECT_EQ(recorder.Ids(), std::vector<int>{16387});
}

TEST(MeteorShower, AnEmptiedCatalogueKeepsOnlyItsHeader)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Meteor Showers.txt"));
    ASSERT_TRUE(WriteMeteorShowerFile(path, {NewEditorShower()}, 1));
    // Writing with count 0 leaves a file holding only the header line.
    ASSERT_TRUE(WriteMeteorShowerFile(path, {}, 0));
    EXPECT_EQ(ReadFileBytes(path), "----\r\n");
}

TEST(MeteorShower, RadiantsArePrecessedToTheDate)
{
    // Mean places of date of the same J2000 directions from an independent
    // ephemeris program (its own precession model, which agrees with the
    // fixed catalogues' to a fraction of an arcsecond over a century).
    const struct {
        int ra, dec;               // J2000, whole degrees
        double jde;
        double raOfDate, decOfDate; // degrees
    } cases[] = {
        {48, 58, 2460564.5, 48.4807933, 58.0915498},
        {48, 58, 2415020.5, 46.0719143, 57.6204977},
        {112, 33, 2488069.5, 113.6133548, 32.7842483},
        {0, 0, 2460564.5, 0.3163974, 0.1374641},
        {0, 0, 2415020.5, 358.7192120, -0.5567900},
        {340, -16, 2415020.5, 338.6619172, -16.5209868},
    };
    for (const auto& c : cases) {
        std::vector<CMeteorShower> showers(2, NewEditorShower());
        showers[0].m_ra = c.ra;
        showers[0].m_dec = c.dec;
        showers[1].m_ra = 90; // past the count: left alone
        PrecessMeteorRadiants(showers, 1, c.jde);
        // Converted to degrees to compare with the reference values.
        const double ra = showers[0].m_raOfDate * 180.0 / M_PI;
        const double dec = showers[0].m_decOfDate * 180.0 / M_PI;
        // The right ascension error is scaled by the cosine of the declination to make it an
        // on-sky distance in arcseconds. Both errors must stay under half an arcsecond.
        EXPECT_NEAR((ra - c.raOfDate) * std::cos(dec * M_PI / 180.0) * 3600.0, 0.0, 0.5) << c.jde;
        EXPECT_NEAR((dec - c.decOfDate) * 3600.0, 0.0, 0.5) << c.jde;
        EXPECT_EQ(showers[1].m_raOfDate, 0.0);
        EXPECT_EQ(showers[0].m_ra, c.ra) << "the catalogue place stays";
    }

    // At J2000.0 itself the radiant of date is the catalogue place; a radiant
    // at 0h moved before J2000 lies just below 2 pi, never below 0.
    std::vector<CMeteorShower> showers(3, NewEditorShower());
    showers[0].m_ra = 359;
    showers[0].m_dec = -90;
    showers[1].m_ra = 271;
    showers[1].m_dec = 66;
    PrecessMeteorRadiants(showers, 3, 2451545.0);
    // At the pole the declination of date is exactly -pi/2.
    EXPECT_DOUBLE_EQ(showers[0].m_decOfDate, -M_PI / 2.0);
    EXPECT_NEAR(showers[1].m_raOfDate, 271.0 * M_PI / 180.0, 1e-15);
    EXPECT_NEAR(showers[1].m_decOfDate, 66.0 * M_PI / 180.0, 1e-15);
    // The third shower, at 0h and 0°, gives exactly 0 at J2000.
    EXPECT_EQ(showers[2].m_raOfDate, 0.0);
    // A date just one day earlier is enough to move it.
    PrecessMeteorRadiants(showers, 3, 2451545.0 - 1.0);
    EXPECT_LT(showers[2].m_raOfDate, 2.0 * M_PI);
    EXPECT_GT(showers[2].m_raOfDate, 2.0 * M_PI - 1e-5);
    std::vector<CMeteorShower> none;
    PrecessMeteorRadiants(none, 5, 2460000.5); // nothing to do, nothing read
}
