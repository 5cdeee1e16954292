/*
 * Tests the Map Information text in three parts: how ΔT in seconds is cut and grouped, the line
 * texts that MapInformationTexts builds from a document and a chart centre, and the report that
 * MapInformationReport lays out from those texts. A fixed chart at Greenwich at J2000 gives known
 * values for the place, zone, Julian date and field of view. Lines made by other formatters are
 * checked against those formatters rather than against literals. The report is fed numbered
 * placeholders, so each label shows which text index it prints.
 */
#include "MapInformation.h"

#include "DocFormats.h"
#include "DocTestSupport.h"

#include "Constants.h"
#include "DeltaT.h"

namespace {

using MapInformation = CDocStoreTest;

// The chart at Greenwich on 2000 January 1, 12:00 UT, centred on the vernal
// equinox.
void MakeChart(COrbeluneDoc& doc)
{
    // The defaults come first, so the place, daylight flag and date set after them are the ones
    // that stand.
    SetAllDefaults(doc);
    doc.m_location.Set("United Kingdom, Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0,
                       kElevationMetres);
    doc.m_dst = false;
    // kJ2000 is the Julian date that texts[6] prints as 2451545.00000.
    doc.SetJulianDate(kJ2000);
}

} // namespace

TEST(MapInformationText, DeltaTIsCutToTwoDecimalsWithThousands)
{
    struct SCase {
        double seconds;
        const char* text;
    };
    // Digits past the second decimal are dropped, not rounded: 63.829999999 gives 63.82, 999.999
    // stays 999.99 rather than becoming 1,000.00, and -2.729 gives -2.72. Commas group the
    // thousands for either sign.
    const SCase cases[] = {
        { 69.184, "69.18s" },
        { 12345.678, "12,345.67s" },
        { 63.829999999, "63.82s" },
        { 0.0, "0.00s" },
        { 1234567.891, "1,234,567.89s" },
        { 999.999, "999.99s" },
        { -2.729, "-2.72s" },
        { -1234.5, "-1,234.50s" },
    };
    for (const SCase& c : cases)
        EXPECT_EQ(FormatDeltaTSeconds(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST_F(MapInformation, TextsOfEachLine)
{
    COrbeluneDoc doc;
    MakeChart(doc);
    doc.m_viewFov = 100.0 * kDegToRad;
    doc.m_viewMagLim = 6.5;
    SMapCentre centre;
    // 5.5 h × 15 = 82.5°, which texts[11] prints as 05h 30m 00.00s.
    centre.ra = 5.5 * 15.0 * kDegToRad; // Orion's belt
    centre.dec = -1.0 * kDegToRad;
    // π radians shows as 180° of azimuth.
    centre.azimuth = kPi;
    centre.altitude = 0.5;
    SMapInfoTexts texts = MapInformationTexts(doc, centre);
    EXPECT_EQ(texts[0], QStringLiteral("United Kingdom, Greenwich"));
    EXPECT_EQ(texts[1], FormatLocationCoords(doc));
    EXPECT_EQ(texts[2], QStringLiteral("GMT+00:00"));
    EXPECT_TRUE(texts[3].startsWith(QStringLiteral("46"))) << texts[3].toStdString();
    EXPECT_TRUE(texts[4].contains(QStringLiteral("2000"))) << texts[4].toStdString();
    EXPECT_TRUE(texts[5].contains(QStringLiteral("12:00:00"))) << texts[5].toStdString();
    EXPECT_EQ(texts[6], QStringLiteral("2451545.00000"));
    EXPECT_EQ(texts[7], FormatSiderealTime(doc));
    // DeltaT returns days, so × 86400 gives seconds, about 63.8 s at J2000.
    EXPECT_EQ(texts[8], FormatDeltaTSeconds(DeltaT(kJ2000) * 86400.0));
    EXPECT_TRUE(texts[8].startsWith(QStringLiteral("63.8"))) << texts[8].toStdString();
    EXPECT_EQ(texts[9], QStringLiteral("100° 00′ 00″"));
    EXPECT_EQ(texts[10], QStringLiteral("6.5"));
    EXPECT_TRUE(texts[11].startsWith(QStringLiteral("RA: 05h 30m 00.00s"))) << texts[11].toStdString();
    EXPECT_TRUE(texts[12].startsWith(QStringLiteral("Azi: 180°"))) << texts[12].toStdString();
    EXPECT_TRUE(texts[13].startsWith(QStringLiteral("Lon: "))) << texts[13].toStdString();
    EXPECT_EQ(texts[15], QStringLiteral("Orion"));

    // A quarter of a degree. The degrees are padded to three digits, and magnitude 12.0 prints
    // with no decimal while 6.5 keeps one.
    doc.m_viewFov = 15.0 / 60.0 * kDegToRad;
    doc.m_viewMagLim = 12.0;
    texts = MapInformationTexts(doc, centre);
    EXPECT_EQ(texts[9], QStringLiteral("000° 15′ 00″"));
    EXPECT_EQ(texts[10], QStringLiteral("12"));
}

TEST_F(MapInformation, TheReport)
{
    SMapInfoTexts texts;
    // Text i becomes "<i+1>", so the placeholders in the report count from one.
    for (int i = 0; i < kMapInfoLineCount; ++i)
        texts[static_cast<std::size_t>(i)] = QStringLiteral("<%1>").arg(i + 1);
    const QString report = MapInformationReport(texts);
    // Values start at column 30. Section titles sit after 30 blanks and above a rule of 48 dashes
    // indented the same way.
    const QString blanks(30, u' ');
    const QString rule = blanks + QString(48, u'-');
    const QStringList expected = {
        QStringLiteral("Map Information"),
        QString(),
        blanks + QStringLiteral("Location"),
        rule,
        QStringLiteral("Location name:                <1>"),
        QStringLiteral("Location coordinates:         <2>"),
        QStringLiteral("Time zone:                    <3>"),
        QStringLiteral("Elevation:                    <4>"),
        QString(),
        blanks + QStringLiteral("Time"),
        rule,
        QStringLiteral("Local time:                   <5>"),
        QStringLiteral("Universal time:               <6>"),
        QStringLiteral("Julian date:                  <7>"),
        QStringLiteral("Sidereal time:                <8>"),
        QStringLiteral("ΔT:                           <9>"),
        QString(),
        blanks + QStringLiteral("View"),
        rule,
        QStringLiteral("Field of view:                <10>"),
        QStringLiteral("Magnitude limit:              <11>"),
        QStringLiteral("Equatorial coordinates:       <12>"),
        QStringLiteral("Horizontal coordinates:       <13>"),
        QStringLiteral("Ecliptic coordinates:         <14>"),
        QStringLiteral("Galactic coordinates:         <15>"),
        QStringLiteral("Constellation:                <16>"),
    };
    // Every line, the last one included, ends in CR LF.
    EXPECT_EQ(report, expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Labels take the zero-based index: 8 is ΔT, shown beside <9>, and 16 is past the last line,
    // so its label is empty.
    EXPECT_EQ(MapInformationLabel(8), QStringLiteral("ΔT:"));
    EXPECT_TRUE(MapInformationLabel(16).isEmpty());
}
