// A chart of Orion from a small fixture catalogue at a known instant: the
// stars and deep-sky objects land on the pixels an independent projection
// gives, and the hit tests find them there.

#include "ChartTestSupport.h"

#include "Constants.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "Precession.h"
#include "QtColor.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Hms(int h, int m, double s) { return Deg((h + m / 60.0 + s / 3600.0) * 15.0); }
double Dms(int sign, int d, int m, double s) { return sign * Deg(d + m / 60.0 + s / 3600.0); }

struct SFixtureStar {
    const char* name;
    double ra;
    double dec;
    int v;
};

// The bright stars of Orion, J2000.0, brightest first as the catalogue is sorted.
const SFixtureStar kOrion[] = {
    {"Rigel", Hms(5, 14, 32.272), Dms(-1, 8, 12, 5.90), 130},
    {"Betelgeuse", Hms(5, 55, 10.305), Dms(1, 7, 24, 25.43), 420},
    {"Bellatrix", Hms(5, 25, 7.863), Dms(1, 6, 20, 58.93), 1640},
    {"Alnilam", Hms(5, 36, 12.813), Dms(-1, 1, 12, 6.91), 1690},
    {"Alnitak", Hms(5, 40, 45.527), Dms(-1, 1, 56, 33.26), 1770},
    {"Saiph", Hms(5, 47, 45.389), Dms(-1, 9, 40, 10.58), 2090},
    {"Mintaka", Hms(5, 32, 0.400), Dms(-1, 0, 17, 56.74), 2230},
};
constexpr int kOrionCount = 7;

// 2024 January 15, 21:00 UT: Orion stands high in the south at Greenwich.
constexpr double kJanuaryEvening = 2460325.375;

QColor Pixel(const QImage& image, QPoint p) { return QColor(image.pixel(p)); }

class OrionChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.SetTime(kJanuaryEvening);
        SRotation precession;
        PrecessionMatrix(precession, kJ2000, f.doc.m_jde);
        for (const SFixtureStar& s : kOrion) {
            SStar star;
            star.ra = s.ra;
            star.dec = s.dec;
            star.v = static_cast<std::int16_t>(s.v);
            star.skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(s.ra, s.dec));
            double raOfDate = 0.0;
            double decOfDate = 0.0;
            ApplyMatrixToRaDec(precession, raOfDate, decOfDate, s.ra, s.dec);
            star.raOfDate = static_cast<float>(raOfDate);
            star.decOfDate = static_cast<float>(decOfDate);
            stars.m_stars.push_back(star);
        }
        cells.Build();
        f.doc.m_viewOrientation = 0;
        f.doc.m_viewFov = Deg(40.0);
        f.doc.m_viewMagLimMode = 0;
        f.doc.m_backgroundVary = false;
        f.doc.m_backgroundHorFill = false;
        HideAllLines(f.doc);
        f.doc.m_showStars = true;
        f.doc.m_starsSymbolMode = 0;
        f.doc.m_starsStarColorMode = 0;
        f.doc.m_starsMagLimMode = 1;
        f.doc.m_starsVectors = false;
        f.doc.m_starsLabels = false;
        f.doc.m_showDsos = false;
        // Centred on Alnilam, the middle of the belt.
        f.view.SetEquatorialCenter(stars.m_stars[3].raOfDate, stars.m_stars[3].decOfDate);
    }

    // Where an independent stereographic projection puts a place of date on
    // a w x h chart centred on the chart centre: north up, east to the left.
    QPoint Expected(double ra, double dec, int w, int h, bool flipX = false) const
    {
        const double ra0 = f.view.Geometry().m_equSpan.centerLon;
        const double dec0 = f.view.Geometry().m_equSpan.centerLat;
        const double cosC = std::sin(dec0) * std::sin(dec) + std::cos(dec0) * std::cos(dec) * std::cos(ra - ra0);
        const double k = 2.0 / (1.0 + cosC);
        const double east = k * std::cos(dec) * std::sin(ra - ra0);
        const double north = k * (std::cos(dec0) * std::sin(dec) - std::sin(dec0) * std::cos(dec) * std::cos(ra - ra0));
        const double scale = 0.5 / std::tan(f.doc.m_viewFov / 4.0);
        const int dx = static_cast<int>(0.5 * h * scale * east);
        const int dy = static_cast<int>(0.5 * h * scale * north);
        return QPoint(w / 2 + (flipX ? dx : -dx), h / 2 - dy);
    }

    // The hit entry of a star, or null.
    const SHitEntry* StarEntry(int index) const
    {
        for (int i = 0; i < f.view.Hits().m_starHits.count; ++i) {
            if (f.view.Hits().m_starHits[static_cast<std::size_t>(i)].index == index)
                return &f.view.Hits().m_starHits[static_cast<std::size_t>(i)];
        }
        return nullptr;
    }

    SChartFixture f;
    CStarCatalog& stars = f.doc.m_starCatalog;
    CDsoCatalog& dsos = f.doc.m_dsoCatalog;
    CSkyCellIndex& cells = f.doc.m_skyCells;
};

} // namespace

TEST_F(OrionChart, StarsLandOnTheirPixelsAndAnswerThePointer)
{
    for (bool flipX : {false, true}) {
        f.doc.m_viewFlipX = flipX;
        const QImage image = f.Render(800, 600);
        ASSERT_EQ(f.view.Hits().m_starHits.count, kOrionCount);
        const QColor starColor = ToQColor(f.doc.m_starsStarColor[ColorSchemeScreen]);
        const QColor sky = Pixel(image, QPoint(5, 5));
        ASSERT_NE(starColor, sky);
        for (int i = 0; i < kOrionCount; ++i) {
            const SStar& star = stars.m_stars[static_cast<std::size_t>(i)];
            const QPoint expected = Expected(star.raOfDate, star.decOfDate, 800, 600, flipX);
            const SHitEntry* entry = StarEntry(i);
            ASSERT_NE(entry, nullptr) << kOrion[i].name;
            EXPECT_NEAR(entry->x, expected.x(), 1) << kOrion[i].name << flipX;
            EXPECT_NEAR(entry->y, expected.y(), 1) << kOrion[i].name << flipX;
            EXPECT_EQ(Pixel(image, expected), starColor) << kOrion[i].name;
            // The drawn radius: the size class, 2 more for the pointer.
            const int sizeClass = static_cast<int>(std::trunc(std::trunc(f.doc.m_viewMagLim + 0.0001) - star.v / 1000.0 + 0.5));
            EXPECT_EQ(entry->radius, std::clamp(sizeClass, 0, 11) + 2) << kOrion[i].name;

            const SObjectRef hit = f.view.HitTestStars(expected.x() + 1, expected.y());
            ASSERT_NE(hit.type, ObjectNone) << kOrion[i].name;
            EXPECT_EQ(hit.type, ObjectStar);
            EXPECT_EQ(hit.index, i);
            double ra = 0.0, dec = 0.0;
            ASSERT_TRUE(f.view.GetObjectPosition(ObjectStar, i, ra, dec));
            EXPECT_EQ(ra, star.raOfDate);
        }
        // East is to the left unless the chart is mirrored.
        EXPECT_EQ(StarEntry(1)->x < StarEntry(0)->x, !flipX);
        // Faintest first: Mintaka heads the list, Rigel closes it.
        EXPECT_EQ(f.view.Hits().m_starHits[0].index, 6);
        EXPECT_EQ(f.view.Hits().m_starHits[kOrionCount - 1].index, 0);
        EXPECT_EQ(f.view.HitTestStars(5, 5).type, ObjectNone);
    }
    double ra = 0.0, dec = 0.0;
    EXPECT_FALSE(f.view.GetObjectPosition(ObjectStar, kOrionCount, ra, dec));
    EXPECT_FALSE(f.view.GetObjectPosition(ObjectStar, -1, ra, dec));
}

TEST_F(OrionChart, ImagesAndColourClassesDrawTheStarColour)
{
    f.doc.m_starsSymbolMode = 1;
    f.view.OnInitialUpdate(); // builds the star images
    f.view.SetEquatorialCenter(stars.m_stars[3].raOfDate, stars.m_stars[3].decOfDate);
    f.view.Target().m_centerPending = f.view.Target().m_locked = false;
    f.doc.m_viewOrientation = 0;
    const QImage image = f.Render(800, 600);
    ASSERT_EQ(f.view.Hits().m_starHits.count, kOrionCount);
    const SHitEntry& rigel = f.view.Hits().m_starHits[kOrionCount - 1];
    EXPECT_EQ(Pixel(image, QPoint(rigel.x, rigel.y)), ToQColor(f.doc.m_starsStarColor[ColorSchemeScreen]));

    f.doc.m_starsStarColorMode = 1;
    stars.m_stars[0].colorClass = 10;
    stars.InvalidatePositions(); // a record changed in place, as the catalogue asks
    const QImage spectral = f.Render(800, 600);
    EXPECT_EQ(Pixel(spectral, QPoint(rigel.x, rigel.y)), ToQColor(StarColorClassColor(10)));
}

TEST_F(OrionChart, StarsOutsideTheLimitTheWindowOrTheSkyAreNotListed)
{
    // A limit of 2.09 keeps Saiph (at the limit) and drops Mintaka.
    f.doc.m_viewMagLimMode = 1;
    f.doc.m_viewMagLim = 2.09;
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_starHits.count, kOrionCount - 1);
    EXPECT_EQ(StarEntry(6), nullptr);
    f.doc.m_starsMagLimMode = 0;
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_starHits.count, kOrionCount);

    // Up to half a chart beyond an edge a star is listed, farther out not
    // (with both stars moved into the sky cell of the chart's centre, whose
    // cull would otherwise drop them). On a chart 10 degrees high and 400 x
    // 300 pixels centred 10 degrees east of Betelgeuse, it lies about 300
    // pixels right of the centre, Bellatrix about 530.
    f.doc.m_viewFov = Deg(10.0);
    const double centreRa = stars.m_stars[1].raOfDate + Deg(10.0) / std::cos(stars.m_stars[1].decOfDate);
    const double centreDec = stars.m_stars[1].decOfDate;
    const std::uint16_t cellsOfStars[2] = {stars.m_stars[1].skyCell, stars.m_stars[2].skyCell};
    stars.m_stars[1].skyCell = stars.m_stars[2].skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(centreRa, centreDec));
    stars.InvalidatePositions();
    f.view.SetEquatorialCenter(centreRa, centreDec);
    f.Render(400, 300);
    ASSERT_NE(StarEntry(1), nullptr);
    EXPECT_GT(StarEntry(1)->x, 400);
    EXPECT_EQ(StarEntry(2), nullptr);
    stars.m_stars[1].skyCell = cellsOfStars[0];
    stars.m_stars[2].skyCell = cellsOfStars[1];
    stars.InvalidatePositions();

    // Below the horizon at noon: nothing, unless the chart looks below it.
    f.SetTime(kJanuaryEvening + 0.5);
    f.doc.m_viewFov = Deg(40.0);
    f.view.SetEquatorialCenter(stars.m_stars[3].raOfDate, stars.m_stars[3].decOfDate);
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_starHits.count, 0);
    f.doc.m_viewBelowHorizon = true;
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_starHits.count, kOrionCount);

    // A hidden layer leaves an empty list: nothing answers the pointer.
    f.doc.m_showStars = false;
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_starHits.count, 0);
}

TEST_F(OrionChart, DeepSkyObjectsAreListedByTheirRules)
{
    // M42 (magnitude 4.0, bright nebula), a galaxy at 8.0 and one at 8.1, a
    // dark nebula without magnitude, and an object with an outline whose
    // centre lies in a cell far off the chart.
    auto add = [&](double ra, double dec, int mag, int symbolClass, int outline) {
        CDsoEntry o;
        o.m_ra = ra;
        o.m_dec = dec;
        o.m_raOfDate = ra;
        o.m_decOfDate = dec;
        o.m_magnitude = static_cast<std::int16_t>(mag);
        o.m_symbolClass = static_cast<std::uint8_t>(symbolClass);
        o.m_majorAxis = 850;
        o.m_majorAxisUnit = 'm';
        o.m_minorAxis = 600;
        o.m_minorAxisUnit = 'm';
        o.m_outline = static_cast<std::uint8_t>(outline);
        o.m_skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(ra, dec));
        dsos.m_dsos.push_back(o);
    };
    add(Hms(5, 35, 17.3), Dms(-1, 5, 23, 28.0), 40, kSymbolBrightNebula, 0);
    add(Hms(5, 30, 0.0), Dms(1, 2, 0, 0.0), 80, kSymbolGalaxy, 0);
    add(Hms(5, 31, 0.0), Dms(1, 3, 0, 0.0), 81, kSymbolGalaxy, 0);
    add(Hms(5, 41, 0.0), Dms(-1, 2, 27, 0.0), kNoDsoMagnitude, kSymbolDarkNebula, 0);
    add(Hms(5, 45, 0.0), Dms(1, 4, 0, 0.0), 90, kSymbolOpenCluster, 1);
    f.doc.m_showDsos = true;
    f.doc.m_dsosMagLimMode = 1;
    f.doc.m_viewMagLimMode = 1;
    f.doc.m_viewMagLim = 8.0;

    auto listed = [&](int index) {
        for (int i = 0; i < f.view.Hits().m_dsoHits.count; ++i) {
            if (f.view.Hits().m_dsoHits[static_cast<std::size_t>(i)].index == index)
                return true;
        }
        return false;
    };
    struct Case {
        double darkLimit;
        bool darkListed;
    };
    for (const Case& c : {Case{8.0, true}, Case{8.5, false}}) {
        f.doc.m_dsosDarkNebulaMagLim = c.darkLimit;
        f.Render(800, 600);
        EXPECT_TRUE(listed(0));
        EXPECT_TRUE(listed(1));  // exactly at the limit
        EXPECT_FALSE(listed(2)); // a tenth fainter
        EXPECT_EQ(listed(3), c.darkListed);
        EXPECT_FALSE(listed(4)); // 9.0
    }
    f.doc.m_dsosMagLimMode = 0; // every object, the dark nebula too
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_dsoHits.count, 5);

    // An object with an outline is listed even when its cell is not visible.
    f.doc.m_viewFov = Deg(2.0);
    f.Render(800, 600);
    EXPECT_FALSE(cells.IsVisible(dsos.m_dsos[4].m_skyCell));
    EXPECT_TRUE(listed(4));
    EXPECT_FALSE(listed(1));

    // The pointer finds M42 within its smaller radius + 2.
    f.doc.m_viewFov = Deg(40.0);
    f.Render(800, 600);
    const QPoint m42 = Expected(dsos.m_dsos[0].m_raOfDate, dsos.m_dsos[0].m_decOfDate, 800, 600);
    const SObjectRef hit = f.view.HitTestDeepSky(m42.x(), m42.y() + 3);
    ASSERT_NE(hit.type, ObjectNone);
    EXPECT_EQ(hit.type, ObjectDeepSky);
    EXPECT_EQ(hit.index, 0);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(f.view.GetObjectPosition(ObjectDeepSky, 0, ra, dec));
    EXPECT_EQ(dec, dsos.m_dsos[0].m_decOfDate);
    EXPECT_FALSE(f.view.GetObjectPosition(ObjectDeepSky, 5, ra, dec));
}

TEST_F(OrionChart, CentringOnADeepSkyObjectPrecessesItFirst)
{
    CDsoEntry m42;
    m42.m_ra = Hms(5, 35, 17.3);
    m42.m_dec = Dms(-1, 5, 23, 28.0);
    dsos.m_dsos.push_back(m42); // no place of date yet
    f.view.Target().m_target = {ObjectDeepSky, 0};
    f.view.Target().m_centerPending = true;
    f.Render(400, 300);
    double ra = 0.0, dec = 0.0;
    SRotation precession;
    PrecessionMatrix(precession, kJ2000, f.doc.m_jde);
    ApplyMatrixToRaDec(precession, ra, dec, m42.m_ra, m42.m_dec);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, ra, 1e-12);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLat, dec, 1e-12);
    EXPECT_FALSE(f.view.Target().m_centerPending);
}

TEST_F(OrionChart, ACompanionOnABrighterRecordIsDrawnOnce)
{
    // Alnitak's companion, 2.4" off and kept as a record of its own: the chart
    // shows Alnitak once and its pointer finds Alnitak.
    const SStar alnitak = stars.m_stars[4];
    SStar companion = alnitak;
    companion.dec += 2.4 * kArcsecToRad;
    companion.decOfDate += 2.4 * kArcsecToRad;
    companion.v = 3700;
    stars.m_stars.push_back(companion);
    stars.InvalidatePositions();
    f.Render(800, 600);
    EXPECT_EQ(f.view.Hits().m_starHits.count, kOrionCount);
    EXPECT_EQ(StarEntry(kOrionCount), nullptr);
    ASSERT_NE(StarEntry(4), nullptr);
    const SObjectRef hit = f.view.HitTestStars(StarEntry(4)->x, StarEntry(4)->y);
    ASSERT_NE(hit.type, ObjectNone);
    EXPECT_EQ(hit.index, 4);

    // Close enough in that the two discs part, the companion is a star of
    // its own again.
    f.doc.m_viewFov = Deg(1.0 / 60.0);
    f.view.SetEquatorialCenter(alnitak.raOfDate, alnitak.decOfDate);
    f.Render(800, 600);
    ASSERT_NE(StarEntry(kOrionCount), nullptr);
    ASSERT_NE(StarEntry(4), nullptr);
    EXPECT_GT(StarEntry(4)->y - StarEntry(kOrionCount)->y, 20);
}
