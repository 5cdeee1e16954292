// The chart as the program starts it, on the shipped data: what each piece
// does once the start-up and the render driver have wired it up. Every test
// goes through SStartedChart (the document built from the data folder, File >
// New, the view's initial update) and the render driver; nothing the
// start-up does is done here by hand.

#include "StartedChart.h"

#include "Angles.h"
#include "Constants.h"
#include "CoordConversions.h"
#include "Nutation.h"
#include "Precession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Arcsec(double radians) { return radians * kRadToArcsec; }

constexpr double kDeg = kDegToRad;

// Whether anything but the sky colour was drawn within a pixel of p.
bool InkNear(const QImage& image, QPoint p, QRgb sky)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (image.rect().contains(q) && image.pixel(q) != sky)
                return true;
        }
    return false;
}

} // namespace

// The solar-system and meteor-shower hit lists are sized from the user's
// catalogues at start-up, so a whole-sky chart lists every asteroid and comet
// it shows and the radiants are drawn and can be pointed at.
TEST(ChartWiring, StartUpSizesTheHitListsOfTheUserCatalogues)
{
    SStartedChart c;
    const int asteroids = c.doc.m_asteroidCatalog.Count();
    const int comets = c.doc.m_cometCatalog.Count();
    ASSERT_EQ(asteroids, 7098);
    ASSERT_EQ(comets, 952);
    ASSERT_EQ(c.doc.m_meteorShowerCount, 42);
    EXPECT_EQ(c.view.m_solarHits.size(), static_cast<std::size_t>(36 + asteroids + comets));
    EXPECT_EQ(c.view.m_showerHits.size(), 42u);

    c.SetUniversalTime(2024, 8, 12, 2, 0);
    c.HideEverything();
    c.doc.m_showAsteroids = c.doc.m_showComets = c.doc.m_showMeteorShowers = true;
    c.doc.m_asteroidsMagLimMode = c.doc.m_cometsMagLimMode = 0;
    c.doc.m_meteorShowersShowerSel = 0;
    c.doc.m_viewOrientation = 1;
    c.doc.m_viewFov = c.doc.m_viewFovMax;
    c.view.m_horSpan.centerLon = kPi;
    c.view.m_horSpan.centerLat = kHalfPi;
    c.Render(1000, 1000);
    int listed[2] = {};
    for (int i = 0; i < c.view.m_solarHitCount; ++i)
        ++listed[c.view.m_solarHits[static_cast<std::size_t>(i)].kind == ObjectAsteroid ? 0 : 1];
    // Looking below the horizon, a 200 degree chart shows about two thirds of
    // the sky; far more than the 36 entries of the fixed bodies.
    EXPECT_GT(listed[0], asteroids / 3);
    EXPECT_GT(listed[1], comets / 3);
    ASSERT_GT(c.view.m_showerHitCount, 10);
    const SHitEntry radiant = c.view.m_showerHits[0];
    int type = 0, index = -1;
    ASSERT_TRUE(c.view.HitTestMeteorShowers(type, index, radiant.x + 1, radiant.y));
    EXPECT_EQ(type, ObjectMeteorShower);
    EXPECT_EQ(index, radiant.index);

    // A catalogue read anew with another count: the next render sizes the
    // list for it.
    c.doc.m_asteroidCatalog.Reload(QStringLiteral(ORBELUNE_FIXTURES "/user/Asteroids published.txt"));
    c.Render(1000, 1000);
    EXPECT_EQ(c.view.m_solarHits.size(), static_cast<std::size_t>(36 + c.doc.m_asteroidCatalog.Count() + comets));
}

// The pointer's galactic read-out and the galactic grid agree: a grid
// crossing, placed on the chart as the grid places it, reads back as the
// crossing's longitude and latitude, through the read-out's routine and
// through the engine's conversion of its place precessed to J2000.0.
TEST(ChartWiring, GalacticReadOutAndGridAgreeToAnArcsecond)
{
    SStartedChart c;
    c.SetUniversalTime(2024, 1, 15, 21, 0);
    c.HideEverything();
    c.doc.m_linesGalGrid = true;
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 2.0 / 60.0 * kDeg; // 0.2" per pixel
    c.view.m_centerPending = c.view.m_locked = false;
    SRotation toJ2000;
    PrecessionMatrix(toJ2000, c.doc.m_jde, kJ2000);

    struct Centre { double ra, dec; };
    // Near the galactic centre, near its north pole, and far from both.
    const Centre centres[] = {{266.4, -28.9}, {192.9, 27.1}, {45.0, 60.0}};
    for (const Centre& centre : centres) {
        c.view.m_equSpan.centerLon = centre.ra * kDeg;
        c.view.m_equSpan.centerLat = centre.dec * kDeg;
        const QImage image = c.Render(800, 600);
        const QRgb sky = image.pixel(0, 0);
        const SCoordSpan& span = c.view.m_galSpan;
        CCoordGrid& grid = c.view.m_coordGrids[CoordGalactic];
        int checked = 0;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                const double l = NormalizeAngle(span.firstLon + i * span.lonStep);
                const double b = span.firstLat + j * span.latStep;
                double ra = 0.0, dec = 0.0;
                GalacticToEquatorialOfDate(grid.m_j2000ToDate, l, b, ra, dec);
                QPoint p;
                if (!c.view.ProjectToChart(ra, dec, c.view.m_chartCenterX, c.view.m_chartCenterY, 600, p)
                    || !image.rect().contains(p))
                    continue;
                ++checked;
                EXPECT_TRUE(InkNear(image, p, sky)) << "no grid line at " << p.x() << ", " << p.y();

                double readL = 0.0, readB = 0.0;
                ASSERT_TRUE(c.view.PointToGalactic(readL, readB, p.x(), p.y()));
                EXPECT_LT(Arcsec(AngularDistance(readL, readB, l, b)), 1.0) << centre.ra << " " << i << " " << j;

                double pointRa = 0.0, pointDec = 0.0, ra2000 = 0.0, dec2000 = 0.0, engineL = 0.0, engineB = 0.0;
                ASSERT_TRUE(c.view.PointToEquatorial(pointRa, pointDec, p.x(), p.y()));
                ApplyMatrixToRaDec(toJ2000, ra2000, dec2000, pointRa, pointDec);
                EquatorialToGalactic(engineL, engineB, ra2000, dec2000);
                EXPECT_LT(Arcsec(AngularDistance(engineL, engineB, l, b)), 1.0) << centre.ra << " " << i << " " << j;
            }
        }
        EXPECT_GE(checked, 4) << centre.ra;
    }
}
