// The chart as the program starts it, on the shipped data: what each piece
// does once the start-up and the render driver have wired it up. Every test
// goes through SStartedChart (the document built from the data folder, File >
// New, the view's initial update) and the render driver; nothing the
// start-up does is done here by hand.

#include "StartedChart.h"

#include "Angles.h"
#include "Constants.h"
#include "DeltaT.h"
#include "InterpolateColor.h"
#include "CoordinateConversions.h"
#include "Precession.h"
#include "QtColor.h"
#include "RegistryKey.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

double Arcsec(double radians) { return radians * kRadToArcsec; }

constexpr double kDeg = kDegToRad;

// A settings file of the test's own while it lives, empty at first; the run's
// file again afterwards.
class CPrivateSettingsFile {
public:
    CPrivateSettingsFile() : m_previous(SettingsFile())
    {
        SetSettingsFile(m_folder.filePath(QStringLiteral("settings.ini")));
    }
    ~CPrivateSettingsFile() { SetSettingsFile(m_previous); }
    CPrivateSettingsFile(const CPrivateSettingsFile&) = delete;
    CPrivateSettingsFile& operator=(const CPrivateSettingsFile&) = delete;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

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

// The ink of the image at a point between pixel centres (bilinear), 0 on
// the sky.
double InkAt(const QImage& image, double x, double y, QRgb sky)
{
    const double fx = x - 0.5, fy = y - 0.5;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    double ink = 0.0;
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) {
            const QPoint q(x0 + i, y0 + j);
            if (!image.rect().contains(q) || image.pixel(q) == sky)
                continue;
            const QColor c(image.pixel(q));
            const double w = (i ? fx - x0 : 1.0 - (fx - x0)) * (j ? fy - y0 : 1.0 - (fy - y0));
            ink += w * (c.red() + c.green() + c.blue());
        }
    return ink;
}

// The direction (radians, atan2 of the screen's y down and x right) in which
// a comet's tail figure of head radius 2 leaves p: the turn of the figure
// (three lines symmetric about the middle one) that covers the most ink,
// tried in steps of half a degree.
double TailDirection(const QImage& image, QPoint p, QRgb sky)
{
    // The figure unturned, its middle line at -45 degrees (up and right).
    const double lines[3][4] = {{0, -2, 5, -13}, {2, -2, 11, -11}, {2, 0, 13, -5}};
    double best = -1.0, bestDirection = 0.0;
    for (int step = -360; step < 360; ++step) {
        const double direction = step * 0.5 * kDeg;
        const double turn = direction + 0.25 * kPi;
        const double c = std::cos(turn), s = std::sin(turn);
        double score = 0.0;
        for (const auto& l : lines)
            for (int k = 0; k <= 20; ++k) {
                const double u = l[0] + (l[2] - l[0]) * k / 20.0, v = l[1] + (l[3] - l[1]) * k / 20.0;
                score += InkAt(image, p.x() + u * c - v * s, p.y() + u * s + v * c, sky);
            }
        if (score > best) {
            best = score;
            bestDirection = direction;
        }
    }
    return bestDirection;
}

// The altitude of a place of date at the document's place and time, by the
// spherical triangle (no refraction).
double AltitudeOf(const COrbeluneDoc& doc, double ra, double dec)
{
    const double phi = doc.m_location.m_latitude;
    const double hourAngle = doc.m_siderealTime - ra;
    return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle));
}

// Whether each channel of c lies between those of a and b.
bool Between(COLORREF c, COLORREF a, COLORREF b)
{
    for (int shift : {0, 8, 16}) {
        const int v = (c >> shift) & 0xFF, x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        if (v < std::min(x, y) || v > std::max(x, y))
            return false;
    }
    return true;
}

} // namespace

// The solar-system and meteor-shower hit lists are sized from the user's
// catalogues of the shown layers, so a whole-sky chart lists every asteroid
// and comet it shows and the radiants are drawn and can be pointed at; the
// catalogues of hidden layers are not even read for the first chart.
TEST(ChartWiring, StartUpSizesTheHitListsOfTheUserCatalogues)
{
    SStartedChart c;
    ASSERT_FALSE(c.doc.m_showAsteroids || c.doc.m_showComets);
    c.Render(300, 200);
    EXPECT_TRUE(c.doc.m_asteroidCatalog.IsReadPending());
    EXPECT_TRUE(c.doc.m_cometCatalog.IsReadPending());
    EXPECT_EQ(c.view.Hits().m_solarHits.entries.size(), 36u);
    const int asteroids = c.doc.m_asteroidCatalog.Count();
    const int comets = c.doc.m_cometCatalog.Count();
    // Many more than the constructor's 36 entries, so a list that kept its
    // first size could not hold a third of them.
    ASSERT_GT(asteroids, 3 * 36 * 2);
    ASSERT_GT(comets, 3 * 36 * 2);
    ASSERT_EQ(c.doc.m_meteorShowerCount, 42);
    EXPECT_EQ(c.view.Hits().m_showerHits.entries.size(), 42u);

    c.SetUniversalTime(2024, 8, 12, 2, 0);
    c.HideEverything();
    c.doc.m_showAsteroids = c.doc.m_showComets = c.doc.m_showMeteorShowers = true;
    c.doc.m_asteroidsMagLimMode = c.doc.m_cometsMagLimMode = 0;
    c.doc.m_meteorShowersShowerSel = 0;
    c.doc.m_viewOrientation = 1;
    c.doc.m_viewFov = c.doc.m_viewFovMax;
    c.view.SetHorizontalCenter(kPi, kHalfPi);
    c.Render(1000, 1000);
    EXPECT_EQ(c.view.Hits().m_solarHits.entries.size(), static_cast<std::size_t>(36 + asteroids + comets));
    int listed[2] = {};
    for (int i = 0; i < c.view.Hits().m_solarHits.count; ++i)
        ++listed[c.view.Hits().m_solarHits[static_cast<std::size_t>(i)].kind == ObjectAsteroid ? 0 : 1];
    // Looking below the horizon, a 200 degree chart shows about two thirds of
    // the sky; far more than the 36 entries of the fixed bodies.
    EXPECT_GT(listed[0], asteroids / 3);
    EXPECT_GT(listed[1], comets / 3);
    ASSERT_GT(c.view.Hits().m_showerHits.count, 10);
    const SHitEntry radiant = c.view.Hits().m_showerHits[0];
    const SObjectRef hit = c.view.HitTestMeteorShowers(radiant.x + 1, radiant.y);
    ASSERT_NE(hit.type, ObjectNone);
    EXPECT_EQ(hit.type, ObjectMeteorShower);
    EXPECT_EQ(hit.index, radiant.index);

    // A catalogue read anew with another count: the next render sizes the
    // list for it.
    c.doc.m_asteroidCatalog.Reload(QStringLiteral(ORBELUNE_FIXTURES "/user/Asteroids published.txt"));
    c.Render(1000, 1000);
    EXPECT_EQ(c.view.Hits().m_solarHits.entries.size(), static_cast<std::size_t>(36 + c.doc.m_asteroidCatalog.Count() + comets));
}

// The star and deep-sky hit lists are made once, at the first initial update,
// with room for every record; a New keeps them as they are.
TEST(ChartWiring, CatalogueHitListsAreMadeOnce)
{
    SStartedChart c;
    ASSERT_GT(c.doc.m_starCatalog.Count(), 500000);
    EXPECT_EQ(c.view.Hits().m_starHits.entries.size(), static_cast<std::size_t>(c.doc.m_starCatalog.Count()));
    EXPECT_EQ(c.view.Hits().m_dsoHits.entries.size(), static_cast<std::size_t>(c.doc.m_dsoCatalog.Count()));
    const SHitEntry* stars = c.view.Hits().m_starHits.entries.data();
    const SDsoHitEntry* dsos = c.view.Hits().m_dsoHits.entries.data();
    c.Render(300, 200);
    c.doc.OnNewDocument();
    c.view.OnInitialUpdate();
    EXPECT_EQ(c.view.Hits().m_starHits.entries.data(), stars);
    EXPECT_EQ(c.view.Hits().m_dsoHits.entries.data(), dsos);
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
    c.view.Target().m_centerPending = c.view.Target().m_locked = false;
    SRotation toJ2000;
    PrecessionMatrix(toJ2000, c.doc.m_jde, kJ2000);

    struct Centre { double ra, dec; };
    // Near the galactic centre, near its north pole, and far from both.
    const Centre centres[] = {{266.4, -28.9}, {192.9, 27.1}, {45.0, 60.0}};
    for (const Centre& centre : centres) {
        c.view.SetEquatorialCenter(centre.ra * kDeg, centre.dec * kDeg);
        const QImage image = c.Render(800, 600);
        const QRgb sky = image.pixel(0, 0);
        const SCoordSpan& span = c.view.Geometry().m_galSpan;
        int checked = 0;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                const double l = NormalizeAngle(span.firstLon + i * span.lonStep);
                const double b = span.firstLat + j * span.latStep;
                double ra = 0.0, dec = 0.0;
                GalacticToEquatorialOfDate(ra, dec, c.view.Projector().J2000ToDate(), l, b);
                QPoint p;
                if (!c.view.Projector().ToChart(ra, dec, p)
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

// With "Vary" on (the default) the sky follows the Sun and the Moon, brought
// to the chart's time by the render even while the planets are hidden: day,
// twilight, night, a night lit by the full Moon, and a total solar eclipse.
TEST(ChartWiring, TheSkyColourVariesWithTheSunAndTheMoon)
{
    SStartedChart c;
    ASSERT_TRUE(c.doc.m_backgroundVary); // the built-in setting
    c.HideEverything();
    c.doc.m_backgroundVary = true;
    c.doc.m_viewAtmRef = false;
    const COLORREF night = c.doc.m_backgroundNightColor[ColorSchemeScreen];
    const COLORREF day = c.doc.m_backgroundDayColor[ColorSchemeScreen];
    ASSERT_NE(night, day);
    auto skyAt = [&c](int year, int month, int day, int hour, int minute) {
        c.SetUniversalTime(year, month, day, hour, minute);
        const QImage image = c.Render(200, 150);
        EXPECT_EQ(image.pixel(100, 75), ToQColor(c.view.SkyColor()).rgb());
        return c.view.SkyColor();
    };
    const double deg = kDeg;
    c.doc.m_location.Set("Greenwich", 0.0, 51.4769 * deg, 0.0, 0.0, 0);

    // Noon at midsummer: the Sun 62 degrees up.
    EXPECT_EQ(skyAt(2024, 6, 21, 12, 0), day);
    EXPECT_GT(AltitudeOf(c.doc, c.doc.m_sun.m_topocentricRa, c.doc.m_sun.m_topocentricDec), 60.0 * deg);

    // Midnight at a new moon: the Sun and the Moon far below the horizon.
    EXPECT_EQ(skyAt(2024, 12, 1, 0, 0), night);
    EXPECT_LT(AltitudeOf(c.doc, c.doc.m_moon.m_topocentricRa, c.doc.m_moon.m_topocentricDec), 0.0);

    // Midnight after the full moon of 2024 December 15: the Moon high, nearly
    // fully lit, brightens the sky towards a quarter of the day colour.
    const COLORREF moonlit = skyAt(2024, 12, 16, 0, 0);
    EXPECT_GT(AltitudeOf(c.doc, c.doc.m_moon.m_topocentricRa, c.doc.m_moon.m_topocentricDec), 50.0 * deg);
    EXPECT_GT(c.doc.m_moon.m_illumination, 95.0);
    const COLORREF quarter = InterpolateColor(night, day, 0.25, 1.0);
    EXPECT_EQ(moonlit, InterpolateColor(night, quarter, c.doc.m_moon.m_illumination, 100.0));
    EXPECT_NE(moonlit, night);

    // An hour after sunset at the equinox: the Sun about 9 degrees down, the
    // sky between day and night.
    const COLORREF dusk = skyAt(2024, 3, 20, 19, 10);
    const double sunAltitude = AltitudeOf(c.doc, c.doc.m_sun.m_topocentricRa, c.doc.m_sun.m_topocentricDec);
    EXPECT_LT(sunAltitude, -5.0 * deg);
    EXPECT_GT(sunAltitude, -13.0 * deg);
    EXPECT_NE(dusk, day);
    EXPECT_NE(dusk, night);
    EXPECT_TRUE(Between(dusk, day, night));

    // Totality at Dallas, 2024 April 8, 18:42 UT: the Moon on the Sun, the sky
    // halfway between day and night.
    c.doc.m_location.Set("Dallas", -96.797 * deg, 32.777 * deg, -6.0, 0.0, 0);
    const COLORREF eclipse = skyAt(2024, 4, 8, 18, 42);
    const double apart = AngularDistance(c.doc.m_sun.m_topocentricRa, c.doc.m_sun.m_topocentricDec,
                                         c.doc.m_moon.m_topocentricRa, c.doc.m_moon.m_topocentricDec);
    EXPECT_LT(Arcsec(apart), 60.0);
    const COLORREF half = InterpolateColor(day, night, 0.5, 1.0);
    EXPECT_TRUE(Between(eclipse, day, half));
    for (int shift : {0, 8, 16})
        EXPECT_NEAR((eclipse >> shift) & 0xFF, (half >> shift) & 0xFF, 13) << shift;
    // Three hours later the Moon has moved off: plain day.
    EXPECT_EQ(skyAt(2024, 4, 8, 21, 42), day);
}

// The path hit test answers only where the last render drew a position: not
// at (0, 0) for positions never drawn, not at the old points of positions
// that a later render no longer draws.
TEST(ChartWiring, PathsAreHitOnlyWhereTheyAreDrawn)
{
    SStartedChart c;
    c.doc.m_location.Set("Greenwich", 0.0, 51.4769 * kDeg, 0.0, 0.0, 0);
    c.SetUniversalTime(2024, 12, 1, 0, 0);
    c.HideEverything();
    c.doc.m_viewBelowHorizon = false;
    c.doc.m_viewOrientation = 1;
    c.doc.m_viewFov = c.doc.m_viewFovMax;
    c.view.SetHorizontalCenter(kPi, kHalfPi);
    c.view.Target().m_centerPending = c.view.Target().m_locked = false;

    // The Sun at midnight on ten December nights, as seen from the place:
    // always far below the horizon, so never drawn.
    c.doc.AddPath({PathObjectSolarSystem, 0, 10, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, PathCoordsHorizontal});
    ASSERT_EQ(c.doc.m_paths.size(), 1u);
    for (int i = 0; i < 10; ++i)
        ASSERT_LT(c.doc.m_paths[0]->posCoord2[i], -0.5);
    c.Render(600, 600);
    for (QPoint p : {QPoint(0, 0), QPoint(2, 2), QPoint(5, 0)})
        EXPECT_EQ(c.view.HitTestPaths(p.x(), p.y()).object.type, ObjectNone) << p.x() << ", " << p.y();

    // The Moon every two hours, looking at it: every position is drawn (about
    // 11 pixels apart) and found.
    c.doc.RemoveAllPaths();
    c.doc.m_viewBelowHorizon = true;
    c.doc.AddPath({PathObjectSolarSystem, 3, 10, 0, 2, 0, 1, 0, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    const SPath& moon = *c.doc.m_paths[0];
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 60.0 * kDeg;
    c.view.SetEquatorialCenter(moon.posCoord1[5], moon.posCoord2[5]);
    c.Render(600, 600);
    ASSERT_EQ(c.view.Hits().m_pathHits.size(), 10u);
    const QPoint drawn(moon.posScreenX[5], moon.posScreenY[5]);
    const COrbeluneView::SPathPositionHit position = c.view.HitTestPaths(drawn.x(), drawn.y());
    ASSERT_NE(position.object.type, ObjectNone);
    EXPECT_EQ(position.object.type, PathObjectSolarSystem);
    EXPECT_EQ(position.object.index, 3);
    EXPECT_EQ(position.jd, moon.posJd[5]);

    // Turned to the opposite sky, the path is on the back side and not drawn:
    // where it stood before, nothing is found.
    c.view.SetEquatorialCenter(NormalizeAngle(moon.posCoord1[5] + kPi), -moon.posCoord2[5]);
    c.Render(600, 600);
    EXPECT_TRUE(c.view.Hits().m_pathHits.empty());
    EXPECT_EQ(c.view.HitTestPaths(drawn.x(), drawn.y()).object.type, ObjectNone);
}

// With tails pointing away from the Sun, a comet's tail on the chart runs
// along the great circle from the Sun through the comet, also near the pole.
// Comet C/2020 V2 (ZTF) of the shipped catalogue stands at declination +81
// degrees on 2023 January 1, the Sun at -23 degrees, 115 degrees of right
// ascension away: the plain coordinate differences would turn the tail by
// about 60 degrees.
TEST(ChartWiring, CometTailsPointAwayFromTheSunOnTheSphere)
{
    SStartedChart c;
    c.SetUniversalTime(2023, 1, 1, 0, 0);
    c.HideEverything();
    c.doc.m_showComets = true;
    c.doc.m_cometsMagLimMode = 0;
    c.doc.m_cometsLabels = false;
    c.doc.m_cometsTailsPointingAway = true;
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 5.0 * kDeg;

    int comet = -1;
    for (int i = 0; i < c.doc.m_cometCatalog.Count(); ++i)
        if (c.doc.m_cometCatalog.Name(i) == QStringLiteral("C/2020 V2 (ZTF)"))
            comet = i;
    ASSERT_GE(comet, 0);
    // Centred on the comet, as the centre command does.
    c.view.Target().m_target = {ObjectComet, comet};
    c.view.Target().m_centerPending = true;
    // Also on mirrored charts, where the tail must follow the sky.
    for (auto [flipX, flipY] : {std::pair(false, false), std::pair(true, false), std::pair(false, true)}) {
        c.doc.m_viewFlipX = flipX;
        c.doc.m_viewFlipY = flipY;
        c.view.Target().m_centerPending = true;
        const QImage image = c.Render(400, 300);
        const QRgb sky = image.pixel(0, 0);
        const SDrawEntry* entry = nullptr;
        for (int i = 0; i < c.view.Hits().m_solarHits.count; ++i)
            if (c.view.Hits().m_solarHits[static_cast<std::size_t>(i)].index == comet)
                entry = &c.view.Hits().m_solarHits[static_cast<std::size_t>(i)];
        ASSERT_NE(entry, nullptr);
        for (int i = 0; i < c.view.Hits().m_solarHits.count; ++i) {
            const SDrawEntry& other = c.view.Hits().m_solarHits[static_cast<std::size_t>(i)];
            if (&other != entry) {
                ASSERT_GT(std::hypot(other.x - entry->x, other.y - entry->y), 40.0) << "another body beside it";
            }
        }
        double ra = 0.0, dec = 0.0;
        ASSERT_TRUE(c.view.GetObjectPosition(ObjectComet, comet, ra, dec));
        EXPECT_GT(dec, 80.0 * kDeg);

        // Two degrees on from the comet along the great circle away from the
        // Sun, worked with vectors, and where the chart puts that point.
        const double sunRa = c.doc.m_sun.m_topocentricRa, sunDec = c.doc.m_sun.m_topocentricDec;
        const double v[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
        const double s[3] = {std::cos(sunDec) * std::cos(sunRa), std::cos(sunDec) * std::sin(sunRa), std::sin(sunDec)};
        const double cs = v[0] * s[0] + v[1] * s[1] + v[2] * s[2];
        double t[3] = {v[0] * cs - s[0], v[1] * cs - s[1], v[2] * cs - s[2]};
        const double tn = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
        const double e = 2.0 * kDeg;
        double q[3];
        for (int k = 0; k < 3; ++k)
            q[k] = v[k] * std::cos(e) + t[k] / tn * std::sin(e);
        QPoint away;
        ASSERT_TRUE(c.view.Projector().ToChart(std::atan2(q[1], q[0]), std::asin(q[2]), away));
        const double expected = std::atan2(away.y() - entry->y, away.x() - entry->x);
        const double drawn = TailDirection(image, QPoint(entry->x, entry->y), sky);
        EXPECT_LT(std::fabs(std::remainder(drawn - expected, kTwoPi)) * kRadToDeg, 5.0) << flipX << flipY;
    }
}

// Closing with "SaveOnExit" on stores the centre on the screen, and the next
// start opens there: the document saves the view's centre, not the one the
// chart started from.
TEST(ChartWiring, TheChartCentreIsSavedAndRestored)
{
    // The chart closed here has every layer hidden: its settings go to a file
    // of this test's own, so that the charts of later tests in the same run
    // start from the shipped settings and not from this one.
    const CPrivateSettingsFile settings;
    double ra = 0.0, dec = 0.0;
    {
        SStartedChart c;
        c.HideEverything();
        c.doc.m_viewOrientation = 1;
        // Where a drag or a scroll would have left the chart.
        c.view.SetHorizontalCenter(1.25, 0.4);
        c.view.Target().m_centerPending = c.view.Target().m_locked = false;
        c.Render(300, 200);
        ra = c.view.Geometry().m_equSpan.centerLon;
        dec = c.view.Geometry().m_equSpan.centerLat;
        c.doc.m_prefsSaveOnExit = 1;
        c.doc.OnCloseDocument();
    }
    COrbeluneDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_viewAziCtr, 1.25);
    EXPECT_EQ(doc.m_viewAltCtr, 0.4);
    EXPECT_EQ(doc.m_viewRightAscCtr, ra);
    EXPECT_EQ(doc.m_viewDecCtr, dec);
    COrbeluneView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    EXPECT_EQ(view.Geometry().m_horSpan.centerLon, 1.25);
    EXPECT_EQ(view.Geometry().m_horSpan.centerLat, 0.4);

    // Without a view the values are saved as they stand.
    view.SetDocument(nullptr);
    doc.m_viewAziCtr = 2.5;
    doc.SaveSettings();
    COrbeluneDoc later;
    later.OnNewDocument();
    EXPECT_EQ(later.m_viewAziCtr, 2.5);
}

// Saturn's moons where the chart puts them, against the JPL satellite
// ephemerides: a chart of Saturn with its moons at each instant of the
// reference (1950 to 2047). Offsets from Saturn, so that Saturn's own place
// does not count; each moon's offsets must have the reference's scale.
TEST(ChartWiring, SaturnsMoonsStandWhereTheJplEphemeridesPutThem)
{
    std::map<double, std::map<std::string, std::pair<double, double>>> reference;
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/saturn_moons.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double jde = 0.0, ra = 0.0, dec = 0.0;
        std::string body;
        if (line[0] != '#' && fields >> jde >> body >> ra >> dec)
            reference[jde][body] = {ra * kDeg, dec * kDeg};
    }
    ASSERT_EQ(reference.size(), 61u);
    const char* names[8] = {"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus"};
    const double largest[8] = {0.3, 0.3, 0.3, 0.3, 0.3, 0.5, 4.0, 1.2};
    constexpr int kSaturn = 6;           // SolarSystemIndex of Saturn
    constexpr int kFirstSaturnMoon = 18; // ... and of Mimas

    SStartedChart c;
    c.HideEverything();
    c.doc.m_showPlanets = true;
    c.doc.m_planetsMagLimMode = 0;
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 0.5 * kDeg;
    double dot[8] = {}, norm[8] = {};
    for (const auto& [jde, bodies] : reference) {
        c.doc.SetJulianDate(jde - DeltaT(jde));
        c.view.Target().m_target = {ObjectSolarSystem, kSaturn};
        c.view.Target().m_centerPending = true;
        c.Render(400, 400);
        double saturnRa = 0.0, saturnDec = 0.0;
        ASSERT_TRUE(c.view.GetObjectPosition(ObjectSolarSystem, kSaturn, saturnRa, saturnDec));
        const auto& [refSaturnRa, refSaturnDec] = bodies.at("Saturn");
        for (int j = 0; j < 8; ++j) {
            double ra = 0.0, dec = 0.0;
            ASSERT_TRUE(c.view.GetObjectPosition(ObjectPlanetMoon, kFirstSaturnMoon + j, ra, dec));
            const auto& [refRa, refDec] = bodies.at(names[j]);
            const double east = Arcsec(std::remainder(ra - saturnRa, kTwoPi) * std::cos(saturnDec));
            const double north = Arcsec(dec - saturnDec);
            const double refEast = Arcsec(std::remainder(refRa - refSaturnRa, kTwoPi) * std::cos(refSaturnDec));
            const double refNorth = Arcsec(refDec - refSaturnDec);
            EXPECT_LT(std::hypot(east - refEast, north - refNorth), largest[j]) << names[j] << " " << jde;
            dot[j] += east * refEast + north * refNorth;
            norm[j] += refEast * refEast + refNorth * refNorth;
        }
    }
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR(dot[j] / norm[j], 1.0, 0.0015) << names[j];
}
