#include "FindByText.h"

#include "CatalogWriters.h"
#include "ChartTooltip.h"
#include "ConstellationNames.h"
#include "FindIndex.h"
#include "ObjectProperties.h"
#include "ReferencePoints.h"
#include "SearchTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The star whose proper name is `name`; -1 without one.
int StarNamed(const COrbeluneDoc& doc, const QString& name)
{
    const CStarCatalog& stars = doc.m_starCatalog;
    for (int i = 0; i < stars.Count(); ++i) {
        const SStar& star = stars.m_stars[static_cast<std::size_t>(i)];
        if (star.nameNumber != 0 && stars.GetStarName(star.nameNumber) == name)
            return i;
    }
    return -1;
}

int DsoDesignated(const COrbeluneDoc& doc, const QString& designation)
{
    for (int i = 0; i < doc.m_dsoCatalog.Count(); ++i) {
        const CDsoEntry& object = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(i)];
        if (object.m_catalogNumber == designation || object.m_otherCatalogNumber == designation)
            return i;
    }
    return -1;
}

int ConstellationNamed(const QString& latinName)
{
    for (int i = 0; i < kConstellationCount; ++i) {
        if (GetConstellationName(i) == latinName)
            return i;
    }
    return -1;
}

SFoundObject Find(const QString& text)
{
    SFoundObject found;
    FindObjectByText(ShippedDocument(), text, found);
    return found;
}

} // namespace

TEST(FindByText, PreparedTextFoldsOnlyAToZAndStraightensApostrophes)
{
    EXPECT_EQ(PrepareSearchText(QStringLiteral("Earth\u2019s SHADOW")), QStringLiteral("earth's shadow"));
    // A Greek capital and accented capitals keep their case; blanks stay.
    EXPECT_EQ(PrepareSearchText(QStringLiteral(" \u0391lpha \u00c9 ")), QStringLiteral(" \u0391lpha \u00c9 "));
}

TEST(FindByText, TypedNamesFindTheirObjects)
{
    COrbeluneDoc& doc = ShippedDocument();
    const int orion = ConstellationNamed(QStringLiteral("Orion"));
    const int betelgeuse = StarNamed(doc, QStringLiteral("Betelgeuse"));
    const int sirius = StarNamed(doc, QStringLiteral("Sirius"));
    const int m31 = DsoDesignated(doc, QStringLiteral("M 31"));
    ASSERT_EQ(orion, 59);
    ASSERT_GE(betelgeuse, 0);
    ASSERT_GE(sirius, 0);
    ASSERT_GE(m31, 0);
    ASSERT_EQ(DsoDesignated(doc, QStringLiteral("NGC 224")), m31);
    const int andromedaGalaxy = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(m31)].m_commonName;
    ASSERT_NE(andromedaGalaxy, 0);

    const struct {
        const char* text;
        int type;
        int index;
    } cases[] = {
        // Constellations by Latin name, abbreviation and English name.
        {"orion", ObjectConstellation, orion},
        {"ORI", ObjectConstellation, orion},
        {"ori", ObjectConstellation, orion},
        {"ser", ObjectConstellation, kSerpensCaput},
        {"Berenice\u2019s Hair", ObjectConstellation, ConstellationNamed(QStringLiteral("Coma Berenices"))},
        {"berenice's hair", ObjectConstellation, ConstellationNamed(QStringLiteral("Coma Berenices"))},
        // Asterisms, with either apostrophe.
        {"job's coffin", ObjectAsterism, 9},
        {"Job\u2019s Coffin", ObjectAsterism, 9},
        // Stars by proper name, Bayer and Flamsteed designation, numbers.
        {"betelgeuse", ObjectStar, betelgeuse},
        {"BETELGEUSE", ObjectStar, betelgeuse},
        {"alpha orionis", ObjectStar, betelgeuse},
        {"58 orionis", ObjectStar, betelgeuse},
        {"hip 27989", ObjectStar, betelgeuse},
        {"HIP 27989", ObjectStar, betelgeuse},
        {"hd 39801", ObjectStar, betelgeuse},
        {"Hd 48915", ObjectStar, sirius},
        // Deep-sky objects by common name and designation.
        {"m 31", ObjectDeepSky, m31},
        {"ngc 224", ObjectDeepSky, m31},
        {"NGC 224", ObjectDeepSky, m31},
        // The Sun, the Moon, planets and moons.
        {"sun", ObjectSolarSystem, 0},
        {"moon", ObjectSolarSystem, 3},
        {"Jupiter", ObjectSolarSystem, 5},
        {"pluto", ObjectSolarSystem, 9},
        {"phobos", ObjectPlanetMoon, 12},
        {"io", ObjectPlanetMoon, 14},
        {"titan", ObjectPlanetMoon, 23},
        {"triton", ObjectPlanetMoon, 31},
        {"antisolar point", ObjectAntisolarPoint, 0},
        {"earth's shadow", ObjectEarthShadow, 0},
        {"Earth\u2019s Shadow", ObjectEarthShadow, 0},
        // The user's catalogues by the whole name as the file writes it.
        {"(1) ceres", ObjectAsteroid, 0},
        {"c/1995 o1 (hale-bopp)", ObjectComet, 0},
        {"april lyrids", ObjectMeteorShower, 0},
    };
    for (const auto& c : cases) {
        const SFoundObject found = Find(QString::fromUtf8(c.text));
        EXPECT_EQ(found.object.type, c.type) << c.text;
        EXPECT_EQ(found.object.index, c.index) << c.text;
        EXPECT_EQ(found.referencePoint, -1) << c.text;
    }
    EXPECT_EQ(Find(QStringLiteral("andromeda galaxy")).object.index, m31)
        << doc.m_dsoCatalog.GetCommonName(andromedaGalaxy).toStdString();
}

TEST(FindByText, WhatDoesNotNameAWholeObjectFindsNothing)
{
    const char* const texts[] = {
        "",
        " betelgeuse",      // a leading blank
        "betelgeuse ",      // a trailing blank
        "alpha  orionis",   // a doubled blank
        "alpha ori",        // the abbreviation after a Bayer letter
        "hip27989",         // no blank after the prefix
        "hip  27989",       // two blanks
        "hip 027989",       // a leading zero
        "hip 27989 ",
        "tyc 1-1-1",        // the shipped catalogue has no Tycho-2 numbers
        "ceres",            // part of an asteroid's name
        "hale-bopp",
        "no such object",
    };
    for (const char* text : texts) {
        SFoundObject found;
        EXPECT_FALSE(FindObjectByText(ShippedDocument(), QString::fromUtf8(text), found)) << text;
        EXPECT_EQ(found.object.type, ObjectNone) << text;
        EXPECT_EQ(found.referencePoint, -1) << text;
    }
    // "serpens" names no constellation: the two parts are "Serpens Caput"
    // and "Serpens Cauda".
    EXPECT_NE(Find(QStringLiteral("serpens")).object.type, ObjectConstellation);
}

TEST(FindByText, TheBayerStyleGivesTheSecondSpelling)
{
    COrbeluneDoc& doc = ShippedDocument();
    const int betelgeuse = StarNamed(doc, QStringLiteral("Betelgeuse"));
    const int saved = doc.m_prefsBayerType;
    CObjectFinder finder;
    SFoundObject found;
    doc.m_prefsBayerType = 0;
    EXPECT_FALSE(finder.Find(doc, QStringLiteral("\u03b1 orionis"), found));
    doc.m_prefsBayerType = 1;
    ASSERT_TRUE(finder.Find(doc, QStringLiteral("\u03b1 Orionis"), found));
    EXPECT_EQ(found.object.index, betelgeuse);
    // The spelt-out letter finds the star in either style.
    ASSERT_TRUE(finder.Find(doc, QStringLiteral("Alpha Orionis"), found));
    EXPECT_EQ(found.object.index, betelgeuse);
    doc.m_prefsBayerType = saved;
}

TEST(FindByText, ReferencePointsAreFoundLastAndCentredThroughTheirCommand)
{
    const SFoundObject found = Find(QStringLiteral("galactic center"));
    EXPECT_EQ(found.object.type, ObjectNone);
    EXPECT_EQ(found.referencePoint, 10);

    CObjectFinder finder;
    CRecordingActions actions;
    ASSERT_TRUE(FindAndCenterObject(ShippedDocument(), finder, QStringLiteral("GALACTIC CENTER"), actions));
    ASSERT_EQ(actions.m_calls.size(), 2u);
    EXPECT_EQ(actions.m_calls[0].what, QStringLiteral("fixed"));
    EXPECT_EQ(actions.m_calls[0].object.type, ObjectFixedGalactic);
    EXPECT_NEAR(actions.m_calls[0].longitude, 6.2822133, 1e-7);
    EXPECT_NEAR(actions.m_calls[0].latitude, -0.00080625, 1e-8);
    EXPECT_EQ(actions.m_calls[1].what, QStringLiteral("history"));
    EXPECT_EQ(actions.m_calls[1].text, QStringLiteral("Galactic center"));

    // Any other object is centred once and names nothing in the history.
    actions.m_calls.clear();
    ASSERT_TRUE(FindAndCenterObject(ShippedDocument(), finder, QStringLiteral("moon"), actions));
    ASSERT_EQ(actions.m_calls.size(), 1u);
    EXPECT_EQ(actions.m_calls[0].what, QStringLiteral("center"));
    EXPECT_EQ(actions.m_calls[0].object.type, ObjectSolarSystem);
    EXPECT_EQ(actions.m_calls[0].object.index, 3);

    actions.m_calls.clear();
    EXPECT_FALSE(FindAndCenterObject(ShippedDocument(), finder, QStringLiteral("moon "), actions));
    EXPECT_TRUE(actions.m_calls.empty());
}

TEST(FindByText, ReferencePointTable)
{
    const struct {
        int point;
        int type;
        double lonDegrees;
        double latDegrees;
    } cases[] = {
        {0, ObjectFixedEcliptic, 0, 0},        {1, ObjectFixedEcliptic, 90, 0},
        {2, ObjectFixedEcliptic, 180, 0},      {3, ObjectFixedEcliptic, 270, 0},
        {4, ObjectFixedEquatorial, 0, 90},     {5, ObjectFixedEquatorial, 0, -90},
        {6, ObjectFixedEcliptic, 0, 90},       {7, ObjectFixedEcliptic, 0, -90},
        {8, ObjectFixedGalactic, 0, 90},       {9, ObjectFixedGalactic, 0, -90},
        {10, ObjectFixedGalactic, 359.944306, -0.046194},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kReferencePoints[static_cast<std::size_t>(c.point)].type, c.type) << c.point;
        EXPECT_NEAR(ReferencePointLongitude(c.point) * kRadToDeg, c.lonDegrees, 1e-6) << c.point;
        EXPECT_NEAR(ReferencePointLatitude(c.point) * kRadToDeg, c.latDegrees, 1e-6) << c.point;
        EXPECT_EQ(kReferencePoints[static_cast<std::size_t>(c.point)].command, 32805 + c.point);
        EXPECT_EQ(FindReferencePoint(QString::fromLatin1(kReferencePoints[static_cast<std::size_t>(c.point)].name)
                                         .toUpper()),
                  c.point);
    }
    EXPECT_EQ(FindReferencePoint(QStringLiteral("vernal equinox ")), -1);
}

TEST(FindByText, ClassesSearchedAreBroughtToTheDocumentsTime)
{
    COrbeluneDoc& doc = ShippedDocument();
    // Another time: every class searched before the match answers for it.
    const CDateTime saved = doc.m_universalTime;
    doc.SetUniversalTime(CDateTime{CDateTime::kUniversal, 2030, 6, 1, 3, 0, 0});
    const int sirius = StarNamed(doc, QStringLiteral("Sirius"));
    SStar& star = doc.m_starCatalog.m_stars[static_cast<std::size_t>(sirius)];
    star.raOfDate = star.decOfDate = 0.0;
    doc.m_dsoCatalog.m_dsos[0].m_raOfDate = 0.0;
    doc.m_meteorShowers[0].m_raOfDate = 0.0;
    SFoundObject found;
    EXPECT_FALSE(FindObjectByText(doc, QStringLiteral("nothing of this name"), found));
    EXPECT_GT(star.raOfDate, 0.0);
    EXPECT_GT(doc.m_dsoCatalog.m_dsos[0].m_raOfDate, 0.0);
    EXPECT_GT(doc.m_meteorShowers[0].m_raOfDate, 0.0);
    const double ra = star.raOfDate;
    CStarCatalog& stars = doc.m_starCatalog;
    stars.UpdateStarPosition(sirius, doc.m_jde, doc.m_sun.m_apparentLongitude);
    EXPECT_EQ(star.raOfDate, ra);
    doc.SetUniversalTime(saved);
}

// The order of the passes and the catalogue numbers on a catalogue of a few
// stars written for the test.
class FindStarsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stars 0 to 4; star 4 has no designation at all.
        m_folder.Write(QStringLiteral("Stars/Stars.dat"),
                       EncodeStarsFile({FixtureStar(1.0, 10.0, 1000), FixtureStar(2.0, 20.0, 2000),
                                        FixtureStar(3.0, 30.0, 3000), FixtureStar(4.0, -40.0, 4000),
                                        FixtureStar(5.0, 50.0, 5000)}));
        // Star 1 is 58 Orionis, star 2 also 58 Orionis (the first wins),
        // star 3 is 9 Cygni.
        m_folder.Write(QStringLiteral("Stars/Flamsteed Numbers.dat"),
                       EncodeFlamsteedFile({{1, 58, 59}, {2, 58, 59}, {3, 9, 30}}));
        m_folder.Write(QStringLiteral("Stars/Bayer Letters.dat"),
                       EncodeBayerFile({{2, u'\u03b1', u'2', 59}, {0, u'\u03b2', 0, 59}}));
        // Star 3's proper name is the Bayer text of star 2.
        m_folder.Write(QStringLiteral("Stars/Names.txt"), EncodeNameList({{3, QStringLiteral("Alpha2 Orionis")}}));
        m_folder.Write(QStringLiteral("Stars/Hipparcos Numbers.dat"), EncodeCatalogNumbersFile({0, 7, 5, 7, 42}));
        // Star 4's record is missing from the file.
        m_folder.Write(QStringLiteral("Stars/Tycho-2 Numbers.dat"),
                       EncodeTycho2NumbersFile({{1, 2, 1}, {10, 200, 3}, {0, 5, 1}, {10, 200, 3}}));
        m_doc.m_starCatalog.Load(m_folder.Path());
        m_doc.SetUniversalTime(CDateTime{CDateTime::kUniversal, 2024, 1, 15, 21, 0, 0});
    }

    int FindStar(const char* text)
    {
        SFoundObject found;
        if (!m_finder.Find(m_doc, QString::fromUtf8(text), found) || found.object.type != ObjectStar)
            return -1;
        return found.object.index;
    }

    CStarFixture m_folder;
    COrbeluneDoc m_doc;
    CObjectFinder m_finder;
};

TEST_F(FindStarsFixture, EachPassFindsTheFirstStarInCatalogueOrder)
{
    ASSERT_EQ(m_doc.m_starCatalog.Count(), 5);
    const struct {
        const char* text;
        int star;
    } cases[] = {
        // The proper name comes before the Bayer designation of an earlier star.
        {"alpha2 orionis", 3},
        {"beta orionis", 0},
        {"58 orionis", 1},
        {"9 cygni", 3},
        {"hip 7", 1},
        {"hip 5", 2},
        {"hip 42", 4},
        {"hip 0", -1},
        {"tyc 1-2-1", 0},
        {"TYC 10-200-3", 1},
        {"tyc 0-5-1", -1},
        {"tyc 1-2", -1},
        {"tyc 1-2-1-", -1},
        {"tyc 01-2-1", -1},
        {"hd 1", -1},     // no Henry Draper file: nothing, reported once (below)
    };
    CMessageRecorder messages;
    for (const auto& c : cases)
        EXPECT_EQ(FindStar(c.text), c.star) << c.text;
}

TEST_F(FindStarsFixture, AnUnreadableNumberFileIsReportedOnce)
{
    CMessageRecorder messages;
    EXPECT_EQ(FindStar("hd 1"), -1);
    EXPECT_EQ(FindStar("hd 2"), -1);
    EXPECT_EQ(FindStar("ascc 3"), -1);
    CObjectFinder another;
    SFoundObject found;
    another.Find(m_doc, QStringLiteral("hd 4"), found);
    // One message per file, for the whole catalogue.
    EXPECT_EQ(messages.Ids(), (std::vector<int>{16387, 16387}));
}

TEST_F(FindStarsFixture, AStarFoundByItsNumberAloneIsBroughtToTheDate)
{
    SStar& star = m_doc.m_starCatalog.m_stars[4];
    ASSERT_FALSE(star.HasDesignation());
    EXPECT_EQ(star.raOfDate, 0.0);
    ASSERT_EQ(FindStar("hip 42"), 4);
    // Its place of date, as the chart's own update would give it.
    const double ra = star.raOfDate;
    const double dec = star.decOfDate;
    EXPECT_NEAR(ra, 5.0 * kHourToRad, 0.01);
    star.raOfDate = star.decOfDate = 0.0;
    m_doc.UpdateSun();
    m_doc.m_starCatalog.UpdateStarPosition(4, m_doc.m_jde, m_doc.m_sun.m_apparentLongitude);
    EXPECT_EQ(star.raOfDate, ra);
    EXPECT_EQ(star.decOfDate, dec);
}

TEST_F(FindStarsFixture, TheIndexIsBuiltAgainForAnotherCatalogue)
{
    EXPECT_EQ(FindStar("beta orionis"), 0);
    m_folder.Write(QStringLiteral("Stars/Bayer Letters.dat"), EncodeBayerFile({{1, u'\u03b2', 0, 59}}));
    m_doc.m_starCatalog.Load(m_folder.Path());
    m_finder.Reset();
    EXPECT_EQ(FindStar("beta orionis"), 1);
}

TEST(FindByText, WrittenNumbers)
{
    const struct {
        const char* text;
        qint64 maximum;
        bool ok;
        qint64 value;
    } cases[] = {
        {"1", 10, true, 1},        {"10", 10, true, 10},   {"11", 10, false, 0},   {"0", 10, false, 0},
        {"01", 10, false, 0},      {"", 10, false, 0},     {"+1", 10, false, 0},   {"-1", 10, false, 0},
        {" 1", 10, false, 0},      {"1 ", 10, false, 0},   {"\u0661", 10, false, 0},
        {"2147483647", 2147483647, true, 2147483647},      {"99999999999999999999", 2147483647, false, 0},
    };
    for (const auto& c : cases) {
        qint64 value = 0;
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ParseWrittenNumber(text, c.maximum, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The program's start puts the faint stars in place only after its first
// chart; a star named before then is found all the same.
TEST(FindByText, AFaintStarIsFoundBeforeTheStartHasPutItInPlace)
{
    InstallDefaultUserCatalogues();
    COrbeluneDoc doc(ShippedProgramFolder(), [] {});
    doc.OnNewDocument();
    ASSERT_TRUE(doc.m_starCatalog.HasStarsToCome());
    CObjectFinder finder;
    SFoundObject found;
    // Proxima Centauri, V 11.1.
    ASSERT_TRUE(finder.Find(doc, QStringLiteral("HIP 70890"), found));
    ASSERT_EQ(found.object.type, ObjectStar);
    EXPECT_GT(doc.m_starCatalog.m_stars[static_cast<std::size_t>(found.object.index)].v, 11000);
    EXPECT_FALSE(doc.m_starCatalog.HasStarsToCome());
}

// The stars fainter than the start's first chart that bear a proper name are
// found by it and shown with it, whether or not the start has put them in
// place yet: by the name typed (any case, either apostrophe), and by their
// number, after which the tooltip and the properties name them too.
TEST(FindByText, FaintNamedStarsAreFoundAndShownByTheirNames)
{
    InstallDefaultUserCatalogues();
    COrbeluneDoc doc(ShippedProgramFolder(), [] {});
    doc.OnNewDocument();
    ASSERT_TRUE(doc.m_starCatalog.HasStarsToCome());
    // Published Hipparcos numbers of the two (V 11.1 and V 9.5).
    const struct {
        const char* typed;
        const char* name;
        const char* hipparcos;
    } cases[] = {
        {"Proxima Centauri", "Proxima Centauri", "HIP 70890"},
        {"barnard\u2019s star", "Barnard's Star", "HIP 87937"},
        {"HIP 70890", "Proxima Centauri", "HIP 70890"},
        {"hip 87937", "Barnard's Star", "HIP 87937"},
    };
    CObjectFinder finder;
    for (const auto& c : cases) {
        SFoundObject found;
        ASSERT_TRUE(finder.Find(doc, QString::fromUtf8(c.typed), found)) << c.typed;
        ASSERT_EQ(found.object.type, ObjectStar) << c.typed;
        const int star = found.object.index;
        EXPECT_EQ(doc.m_starCatalog.GetHipparcosNumber(star), QLatin1String(c.hipparcos)) << c.typed;
        EXPECT_GT(doc.m_starCatalog.m_stars[static_cast<std::size_t>(star)].v, COrbeluneDoc::kFirstChartStarsV);
        const QString name = QString::fromUtf8(c.name);
        const QStringList tooltip = TooltipLines(doc, found.object);
        ASSERT_FALSE(tooltip.isEmpty()) << c.typed;
        EXPECT_EQ(tooltip.front(), name) << c.typed;
        SObjectProperties properties;
        ASSERT_TRUE(FillObjectProperties(doc, found.object, properties)) << c.typed;
        EXPECT_EQ(properties.caption, name + QStringLiteral(" Properties")) << c.typed;
        EXPECT_EQ(properties.Value(QStringLiteral("Name:")), name) << c.typed;
    }
    EXPECT_FALSE(doc.m_starCatalog.HasStarsToCome());
}

// M 81 is Bode's Galaxy, as OpenNGC and the observing guides name it, and is
// found by that name however it is typed; the name is M 81's alone (M 82 stays
// the Cigar Galaxy), and the old "Bode's Nebula", which named both, finds
// neither.
TEST(FindByText, BodesGalaxyFindsM81)
{
    COrbeluneDoc& doc = ShippedDocument();
    const int m81 = DsoDesignated(doc, QStringLiteral("M 81"));
    const int m82 = DsoDesignated(doc, QStringLiteral("M 82"));
    ASSERT_GE(m81, 0);
    ASSERT_GE(m82, 0);
    ASSERT_EQ(DsoDesignated(doc, QStringLiteral("NGC 3031")), m81);
    const auto commonName = [&doc](int index) {
        return doc.m_dsoCatalog.GetCommonName(doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)].m_commonName);
    };
    EXPECT_EQ(commonName(m81), QStringLiteral("Bode's Galaxy"));
    EXPECT_EQ(commonName(m82), QStringLiteral("Cigar Galaxy"));

    const struct {
        const char* typed;
        int index;
    } cases[] = {
        {"Bode's Galaxy", m81},
        {"bode's galaxy", m81},
        {"BODE'S GALAXY", m81},
        {"Bode\u2019s Galaxy", m81},
        {"cigar galaxy", m82},
    };
    for (const auto& c : cases) {
        const SFoundObject found = Find(QString::fromUtf8(c.typed));
        EXPECT_EQ(found.object.type, ObjectDeepSky) << c.typed;
        EXPECT_EQ(found.object.index, c.index) << c.typed;
        SObjectProperties properties;
        ASSERT_TRUE(FillObjectProperties(doc, found.object, properties)) << c.typed;
        EXPECT_EQ(properties.Value(QStringLiteral("Name:")), commonName(c.index)) << c.typed;
    }
    SFoundObject found;
    EXPECT_FALSE(FindObjectByText(doc, QStringLiteral("Bode's Nebula"), found));
    for (int i = 0; i < doc.m_dsoCatalog.Count(); ++i) {
        if (i != m81) {
            EXPECT_NE(commonName(i), QStringLiteral("Bode's Galaxy")) << i;
        }
    }
}
