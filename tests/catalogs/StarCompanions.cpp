// Companions that sit on a brighter record's place: which ones the chart
// draws only as that record.

#include "Constants.h"
#include "StarCatalog.h"
#include "StarCompanions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SStar StarAt(double raDeg, double decDeg, int v)
{
    SStar star;
    star.ra = raDeg * kDegToRad;
    star.dec = decDeg * kDegToRad;
    star.v = static_cast<std::int16_t>(v);
    return star;
}

// A place `arcsec` east of (raDeg, decDeg) along the parallel.
SStar EastOf(double raDeg, double decDeg, double arcsec, int v)
{
    return StarAt(raDeg + arcsec / 3600.0 / std::cos(decDeg * kDegToRad), decDeg, v);
}

} // namespace

TEST(StarCompanions, OnlyCloseBrightCompanionsOfABrighterRecord)
{
    // Sorted by V, brightest first, as the catalogue keeps them.
    const std::vector<SStar> stars = {
        StarAt(186.6496, -63.0991, 770),          // 0: a primary carrying the pair's light
        StarAt(10.0, 20.0, 1500),                 // 1: a primary with a companion 4.1" off
        StarAt(359.9999, 45.0, 2000),             // 2: a primary just west of 0h
        EastOf(186.6496, -63.0991, 3.9, 1730),    // 3: 3.9" from 0: merged
        EastOf(10.0, 20.0, 5.1, 2500),            // 4: 5.1" from 1: a star of its own
        EastOf(359.9999, 45.0, 1.0, 3000),        // 5: across 0h, 1" from 2: merged
        StarAt(120.0, 10.0, 5000),                // 6 and 7: equally bright, 2" apart:
        StarAt(120.0, 10.0 + 2.0 / 3600.0, 5000), //    the later record is merged
        EastOf(186.6496, -63.0991, 2.0, 7100),    // 8: too faint to matter: drawn
    };
    const std::vector<SMergedCompanion> merged = FindMergedCompanions(stars, kMergedSeparationArcsec,
                                                                      kMergedCompanionFaintestV);
    std::vector<std::pair<int, int>> pairs;
    for (const SMergedCompanion& companion : merged)
        pairs.emplace_back(companion.star, companion.primary);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{3, 0}, {5, 2}, {7, 6}}));
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_NEAR(merged[0].separation / kArcsecToRad, 3.9, 0.01);
}

TEST(StarCompanions, TheShippedPairsThatCarryTheirLightTwice)
{
    // The companions kept beside the bright primaries that carry the pair's
    // light: Acrux, gamma Centauri and zeta Sagittarii.
    CStarCatalog stars;
    stars.Load(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/"));
    ASSERT_GT(stars.Count(), 600000);
    const std::vector<SMergedCompanion>& merged = stars.MergedCompanions();
    for (int companion : {23, 145, 275})
        EXPECT_NE(stars.MergedCompanion(companion), nullptr) << companion;
    // The primaries themselves stay.
    for (int primary = 0; primary < 23; ++primary)
        EXPECT_EQ(stars.MergedCompanion(primary), nullptr) << primary;
    // Pairs, not a cull of the catalogue: a few hundred of the stars to V 7.
    EXPECT_LT(merged.size(), 500u);
}
