/*
 * Checks the rows the search lists are built from against the shared document that ShippedDocument
 * gives, set to one fixed instant. It covers the planet rows, the meteor-shower dates under a
 * date-format setting, the three star pages under both Bayer settings, the deep-sky pages and the
 * orbit pick rows. It also checks the asteroid rows read as shown against BuildAsteroidRows. Every
 * test uses the same document, so a test that changes a setting or the catalogue's instant puts it
 * back at its end.
 */
#include "SearchRows.h"

#include "ConstellationZones.h"
#include "SearchComparators.h"
#include "SearchList.h"
#include "SearchTestSupport.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

TEST(SearchRowBuilders, PlanetListRows)
{
    COrbeluneDoc& doc = ShippedDocument();
    const std::vector<SSearchRow> rows = BuildPlanetRows(doc);
    const char* const names[] = {"Sun",    "Mercury", "Venus",   "Moon",    "Mars",           "Jupiter",
                                 "Saturn", "Uranus",  "Neptune", "Pluto",   "Antisolar point", "Earth\u2019s shadow"};
    // Twelve rows in the order of names: each object index is the row's position, and every row,
    // the two points included, has a constellation.
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].objectIndex, static_cast<int>(i));
        EXPECT_EQ(rows[i].name, QString::fromUtf8(names[i])) << i;
        EXPECT_FALSE(rows[i].constellation.isEmpty()) << i;
    }
    // Each row's constellation is where the body stands now as the observer
    // sees it: on 2024 January 15 the Sun is in Sagittarius, the antisolar
    // point opposite it in Gemini.
    EXPECT_EQ(rows[0].constellation, QStringLiteral("Sagittarius"));
    // The builder must use the topocentric place at m_jde, the same lookup GetConstellationNameAt
    // gives.
    EXPECT_EQ(rows[0].constellation,
              GetConstellationNameAt(doc.m_jde, doc.m_sun.m_topocentricRa, doc.m_sun.m_topocentricDec));
    EXPECT_EQ(rows[10].constellation, QStringLiteral("Gemini"));
    EXPECT_EQ(rows[5].constellation,
              GetConstellationNameAt(doc.m_jde, doc.GetPlanet(5)->m_topocentricRa,
                                     doc.GetPlanet(5)->m_topocentricDec));
    // Magnitudes are copied from the document's bodies, so they must match exactly.
    EXPECT_DOUBLE_EQ(rows[0].magnitude, doc.m_sun.m_magnitude);
    EXPECT_DOUBLE_EQ(rows[3].magnitude, doc.m_moon.m_magnitude);
    EXPECT_DOUBLE_EQ(rows[5].magnitude, doc.GetPlanet(5)->m_magnitude);
    // Index 5 is Jupiter, brighter than magnitude -2.
    EXPECT_LT(rows[5].magnitude, -2.0);
    // The two points have no magnitude.
    EXPECT_EQ(rows[10].magnitude, kNoMagnitudeMarker);
    EXPECT_EQ(rows[11].magnitude, kNoMagnitudeMarker);
}

TEST(SearchRowBuilders, ShowerDatesFollowTheDateFormat)
{
    // Arguments are month, day and format: formats 0 and 2 give month/day, format 1 day/month,
    // each part two digits; (1, 3, 1) gives "03/01".
    EXPECT_EQ(FormatShowerDate(1, 3, 0), QStringLiteral("01/03"));
    EXPECT_EQ(FormatShowerDate(1, 12, 0), QStringLiteral("01/12"));
    EXPECT_EQ(FormatShowerDate(1, 3, 1), QStringLiteral("03/01"));
    EXPECT_EQ(FormatShowerDate(1, 3, 2), QStringLiteral("01/03"));

    COrbeluneDoc& doc = ShippedDocument();
    const int saved = doc.m_prefsDateFormat;
    doc.m_prefsDateFormat = 1;
    const std::vector<SMeteorShowerSearchRow> rows = BuildMeteorShowerRows(doc);
    // Restored right after building, before any assertion can end the test, so later tests see the
    // shipped setting.
    doc.m_prefsDateFormat = saved;
    // One row per shower, in the document's order.
    ASSERT_EQ(static_cast<int>(rows.size()), doc.m_meteorShowerCount);
    // April Lyrids: 13 to 30 April, maximum 22 April.
    EXPECT_EQ(rows[0].name, QStringLiteral("April Lyrids"));
    EXPECT_EQ(rows[0].begins, QStringLiteral("13/04"));
    EXPECT_EQ(rows[0].ends, QStringLiteral("30/04"));
    EXPECT_EQ(rows[0].maximum, QStringLiteral("22/04"));
}

TEST(SearchRowBuilders, StarPagesNameTheirStarsByTheirPage)
{
    COrbeluneDoc& doc = ShippedDocument();
    const int saved = doc.m_prefsBayerType;
    // With 0 the Bayer page spells the Greek letter out, with 1 it writes the letter itself.
    for (const int bayerType : {0, 1}) {
        doc.m_prefsBayerType = bayerType;
        const SStarSearchRows rows = BuildStarRows(doc);
        const auto find = [](const std::vector<SSearchRow>& page, const QString& name) {
            for (const SSearchRow& row : page) {
                if (row.name == name)
                    return &row;
            }
            // Typed as a pointer so both returns give the lambda one return type; nullptr means no
            // row of the page has the name.
            return static_cast<const SSearchRow*>(nullptr);
        };
        const SSearchRow* byName = find(rows.names, QStringLiteral("Betelgeuse"));
        const SSearchRow* byBayer
            = find(rows.bayerLetters, bayerType == 0 ? QStringLiteral("Alpha Orionis") : QStringLiteral("\u03b1 Orionis"));
        const SSearchRow* byFlamsteed = find(rows.flamsteedNumbers, QStringLiteral("58 Orionis"));
        ASSERT_NE(byName, nullptr);
        ASSERT_NE(byBayer, nullptr) << bayerType;
        ASSERT_NE(byFlamsteed, nullptr);
        // All three pages must point at the same star.
        EXPECT_EQ(byBayer->objectIndex, byName->objectIndex);
        EXPECT_EQ(byFlamsteed->objectIndex, byName->objectIndex);
        EXPECT_EQ(byName->constellation, QStringLiteral("Orion"));
        EXPECT_NEAR(byName->magnitude, 0.42, 0.5);
    }
    doc.m_prefsBayerType = saved;
}

TEST(SearchRowBuilders, DeepSkyPages)
{
    COrbeluneDoc& doc = ShippedDocument();
    const SDsoSearchRows rows = BuildDsoRows(doc);
    int named = 0;
    int designated = 0;
    // Counts records with a common name (nonzero m_commonName) and those whose catalogue number is
    // not blank.
    for (const CDsoEntry& object : doc.m_dsoCatalog.m_dsos) {
        named += object.m_commonName != 0;
        designated += !object.m_catalogNumber.trimmed().isEmpty();
    }
    // Ensures the number page, which leaves out name-only records, is really tested against a
    // smaller count.
    EXPECT_LT(designated, doc.m_dsoCatalog.Count()) << "the shipped list has records known only by name";
    EXPECT_EQ(static_cast<int>(rows.catalogNumbers.size()), designated);
    EXPECT_EQ(static_cast<int>(rows.names.size()), named);
    // No number row may have a blank name; M 42 is also checked for constellation, type and
    // magnitude.
    for (const SDsoSearchRow& row : rows.catalogNumbers) {
        EXPECT_FALSE(row.name.trimmed().isEmpty()) << "object " << row.objectIndex;
        if (row.name == QStringLiteral("M 42")) {
            EXPECT_EQ(row.constellation, QStringLiteral("Orion"));
            EXPECT_FALSE(row.type.isEmpty());
            EXPECT_LT(row.magnitude, 10.0);
        }
    }
}

TEST(SearchRowBuilders, PickListRowsHoldTheOrbits)
{
    COrbeluneDoc& doc = ShippedDocument();
    // The asteroid distance is the semi-major axis, the comet distance the perihelion distance, as
    // BuildAsteroidPickRows and BuildCometPickRows build them.
    const std::vector<SOrbitPickRow> asteroids = BuildAsteroidPickRows(doc);
    ASSERT_EQ(static_cast<int>(asteroids.size()), doc.m_asteroidCatalog.Count());
    EXPECT_EQ(asteroids[0].name, QStringLiteral("(1) Ceres"));
    EXPECT_NEAR(asteroids[0].distance, 2.77, 0.01);
    const std::vector<SOrbitPickRow> comets = BuildCometPickRows(doc);
    ASSERT_EQ(static_cast<int>(comets.size()), doc.m_cometCatalog.Count());
    EXPECT_NEAR(comets[0].distance, 0.890662, 1e-6);
    EXPECT_NEAR(comets[0].eccentricity, 0.994972, 1e-6);
}

// The asteroid search's rows, read when shown, are those of the document's
// instant whatever the catalogue's results hold: results of that instant,
// of another one, or replaced by another instant's update while the list is
// open (an animation running under the dialog). The reference is every row
// built after bringing the whole catalogue to the instant.
TEST(SearchRowBuilders, AsteroidRowsReadWhenShownAreThoseOfTheDocumentsInstant)
{
    COrbeluneDoc& doc = ShippedDocument();
    const double jd = doc.m_jd;
    // Built at jd: BuildAsteroidRows updates the Sun and every asteroid first.
    const std::vector<SSearchRow> reference = BuildAsteroidRows(doc);
    ASSERT_GT(reference.size(), 3U);
    const auto expectReference = [&reference](const CSearchList& list, const char* what) {
        ASSERT_EQ(list.Count(), static_cast<int>(reference.size())) << what;
        for (int row = 0; row < list.Count(); ++row) {
            const SSearchRow& r = reference[static_cast<std::size_t>(row)];
            EXPECT_EQ(list.Text(row, 0), r.name) << what;
            EXPECT_EQ(list.Text(row, 1), r.constellation) << what << ' ' << row;
            EXPECT_EQ(list.Text(row, 2), SearchMagnitudeText(r.magnitude, 1)) << what << ' ' << row;
        }
    };
    // Moves the document and recomputes the Sun before the asteroids, leaving the catalogue's
    // results at when.
    const auto bringTo = [&doc](double when) {
        doc.SetJulianDate(when);
        doc.UpdateSun();
        doc.UpdateAsteroids();
    };

    const auto ofThisInstant = MakeMinorBodyList(SearchListKind::Asteroids, MakeAsteroidSearchRows(doc));
    expectReference(*ofThisInstant, "results of the instant");

    // Made at jd; the results are then replaced by those of jd + 1 and the date set back without
    // an update, so the rows read afterwards must still be those of jd.
    const auto openDuringUpdate = MakeMinorBodyList(SearchListKind::Asteroids, MakeAsteroidSearchRows(doc));
    bringTo(jd + 1.0);
    doc.SetJulianDate(jd);
    expectReference(*openDuringUpdate, "results replaced while open");

    // Here the results are of jd + 40 before the list is made.
    bringTo(jd + 40.0);
    doc.SetJulianDate(jd);
    const auto ofAnotherInstant = MakeMinorBodyList(SearchListKind::Asteroids, MakeAsteroidSearchRows(doc));
    expectReference(*ofAnotherInstant, "results of another instant");
    // A sort by magnitude brings them all to the instant.
    const QCollator collator = MakeSearchCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto held = MakeSearchRowList(SearchListKind::Asteroids, reference);
    // Sorts by magnitude ascending and by constellation descending must match the held reference
    // rows.
    EXPECT_EQ(SortSearchRows(*ofAnotherInstant, 2, false, collator), SortSearchRows(*held, 2, false, collator));
    EXPECT_EQ(SortSearchRows(*ofAnotherInstant, 1, true, collator), SortSearchRows(*held, 1, true, collator));

    // Leaves the results at jd for the other tests sharing the document.
    bringTo(jd);
}
