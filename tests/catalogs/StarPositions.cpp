#include "StarCatalog.h"

#include "Constants.h"
#include "Location.h"
#include "Rotation.h"
#include "SkyCellIndex.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

double SunLongitude(double jde)
{
    SSun sun;
    SunApparentPosition(sun, jde, jde, CLocation());
    return sun.m_apparentLongitude;
}

SStar Star(double raDegrees, double decDegrees, double pmRaSeconds = 0.0, double pmDecArcsec = 0.0)
{
    SStar star;
    star.ra = raDegrees * kDegToRad;
    star.dec = decDegrees * kDegToRad;
    star.pmRa = static_cast<float>(pmRaSeconds);
    star.pmDec = static_cast<float>(pmDecArcsec);
    return star;
}

// The separation of two places in arcseconds, small angles.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    double dRa = std::remainder(ra1 - ra2, kTwoPi);
    return std::hypot(dRa * std::cos(dec2), dec1 - dec2) * kRadToArcsec;
}

} // namespace

TEST(StarPositions, ApparentPlacesMatchAnIndependentEphemeris)
{
    // Catalogue places (J2000.0 equinox, epoch J1991.25) and motions, and the
    // geocentric apparent places of the Swiss Ephemeris (swetest 2.10, fixed
    // stars, IAU 2006 precession, full nutation) at three dates. Stars of small
    // parallax, which the catalogue's update leaves out; Polaris tests the
    // corrections near the pole, Arcturus a large proper motion. The residuals
    // are 0.2" at most, 0.38" for Arcturus in 1900 (its parallax, space motion
    // and the older precession together), while a missing correction or a
    // motion from the wrong epoch or with cos(dec) is off by 5" or more.
    const struct {
        const char* name;
        double ra, dec;        // degrees
        double pmRa, pmDec;    // seconds of time and arcseconds a year
        double jde;
        double appRa, appDec;  // degrees
    } cases[] = {
        {"Canopus", 95.9878779, -52.6957179, 0.0021912, 0.023256, 2415020.5, 95.4442906, -52.6422779},
        {"Canopus", 95.9878779, -52.6957179, 0.0021912, 0.023256, 2488069.5, 96.5530127, -52.7539695},
        {"Rigel", 78.6344639, -8.2016396, 0.0000876, 0.000504, 2462088.69, 78.9903737, -8.1676732},
        {"Deneb", 310.3579728, 45.2803343, 0.0001896, 0.001836, 2415020.5, 309.5019469, 44.926349},
        {"Deneb", 310.3579728, 45.2803343, 0.0001896, 0.001836, 2488069.5, 311.2032352, 45.6442728},
        {"Polaris", 37.9461399, 89.2641378, 0.2308992, -0.011844, 2415020.5, 20.75329, 88.7810912},
        {"Polaris", 37.9461399, 89.2641378, 0.2308992, -0.011844, 2462088.69, 48.1887591, 89.3846242},
        {"Polaris", 37.9461399, 89.2641378, 0.2308992, -0.011844, 2488069.5, 89.1391056, 89.5428988},
        {"Arcturus", 213.9181151, 19.187272, -0.0771816, -1.999998, 2415020.5, 212.7764231, 19.699573},
        {"Arcturus", 213.9181151, 19.187272, -0.0771816, -1.999998, 2488069.5, 215.0556967, 18.6642493},
        {"Achernar", 24.428132, -57.2366598, 0.0107184, -0.038214, 2462088.69, 24.7088657, -57.0906647},
        {"theta Per", 41.0487, 49.2286664, 0.0341652, -0.090018, 2462088.69, 41.5599292, 49.3520449},
    };
    for (const auto& c : cases) {
        CStarCatalog catalog;
        catalog.m_stars = {Star(c.ra, c.dec, c.pmRa, c.pmDec)};
        catalog.UpdateStarPosition(0, c.jde, SunLongitude(c.jde));
        const SStar& star = catalog.m_stars[0];
        EXPECT_LT(SeparationArcsec(star.raOfDate, star.decOfDate, c.appRa * kDegToRad, c.appDec * kDegToRad), 0.4)
            << c.name << " at " << c.jde;
    }
}

TEST(StarPositions, ThetaPerseiOfTheWorkedExample)
{
    // Meeus, Astronomical Algorithms (2nd ed.), example 23.a: J2000.0 place
    // 2h44m11.986s +49d13'42.48" at epoch J2000.0, motions +0.03425 s and
    // -0.0895" a year; apparent place at JDE 2462088.69, 2h46m14.390s
    // +49d21'07.45". The catalogue's motions run from J1991.25, so the place
    // is moved back to that epoch first.
    const double yearsBack = (kJ2000 - 2448348.0) / 365.25;
    const double ra = (2 + 44 / 60.0 + (11.986 - 0.03425 * yearsBack) / 3600) * 15;
    const double dec = 49 + 13 / 60.0 + (42.48 + 0.0895 * yearsBack) / 3600;
    CStarCatalog catalog;
    catalog.m_stars = {Star(ra, dec, 0.03425, -0.0895)};
    const double jde = 2462088.69;
    catalog.UpdateStarPosition(0, jde, SunLongitude(jde));
    const SStar& star = catalog.m_stars[0];
    EXPECT_NEAR(star.raOfDate * kRadToTimeSeconds, (2 * 60 + 46) * 60 + 14.390, 0.01);
    EXPECT_NEAR(star.decOfDate * kRadToArcsec, (49 * 60 + 21) * 60 + 7.45, 0.1);
}

namespace {

// Unset places of date, so that an update that reaches a star shows.
constexpr double kUntouched = -7.0;

// Stars sorted by V as the catalogue is, the faint last one far from the
// others; names and letters on some. The last star is brighter than the one
// before it: only a walk that stops, rather than skips, leaves it alone.
CStarCatalog FilterCatalogue()
{
    CStarCatalog catalog;
    const struct {
        int v;
        double ra, dec;
        bool designated;
    } stars[] = {
        {-1460, 100.0, -16.0, true}, {1001, 100.5, -16.5, false}, {6000, 101.0, -15.0, false},
        {6001, 99.0, -17.0, true},   {6500, 101.5, -16.0, true},  {6501, 280.0, 40.0, true},
        {3000, 280.5, 40.5, false},
    };
    for (const auto& s : stars) {
        SStar star = Star(s.ra, s.dec);
        star.v = static_cast<std::int16_t>(s.v);
        star.flamsteed = s.designated ? 9 : 0;
        star.raOfDate = star.decOfDate = kUntouched;
        catalog.m_stars.push_back(star);
    }
    catalog.AssignSkyCells();
    return catalog;
}

std::string UpdatedStars(const CStarCatalog& catalog)
{
    std::string updated;
    for (const SStar& star : catalog.m_stars)
        updated += star.raOfDate == kUntouched ? '-' : 'x';
    return updated;
}

} // namespace

TEST(StarPositions, FiltersOfTheCatalogueUpdate)
{
    const double jde = 2460676.5;
    CSkyCellIndex cells;
    cells.Build();
    // A chart of 8 degrees round the first stars; the sixth and seventh lie
    // on the other side of the sky.
    cells.UpdateVisibleCells(jde, 100.5 * kDegToRad, -16.0 * kDegToRad, 8.0 * kDegToRad);

    const struct {
        bool magnitudeLimit;
        double limit;
        bool cull;
        bool designatedOnly;
        const char* updated;
    } cases[] = {
        {true, 6.0, false, false, "xxx----"},   // 6.000 is in, the first 6.001 stops the walk
        {true, 6.5, false, false, "xxxxx--"},
        {true, 1.001, false, false, "xx-----"}, // a limit whose thousandths are not exact in binary
        {false, 6.0, false, false, "xxxxxxx"},
        {false, 0.0, true, false, "xxxxx--"},   // the sky cells alone
        {true, 6.5, true, true, "x--xx--"},
        {false, 0.0, false, true, "x--xxx-"},
        {true, std::nan(""), false, false, "-------"},
    };
    for (const auto& c : cases) {
        CStarCatalog catalog = FilterCatalogue();
        catalog.UpdatePositions(c.magnitudeLimit, c.cull, cells, c.designatedOnly, jde, c.limit, 4.9);
        EXPECT_EQ(UpdatedStars(catalog), c.updated)
            << c.magnitudeLimit << " " << c.limit << " " << c.cull << " " << c.designatedOnly;
    }
}

TEST(StarPositions, OneStarAsTheWholeCatalogueHasIt)
{
    const double jde = 2451000.5;
    const double sun = 1.2;
    CStarCatalog whole = FilterCatalogue();
    CSkyCellIndex cells;
    whole.UpdatePositions(false, false, cells, false, jde, 0.0, sun);

    CStarCatalog one = FilterCatalogue();
    for (int index : {-1, one.Count(), 1000}) {
        one.UpdateStarPosition(index, jde, sun);
        EXPECT_EQ(UpdatedStars(one), "-------") << index;
    }
    one.UpdateStarPosition(3, jde, sun);
    EXPECT_EQ(UpdatedStars(one), "---x---");
    EXPECT_EQ(one.m_stars[3].raOfDate, whole.m_stars[3].raOfDate);
    EXPECT_EQ(one.m_stars[3].decOfDate, whole.m_stars[3].decOfDate);

    // At the epoch of the motions a moving star stands where a still one does.
    CStarCatalog pair;
    pair.m_stars = {Star(10.0, 20.0, 0.5, -3.0), Star(10.0, 20.0)};
    pair.UpdatePositions(false, false, cells, false, 2448348.0, 0.0, sun);
    EXPECT_EQ(pair.m_stars[0].raOfDate, pair.m_stars[1].raOfDate);
    EXPECT_EQ(pair.m_stars[0].decOfDate, pair.m_stars[1].decOfDate);
    pair.UpdatePositions(false, false, cells, false, 2448348.0 + 365.25, 0.0, sun);
    EXPECT_NEAR((pair.m_stars[0].raOfDate - pair.m_stars[1].raOfDate) * kRadToTimeSeconds, 0.5, 0.01);
    EXPECT_NEAR((pair.m_stars[0].decOfDate - pair.m_stars[1].decOfDate) * kRadToArcsec, -3.0, 0.01);
}

namespace {

// One update of a sequence: the chart's (the sky cells of a chart round the
// first stars, down to a limit or not), one over every star, one of the
// designated stars alone, or one star alone.
struct SUpdateStep {
    enum Kind { Chart, Everything, Designated, OneStar } kind;
    double jde;
    bool magnitudeLimit = false;
    double limit = 0.0;
    int star = 0;
};

} // namespace

// The update passes over the stars whose places it already brought to the
// date; after any sequence of updates, every star the last one covers holds
// exactly the place (and the unit vector of it) that a catalogue brought to
// that date for the first time holds.
TEST(StarPositions, KeptPlacesAreThoseOfAFirstUpdate)
{
    const double a = 2460676.5;
    const double b = a + 0.25;
    CSkyCellIndex chart;
    chart.Build();
    chart.MarkVisibleCells(100.5 * kDegToRad, -16.0 * kDegToRad, 8.0 * kDegToRad);
    CSkyCellIndex none;
    using S = SUpdateStep;
    const struct {
        const char* name;
        std::vector<SUpdateStep> steps;
        const char* covered; // the stars of the last step
    } cases[] = {
        {"a limit, then none", {{S::Chart, a, true, 6.0}, {S::Chart, a}}, "xxxxx--"},
        {"to another date and back", {{S::Chart, a}, {S::Chart, b}, {S::Chart, a}}, "xxxxx--"},
        {"one star to another date", {{S::Chart, a}, {S::OneStar, b, false, 0.0, 3}, {S::Chart, a}}, "xxxxx--"},
        {"designated stars at another date", {{S::Chart, a}, {S::Designated, b}, {S::Chart, a}}, "xxxxx--"},
        {"the chart's cells, then every star", {{S::Chart, a}, {S::Everything, a}}, "xxxxxxx"},
        {"every star, then the chart's", {{S::Everything, b}, {S::Chart, b, true, 6.5}}, "xxxxx--"},
        {"designated stars, then the chart's", {{S::Designated, a}, {S::Chart, a}}, "xxxxx--"},
    };
    for (const auto& c : cases) {
        CStarCatalog catalog = FilterCatalogue();
        for (const SUpdateStep& step : c.steps) {
            const double sun = SunLongitude(step.jde);
            switch (step.kind) {
            case S::Chart:
                catalog.UpdatePositions(step.magnitudeLimit, true, chart, false, step.jde, step.limit, sun);
                break;
            case S::Everything:
                catalog.UpdatePositions(false, false, none, false, step.jde, 0.0, sun);
                break;
            case S::Designated:
                catalog.UpdatePositions(false, false, none, true, step.jde, 0.0, sun);
                break;
            case S::OneStar:
                catalog.UpdateStarPosition(step.star, step.jde, sun);
                break;
            }
        }
        const double jde = c.steps.back().jde;
        CStarCatalog first = FilterCatalogue();
        first.UpdatePositions(false, false, none, false, jde, 0.0, SunLongitude(jde));
        for (int i = 0; i < catalog.Count(); ++i) {
            if (c.covered[i] != 'x')
                continue;
            const SStar& star = catalog.m_stars[static_cast<std::size_t>(i)];
            EXPECT_EQ(star.raOfDate, first.m_stars[static_cast<std::size_t>(i)].raOfDate) << c.name << " " << i;
            EXPECT_EQ(star.decOfDate, first.m_stars[static_cast<std::size_t>(i)].decOfDate) << c.name << " " << i;
            ASSERT_TRUE(star.hasUnitOfDate) << c.name << " " << i;
            const float* unit = catalog.UnitOfDate(i);
            const double ra = star.raOfDate;
            const double dec = star.decOfDate;
            EXPECT_NEAR(unit[0], std::cos(dec) * std::cos(ra), 1e-7) << c.name << " " << i;
            EXPECT_NEAR(unit[1], std::cos(dec) * std::sin(ra), 1e-7) << c.name << " " << i;
            EXPECT_NEAR(unit[2], std::sin(dec), 1e-7) << c.name << " " << i;
        }
    }

    // A record changed in place is computed again once the catalogue is told.
    CStarCatalog catalog = FilterCatalogue();
    catalog.UpdatePositions(false, true, chart, false, a, 0.0, SunLongitude(a));
    catalog.m_stars[1].ra += 0.001;
    catalog.InvalidatePositions();
    catalog.UpdatePositions(false, true, chart, false, a, 0.0, SunLongitude(a));
    CStarCatalog moved = FilterCatalogue();
    moved.m_stars[1].ra += 0.001;
    moved.UpdateStarPosition(1, a, SunLongitude(a));
    EXPECT_EQ(catalog.m_stars[1].raOfDate, moved.m_stars[1].raOfDate);
}

// The ends of the chart's proper-motion vectors, kept star by star for one
// date and number of years: each equals what a catalogue that never kept one
// computes, through dates and numbers of years taken back and forth, a
// catalogue that grows and a record changed in place.
TEST(StarPositions, KeptProperMotionEndsAreThoseOfAFirstCall)
{
    const double a = 2460676.5;
    const double b = 2488069.5;
    const auto matrix = [](double jde) {
        SRotation precession;
        PrecessionMatrix(precession, kJ2000, jde);
        return precession;
    };
    const std::vector<SStar> stars = {Star(269.45, 4.69, -0.0531, 10.33), Star(101.29, -16.72, -0.0386, -1.21),
                                      Star(10.0, 89.5, 0.5, 3.0)};
    const auto fresh = [&](const std::vector<SStar>& records, int star, double jde, double years) {
        CStarCatalog first;
        first.m_stars = records;
        const double* end = first.ProperMotionEndOfDate(star, jde, years, matrix(jde));
        return std::array<double, 3>{end[0], end[1], end[2]};
    };
    CStarCatalog catalog;
    catalog.m_stars = stars;
    const struct {
        double jde;
        double years;
    } calls[] = {{a, 10000.0}, {a, 10000.0}, {b, 10000.0}, {a, 10000.0}, {a, 20000.0}, {a, 10000.0}};
    for (const auto& call : calls) {
        for (int star = 0; star < catalog.Count(); ++star) {
            const double* end = catalog.ProperMotionEndOfDate(star, call.jde, call.years, matrix(call.jde));
            EXPECT_EQ((std::array<double, 3>{end[0], end[1], end[2]}), fresh(stars, star, call.jde, call.years))
                << star << " at " << call.jde << " after " << call.years;
        }
    }
    // Barnard's star moves some 29 degrees in 10,000 years; no motion leaves
    // the place of J2000.0 turned to the date.
    const double* end = catalog.ProperMotionEndOfDate(0, kJ2000, 10000.0, matrix(kJ2000));
    EXPECT_NEAR(std::acos(std::clamp(end[0] * std::cos(stars[0].dec) * std::cos(stars[0].ra)
                                         + end[1] * std::cos(stars[0].dec) * std::sin(stars[0].ra)
                                         + end[2] * std::sin(stars[0].dec), -1.0, 1.0)) / kDegToRad,
                29.0, 0.5);
    double still[3];
    DirectionToVector(stars[1].ra, stars[1].dec, still);
    double turned[3];
    MultiplyMatrixVector(matrix(b).m_matrix, still, turned);
    end = catalog.ProperMotionEndOfDate(1, b, 0.0, matrix(b));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(end[k], turned[k], 1e-15);

    // More stars (a new array), and a record changed in place once told.
    std::vector<SStar> more = stars;
    more.push_back(Star(200.0, -30.0, 0.01, 0.2));
    catalog.m_stars = more;
    EXPECT_EQ(catalog.ProperMotionEndOfDate(3, a, 10000.0, matrix(a))[2], fresh(more, 3, a, 10000.0)[2]);
    EXPECT_EQ(catalog.ProperMotionEndOfDate(4, a, 10000.0, matrix(a)), nullptr);
    catalog.m_stars[1].pmDec += 1.0f;
    more[1].pmDec += 1.0f;
    catalog.InvalidatePositions();
    EXPECT_EQ(catalog.ProperMotionEndOfDate(1, a, 10000.0, matrix(a))[2], fresh(more, 1, a, 10000.0)[2]);
}
