#include "SkyCellIndex.h"

#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(SkyCellIndex, BandsHoldTheirPublishedSubCellCounts)
{
    // Sub-cells of bands 0 to 11, north and south, as the grid was laid out.
    const int north[] = {593, 584, 551, 530, 522, 465, 406, 362, 280, 198, 123, 48};
    const int south[] = {597, 578, 574, 577, 534, 499, 442, 376, 294, 212, 144, 48};
    for (int band = 0; band < kSkyBandsPerHemisphere; ++band) {
        int northSubCells = 0;
        int southSubCells = 0;
        for (int slice = 0; slice < SkyBandCellCount(band); ++slice) {
            const int cell = SkyBandFirstCell(band) + slice;
            northSubCells += SkyCellSplit(cell) * SkyCellSplit(cell);
            southSubCells += SkyCellSplit(cell + kSkyCellsPerHemisphere) * SkyCellSplit(cell + kSkyCellsPerHemisphere);
        }
        EXPECT_EQ(northSubCells, north[band]) << "band " << band;
        EXPECT_EQ(southSubCells, south[band]) << "band " << band;
    }
    EXPECT_EQ(SkyCellFirstSubCell(367), kFirstSouthernSubCell);
}

TEST(SkyCellIndex, PositionsFindTheirSubCells)
{
    const double justBelow7_5 = std::nextafter(7.5 * kDegToRad, 0.0);
    const double justBelow2Pi = std::nextafter(kTwoPi, 0.0);
    const struct {
        const char* what;
        double ra, dec;
        int subCell;
    } cases[] = {
        {"origin, a declination of 0 is northern", 0.0, 0.0, 0},
        {"last of northern band 0 (cell 48, n = 3)", justBelow2Pi, justBelow7_5, 592},
        {"first southern sub-cell (cell 367)", 0.0, -1e-12, 4662},
        {"north pole: band 11, last row of cell 364", 0.0, kHalfPi, 4614 + 3 * 4},
        {"south pole: band 11, last row of cell 730", 0.0, -kHalfPi, 9489 + 3 * 4},
        {"beyond the pole clamps to it", 0.0, 2.0, 4614 + 3 * 4},
        {"NaN is taken as 0", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), 0},
        {"a right ascension of a full turn is 0", kTwoPi, 0.0, 0},
        {"an infinite right ascension is taken as 0", std::numeric_limits<double>::infinity(), 0.0, 0},
        {"a negative right ascension wraps: cell 48, row 0, last column", -1e-9, 0.0, 584 + 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSkyCellNumber(c.ra, c.dec), c.subCell) << c.what;
    }
}

TEST(SkyCellIndex, EverySubCellCentreLiesInItsOwnSubCell)
{
    CSkyCellIndex index;
    index.Build();
    for (int s = 0; s < kSkySubCellCount; ++s) {
        ASSERT_EQ(GetSkyCellNumber(index.CentreRa(s), index.CentreDec(s)), s);
        ASSERT_GT(index.Radius(s), 0.0);
    }
}

TEST(SkyCellIndex, MarksTheSubCellsNearTheChart)
{
    CSkyCellIndex index;
    index.Build();
    auto visibleCount = [&index] {
        int count = 0;
        for (std::uint32_t flag : index.VisibleFlags())
            count += flag != 0;
        return count;
    };

    index.MarkVisibleCells(1.0, 0.3, 100 * kDegToRad);
    EXPECT_EQ(visibleCount(), kSkySubCellCount) << "a span above 90 degrees marks everything";

    index.MarkVisibleCells(1.0, 0.3, 90 * kDegToRad);
    EXPECT_LT(visibleCount(), kSkySubCellCount) << "exactly 90 degrees goes through the distance test";
    EXPECT_FALSE(index.IsVisible(GetSkyCellNumber(1.0 + kPi, -0.3)));

    // The sub-cell under the chart centre is always marked, even for a tiny
    // chart and at the poles and the seam of right ascension.
    const double centres[][2] = {{0.0, 0.0}, {kTwoPi - 1e-6, -0.1}, {2.0, kHalfPi}, {4.0, -kHalfPi}, {5.5, 1.2}};
    for (const auto& centre : centres) {
        index.MarkVisibleCells(centre[0], centre[1], 0.01 * kDegToRad);
        EXPECT_TRUE(index.IsVisible(GetSkyCellNumber(centre[0], centre[1]))) << centre[0] << " " << centre[1];
        EXPECT_LT(visibleCount(), 100) << "a tiny chart marks only its neighbourhood";
    }
    EXPECT_FALSE(index.IsVisible(-1));
    EXPECT_FALSE(index.IsVisible(kSkySubCellCount));
}

TEST(SkyCellIndex, ChartCentresOfDateFindTheirJ2000Cells)
{
    // Two thousand years from J2000.0 precession has moved the sky by some 28
    // degrees: a tiny chart centred on a place of date must still mark the
    // sub-cell that holds its J2000.0 place, at either date and after
    // switching between them.
    const double places[][2] = {{0.3, 0.2}, {3.0, -1.0}, {5.9, 1.45}, {1.5, -0.01}};
    CSkyCellIndex index;
    index.Build();
    for (double jde : {2816787.5, 1721057.5, 2816787.5}) {
        SRotation precession;
        PrecessionMatrix(precession, kJ2000, jde);
        for (const auto& place : places) {
            double ra = 0.0;
            double dec = 0.0;
            ApplyMatrixToRaDec(precession, ra, dec, place[0], place[1]);
            index.UpdateVisibleCells(jde, ra, dec, 0.01 * kDegToRad);
            EXPECT_TRUE(index.IsVisible(GetSkyCellNumber(place[0], place[1]))) << jde << " " << place[0];
        }
        // Near the ecliptic the sky has moved most: there the J2000.0 place
        // is far from the centres of date.
        index.MarkVisibleCells(places[0][0], places[0][1], 0.01 * kDegToRad);
        EXPECT_FALSE(index.IsVisible(GetSkyCellNumber(places[0][0], places[0][1])));
    }
}
