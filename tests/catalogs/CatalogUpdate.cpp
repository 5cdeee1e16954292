#include "CatalogUpdate.h"

#include "Asterisms.h"
#include "Constellations.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "MilkyWayLevel.h"
#include "Precession.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

TEST(CatalogUpdate, ScaledMagnitudeLimits)
{
    const struct {
        double limit;
        double scale;
        int expected;
    } cases[] = {
        {6.0, 1000, 6000},   {6.5, 1000, 6500},   {6.0005, 1000, 6000}, {1.001, 1000, 1001},
        {4.35, 1000, 4350},  {-1.001, 1000, -1001}, {12.0, 10, 120},   {12.09, 10, 120},
        {-0.25, 10, -2},     {1e300, 1000, 1000000}, {-1e300, 10, -1000000},
        {std::nan(""), 1000, -1000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledMagnitudeLimit(c.limit, c.scale), c.expected) << c.limit << " x " << c.scale;
}

namespace {

// One catalogue seen through its cache: bring it to a date, read one place of
// date, and spoil what the cache keeps so that reuse shows.
struct SCachedCatalogue {
    const char* name;
    std::function<void(double jde)> update;
    std::function<std::pair<double, double>()> place;
    std::function<void()> spoil;
    // The same catalogue, never brought to a date before.
    std::function<std::pair<double, double>(double jde)> fresh;
};

template <typename Catalogue>
SCachedCatalogue Cached(const char* name, Catalogue& catalogue, std::function<void(Catalogue&, double)> update,
                        std::function<std::pair<double, double>(const Catalogue&)> place,
                        std::function<void(Catalogue&)> spoil)
{
    const Catalogue pristine = catalogue;
    return {name,
            [&catalogue, update](double jde) { update(catalogue, jde); },
            [&catalogue, place] { return place(catalogue); },
            [&catalogue, spoil] { spoil(catalogue); },
            [pristine, update, place](double jde) {
                Catalogue copy = pristine;
                update(copy, jde);
                return place(copy);
            }};
}

SOutlinePoint Point(double ra, double dec)
{
    SOutlinePoint point;
    point.ra = ra;
    point.dec = dec;
    point.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(ra, dec));
    return point;
}

} // namespace

TEST(CatalogUpdate, EachCatalogueKeepsTheMatrixOfItsLastDate)
{
    CSkyCellIndex everywhere;
    everywhere.Build();
    everywhere.MarkVisibleCells(0.0, 0.0, kPi);
    const auto identity = [](SJ2000Precession& precession) { precession.m_rotation = SRotation(); };

    CStarCatalog stars;
    SStar star;
    star.ra = 1.0;
    star.dec = 0.4;
    stars.m_stars = {star};
    CDsoCatalog dsos;
    dsos.m_dsos.resize(1);
    dsos.m_dsos[0].m_ra = 2.0;
    dsos.m_dsos[0].m_dec = -0.3;
    CDsoOutlines outlines;
    outlines.m_points[5] = {Point(3.0, 1.1)};
    CMilkyWayLevel level(2);
    level.m_points = {Point(4.0, -1.2)};
    CSkyCellIndex cells;
    cells.Build();
    CConstellations constellations;
    constellations.m_labelRa[40] = 5.0;
    constellations.m_labelDec[40] = 0.2;
    CAsterisms asterisms;
    asterisms.m_labelRa[26] = 6.0;
    asterisms.m_labelDec[26] = -0.7;

    const double dateA = 2470000.5;
    const double dateB = 2430000.5;
    // The constellations and asterisms return at once for their cached date,
    // so what shows their reuse is a place of date that stays spoilt.
    const SCachedCatalogue catalogues[] = {
        Cached<CStarCatalog>("stars", stars,
            [&](CStarCatalog& c, double jde) { c.UpdatePositions(false, false, everywhere, false, jde, 0.0, 1.0); },
            [](const CStarCatalog& c) { return std::pair(c.m_stars[0].raOfDate, c.m_stars[0].decOfDate); },
            // The stars keep their places of the date as well (a chart that
            // only turns computes none again); those are forgotten here, so
            // that the update computes the place with the matrix it kept.
            [&](CStarCatalog& c) {
                identity(c.m_precession);
                c.InvalidatePositions();
            }),
        Cached<CDsoCatalog>("deep-sky objects", dsos,
            [&](CDsoCatalog& c, double jde) { c.UpdatePositions(false, true, everywhere, jde, 0.0); },
            [](const CDsoCatalog& c) { return std::pair(c.m_dsos[0].m_raOfDate, c.m_dsos[0].m_decOfDate); },
            // The objects keep the date of their places too; it is forgotten
            // here, so that the update computes the place with the matrix
            // it kept.
            [&](CDsoCatalog& c) {
                identity(c.m_precession);
                c.m_dsos[0].m_placeJde = kEmptyCacheKey;
            }),
        // The outlines and the Milky Way keep their places of the date too,
        // forgotten here as the stars' are.
        Cached<CDsoOutlines>("outlines", outlines,
            [&](CDsoOutlines& c, double jde) { c.UpdatePositions(jde, everywhere); },
            [](const CDsoOutlines& c) { return std::pair(c.m_points[5][0].raOfDate, c.m_points[5][0].decOfDate); },
            [&](CDsoOutlines& c) {
                identity(c.m_precession);
                c.InvalidatePositions();
            }),
        Cached<CMilkyWayLevel>("Milky Way", level,
            [&](CMilkyWayLevel& c, double jde) { c.UpdatePositions(jde, everywhere); },
            [](const CMilkyWayLevel& c) { return std::pair(c.m_points[0].raOfDate, c.m_points[0].decOfDate); },
            [&](CMilkyWayLevel& c) {
                identity(c.m_precession);
                c.InvalidatePositions();
            }),
        Cached<CSkyCellIndex>("sky cells", cells,
            [](CSkyCellIndex& c, double jde) { c.UpdateVisibleCells(jde, 0.0, 0.0, 0.1); },
            [](const CSkyCellIndex& c) { return std::pair(c.CentreRaOfDate(7000), c.CentreDecOfDate(7000)); },
            // The index keeps the centres of date themselves: J2000.0 centres
            // taken for those of the date.
            [&](CSkyCellIndex& c) {
                c.Build();
                c.m_precession.m_cachedJde = dateA;
            }),
        Cached<CConstellations>("constellations", constellations,
            [](CConstellations& c, double jde) { c.UpdatePositions(jde); },
            [](const CConstellations& c) { return std::pair(c.m_labelRaOfDate[40], c.m_labelDecOfDate[40]); },
            [](CConstellations& c) { c.m_labelRaOfDate[40] = c.m_labelDecOfDate[40] = 0.0; }),
        Cached<CAsterisms>("asterisms", asterisms,
            [](CAsterisms& c, double jde) { c.UpdatePositions(jde); },
            [](const CAsterisms& c) { return std::pair(c.m_labelRaOfDate[26], c.m_labelDecOfDate[26]); },
            [](CAsterisms& c) { c.m_labelRaOfDate[26] = c.m_labelDecOfDate[26] = 0.0; }),
    };
    for (const SCachedCatalogue& c : catalogues) {
        c.update(dateA);
        EXPECT_EQ(c.place(), c.fresh(dateA)) << c.name;
        c.spoil();
        c.update(dateA);
        EXPECT_NE(c.place(), c.fresh(dateA)) << c.name << ": the same date reuses what it kept";
        c.update(dateB);
        EXPECT_EQ(c.place(), c.fresh(dateB)) << c.name << ": a new date rebuilds";
        c.update(dateA);
        EXPECT_EQ(c.place(), c.fresh(dateA)) << c.name << ": and so does the first date again";
        EXPECT_NE(c.fresh(dateA), c.fresh(dateB)) << c.name;
    }
}

TEST(CatalogUpdate, PrecessionOfACatalogue)
{
    SJ2000Precession precession;
    EXPECT_EQ(precession.m_cachedJde, kEmptyCacheKey);
    double ra = 0.0;
    double dec = 0.0;
    precession.ToDate(1.0, 0.5, ra, dec);
    EXPECT_NEAR(ra, 1.0, 1e-15) << "the identity before the first date";
    EXPECT_NEAR(dec, 0.5, 1e-15);

    // A place just short of 24h and one just past 0h stay in [0, 2 pi) at any
    // date; precession over a century moves them by some 1.3 degrees.
    for (double jde : {2415020.5, 2488069.5}) {
        precession.SetDate(jde);
        SRotation expected;
        PrecessionMatrix(expected, kJ2000, jde);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(precession.m_rotation.m_matrix[i], expected.m_matrix[i]);
        for (double j2000Ra : {kTwoPi - 1e-7, 1e-7}) {
            precession.ToDate(j2000Ra, 0.1, ra, dec);
            EXPECT_GE(ra, 0.0);
            EXPECT_LT(ra, kTwoPi);
        }
    }
    precession.SetDate(std::nan(""));
    EXPECT_TRUE(std::isnan(precession.m_cachedJde));
    precession.SetDate(kJ2000);
    EXPECT_EQ(precession.m_cachedJde, kJ2000) << "a NaN never matches";
}
