#include "Asterisms.h"
#include "BayerLetter.h"
#include "ConstellationNames.h"
#include "Constellations.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "MilkyWayLevel.h"
#include "StarCatalog.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

// The shipped catalogues in Data/, read by the program's own readers.
namespace {

const QString kData = QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/");

int FindStarByName(const CStarCatalog& stars, const QString& name)
{
    for (int i = 0; i < stars.Count(); ++i) {
        if (stars.GetStarName(stars.m_stars[static_cast<size_t>(i)].nameNumber) == name)
            return i;
    }
    return -1;
}

int FindDso(const CDsoCatalog& dsos, const QString& designation)
{
    for (int i = 0; i < dsos.Count(); ++i) {
        const CDsoEntry& entry = dsos.m_dsos[static_cast<size_t>(i)];
        if (entry.m_catalogNumber == designation || entry.m_otherCatalogNumber == designation)
            return i;
    }
    return -1;
}

} // namespace

TEST(ShippedCatalogs, StarsWithTheirDesignationsAndNames)
{
    CMessageRecorder messages;
    CStarCatalog stars;
    stars.Load(kData);
    EXPECT_GT(stars.Count(), 600000);

    // Sirius is the brightest star: first in magnitude order.
    const int sirius = FindStarByName(stars, QStringLiteral("Sirius"));
    ASSERT_EQ(sirius, 0);
    const SStar& s = stars.m_stars[0];
    EXPECT_NEAR(s.v / 1000.0, -1.46, 0.03);
    // Places are at the catalogue's epoch 1991.25; carried to 2000.0 by the
    // proper motion they give Sirius's J2000 place, 6h 45m 08.92s -16 42' 58.0".
    const double years = 8.75;
    EXPECT_NEAR(s.ra * kRadToHour + s.pmRa * years / 3600.0, 6.0 + 45.0 / 60 + 8.92 / 3600, 0.05 / 3600);
    EXPECT_NEAR(s.dec * kRadToDeg + s.pmDec * years / 3600.0, -(16.0 + 42.0 / 60 + 58.0 / 3600),
                1.0 / 3600);
    EXPECT_EQ(GetConstellationAbbrev(s.constellation), QStringLiteral("CMa"));
    EXPECT_EQ(GreekLetterToName(s.BayerText()), QStringLiteral("Alpha"));
    EXPECT_EQ(stars.GetHipparcosNumber(0), QStringLiteral("HIP 32349"));

    const int betelgeuse = FindStarByName(stars, QStringLiteral("Betelgeuse"));
    ASSERT_GE(betelgeuse, 0);
    const SStar& b = stars.m_stars[static_cast<size_t>(betelgeuse)];
    EXPECT_EQ(GreekLetterToName(b.BayerText()), QStringLiteral("Alpha"));
    EXPECT_EQ(GetConstellationAbbrev(b.constellation), QStringLiteral("Ori"));
    EXPECT_EQ(b.flamsteed, 58);

    EXPECT_GE(FindStarByName(stars, QStringLiteral("Vega")), 0);
    EXPECT_GE(FindStarByName(stars, QStringLiteral("Canopus")), 0);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST(ShippedCatalogs, DeepSkyObjectsNamesAndOutlines)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    EXPECT_GT(dsos.Count(), 20000);

    const int pleiades = FindDso(dsos, QStringLiteral("M 45"));
    ASSERT_GE(pleiades, 0);
    EXPECT_EQ(dsos.GetCommonName(dsos.m_dsos[static_cast<size_t>(pleiades)].m_commonName),
              QStringLiteral("Pleiades"));

    const int orion = FindDso(dsos, QStringLiteral("M 42"));
    ASSERT_GE(orion, 0);
    const CDsoEntry& m42 = dsos.m_dsos[static_cast<size_t>(orion)];
    EXPECT_NEAR(m42.m_ra * kRadToHour, 5.588, 0.01);
    EXPECT_NEAR(m42.m_dec * kRadToDeg, -5.39, 0.1);
    EXPECT_GE(FindDso(dsos, QStringLiteral("NGC 1976")), 0);

    CDsoOutlines outlines;
    outlines.Load(kData);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST(ShippedCatalogs, MilkyWayConstellationsAndAsterisms)
{
    CMessageRecorder messages;
    for (int level = 1; level <= 5; ++level) {
        CMilkyWayLevel milkyWay(level);
        milkyWay.Load(kData);
        EXPECT_GT(milkyWay.Count(), 0) << level;
    }

    CConstellations constellations;
    constellations.LoadBoundaries(kData);
    constellations.LoadFigures(kData);
    constellations.LoadNames(kData);
    constellations.LoadCoordinates(kData);
    std::set<int> bounded;
    for (const SBoundarySegment& side : constellations.m_boundaries) {
        bounded.insert(side.side1);
        bounded.insert(side.side2);
    }
    EXPECT_EQ(bounded.size(), 89u);
    EXPECT_EQ(constellations.m_names.size(), 89u);
    for (const QString& name : constellations.m_names)
        EXPECT_FALSE(name.isEmpty());

    CAsterisms asterisms;
    asterisms.LoadFigures(kData);
    asterisms.LoadNames(kData);
    asterisms.LoadCoordinates(kData);
    for (const QString& name : asterisms.m_names)
        EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(messages.Ids().empty());
}
