// The document's bring-to-date step for the chart, and the single object a
// chart centres on.

#include "Constants.h"
#include "DocTestSupport.h"
#include "ObjectRef.h"
#include "Precession.h"
#include "SkyCellIndex.h"
#include "TestSupport.h"

#include <cmath>

namespace {

constexpr double kJd = 2460325.375; // 2024 January 15, 21:00 UT

SStar StarAt(double ra, double dec, int v)
{
    SStar star;
    star.ra = ra;
    star.dec = dec;
    star.v = static_cast<std::int16_t>(v);
    star.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(ra, dec));
    return star;
}

// A document whose chart shows every class, with two stars on opposite sides
// of the sky and one deep-sky object.
struct SBringFixture {
    SBringFixture()
    {
        SetAllDefaults(doc);
        doc.m_location.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 0.0, 0);
        doc.SetJulianDate(kJd);
        doc.m_starCatalog.m_stars = { StarAt(1.0, 0.2, 100), StarAt(1.0 + kPi, -0.2, 200) };
        CDsoEntry dso;
        dso.m_ra = 1.1;
        dso.m_dec = 0.25;
        dso.m_magnitude = 40;
        dso.m_skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(dso.m_ra, dso.m_dec));
        doc.m_dsoCatalog.m_dsos = { dso };
        doc.m_showStars = doc.m_showDsos = doc.m_showPlanets = true;
        doc.m_starsMagLimMode = doc.m_dsosMagLimMode = 0;
    }

    COrbeluneDoc doc;
};

} // namespace

// Only what lies in the cells of the chart's field comes to the date; the
// bodies come whole.
TEST(DocUpdates, BringToDateFollowsTheFieldAndTheShowSettings)
{
    SBringFixture f;
    f.doc.BringToDate({ 1.0, 0.2, 30.0 * kDegToRad, 6.0 });
    const SStar& near = f.doc.m_starCatalog.m_stars[0];
    const SStar& far = f.doc.m_starCatalog.m_stars[1];
    EXPECT_NE(near.raOfDate, 0.0);
    EXPECT_EQ(far.raOfDate, 0.0);
    EXPECT_NE(f.doc.m_dsoCatalog.m_dsos[0].m_raOfDate, 0.0);
    EXPECT_NE(f.doc.m_planets[3].m_ra, 0.0); // Jupiter
    EXPECT_NE(f.doc.m_moon.m_ra, 0.0);
    EXPECT_TRUE(f.doc.m_skyCells.IsVisible(near.skyCell));
    EXPECT_FALSE(f.doc.m_skyCells.IsVisible(far.skyCell));

    // The magnitude limit of the field stops the stars when their mode asks.
    SBringFixture limited;
    limited.doc.m_starsMagLimMode = 1;
    limited.doc.m_starCatalog.m_stars[1] = StarAt(1.05, 0.2, 7000);
    limited.doc.BringToDate({ 1.0, 0.2, 30.0 * kDegToRad, 6.0 });
    EXPECT_NE(limited.doc.m_starCatalog.m_stars[0].raOfDate, 0.0);
    EXPECT_EQ(limited.doc.m_starCatalog.m_stars[1].raOfDate, 0.0);

    // Hidden classes stay where they were.
    SBringFixture hidden;
    hidden.doc.m_showStars = hidden.doc.m_showDsos = hidden.doc.m_showPlanets = false;
    hidden.doc.m_planetsEarthShadow = hidden.doc.m_backgroundVary = false;
    hidden.doc.BringToDate({ 1.0, 0.2, kPi, 6.0 });
    EXPECT_EQ(hidden.doc.m_starCatalog.m_stars[0].raOfDate, 0.0);
    EXPECT_EQ(hidden.doc.m_dsoCatalog.m_dsos[0].m_raOfDate, 0.0);
    EXPECT_EQ(hidden.doc.m_planets[3].m_ra, 0.0);
    EXPECT_EQ(hidden.doc.m_moon.m_ra, 0.0);
    EXPECT_NE(hidden.doc.m_sun.m_ra, 0.0); // the Sun always
}

// A chart centres on an object whose layer is hidden: the object alone is
// brought to the date, as the full update would bring it.
TEST(DocUpdates, OneObjectComesToTheDateByItself)
{
    SBringFixture f;
    f.doc.m_showStars = f.doc.m_showDsos = f.doc.m_showPlanets = false;

    f.doc.BringObjectToDate(ObjectStar, 1);
    EXPECT_EQ(f.doc.m_starCatalog.m_stars[0].raOfDate, 0.0);
    EXPECT_NE(f.doc.m_starCatalog.m_stars[1].raOfDate, 0.0);

    f.doc.BringObjectToDate(ObjectDeepSky, 0);
    SRotation precession;
    PrecessionMatrix(precession, kJ2000, f.doc.m_jde);
    double ra = 0.0, dec = 0.0;
    ApplyMatrixToRaDec(precession, ra, dec, 1.1, 0.25);
    EXPECT_NEAR(f.doc.m_dsoCatalog.m_dsos[0].m_raOfDate, ra, 1e-12);
    EXPECT_NEAR(f.doc.m_dsoCatalog.m_dsos[0].m_decOfDate, dec, 1e-12);

    f.doc.BringObjectToDate(ObjectSolarSystem, kPlanetMars);
    const double marsRa = f.doc.GetPlanet(kPlanetMars)->m_ra;
    EXPECT_NE(marsRa, 0.0);
    EXPECT_EQ(f.doc.GetPlanet(kPlanetJupiter)->m_ra, 0.0); // only the target
    f.doc.UpdatePlanets();
    EXPECT_EQ(f.doc.GetPlanet(kPlanetMars)->m_ra, marsRa);

    ASSERT_TRUE(f.doc.m_asteroidCatalog.Reload(FixturePath(QStringLiteral("user/Asteroids published.txt"))));
    f.doc.BringObjectToDate(ObjectAsteroid, 1);
    const SMinorBodyResults& results = f.doc.m_asteroidCatalog.Results();
    const double single = results.m_raTopocentric.at(1);
    EXPECT_NE(single, 0.0);
    EXPECT_EQ(results.m_raTopocentric.at(0), 0.0);
    f.doc.UpdateAsteroids();
    EXPECT_EQ(f.doc.m_asteroidCatalog.Results().m_raTopocentric.at(1), single);

    // Indices outside their catalogue change nothing.
    f.doc.BringObjectToDate(ObjectStar, 7);
    f.doc.BringObjectToDate(ObjectDeepSky, -1);
    f.doc.BringObjectToDate(ObjectAsteroid, 9999);
}

// While only the view turns, the bodies keep the places of their date; a new
// date or place, or any render that is not a turn of the view alone, brings
// them there again. The stars of the newly shown cells still come.
TEST(DocUpdates, ATurnOfTheViewKeepsTheBodiesOfTheDate)
{
    SBringFixture f;
    f.doc.BringToDate({1.0, 0.2, 30.0 * kDegToRad, 6.0});
    const double sunRa = f.doc.m_sun.m_ra;
    const double marsRa = f.doc.GetPlanet(4)->m_ra;
    ASSERT_NE(marsRa, 0.0);

    // A marker that only a new computation would overwrite.
    f.doc.m_sun.m_ra = -1.0;
    f.doc.GetPlanet(4)->m_ra = -1.0;
    SChartField turned{1.0 + kPi, -0.2, 30.0 * kDegToRad, 6.0, true};
    f.doc.BringToDate(turned);
    EXPECT_EQ(f.doc.m_sun.m_ra, -1.0);
    EXPECT_EQ(f.doc.GetPlanet(4)->m_ra, -1.0);
    EXPECT_NE(f.doc.m_starCatalog.m_stars[1].raOfDate, 0.0) << "the newly shown star is brought to the date";

    // A render for anything else computes them.
    f.doc.BringToDate({1.0, 0.2, 30.0 * kDegToRad, 6.0});
    EXPECT_EQ(f.doc.m_sun.m_ra, sunRa);
    EXPECT_EQ(f.doc.GetPlanet(4)->m_ra, marsRa);

    // So does a turn after the date or the place changed.
    f.doc.m_sun.m_ra = -1.0;
    f.doc.SetJulianDate(kJd + 1.0);
    f.doc.BringToDate(turned);
    EXPECT_NE(f.doc.m_sun.m_ra, -1.0);
    f.doc.m_sun.m_ra = -1.0;
    f.doc.m_location.Set("Elsewhere", 0.5, 0.3, 0.0, 0.0, 0);
    f.doc.BringToDate(turned);
    EXPECT_NE(f.doc.m_sun.m_ra, -1.0);
}
