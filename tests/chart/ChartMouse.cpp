// The mouse on the projection: a drag keeps the grabbed sky point under the
// pointer, the wheel's direction and the zoom's limits, the scrolling steps
// and the context menu's contents.

#include "ChartMouse.h"

#include "ChartTestSupport.h"
#include "Constants.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The separation of two directions of one frame, radians.
double Separation(double lon1, double lat1, double lon2, double lat2)
{
    const double c = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

// A rendered chart of either orientation, centred where the test says.
class ChartMouseTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        f.doc.m_viewOrientation = GetParam();
        f.doc.m_viewFov = Deg(60.0);
        if (GetParam() == 0)
            f.view.SetEquatorialCenter(Deg(80.0), Deg(20.0));
        else
            f.view.SetHorizontalCenter(Deg(150.0), Deg(35.0));
        f.Render(kWidth, kHeight);
    }
    const CChartProjector& Projector() const { return f.view.Projector(); }

    SChartFixture f;
};

} // namespace

TEST_P(ChartMouseTest, ADragKeepsTheGrabbedPointUnderThePointer)
{
    const QPoint grab(300, 250);
    double lon = 0.0, lat = 0.0;
    ASSERT_TRUE(SkyUnderPoint(Projector(), grab, lon, lat));
    SChartCenter center = ProjectorCenter(Projector());
    const SChartCenter start = center;
    // Several moves, each starting from where the last left the centre.
    for (const QPoint to : {QPoint(340, 260), QPoint(420, 330), QPoint(600, 450), QPoint(120, 80)}) {
        ASSERT_TRUE(DragCenter(Projector(), center, lon, lat, to));
        double underLon = 0.0, underLat = 0.0;
        ASSERT_TRUE(SkyUnderPoint(MovedProjector(Projector(), center, Projector().Setup().scale), to, underLon,
                                  underLat));
        // Well within one pixel (a pixel is about 0.08 deg here).
        EXPECT_LT(Separation(underLon, underLat, lon, lat), Deg(0.01)) << to.x() << "," << to.y();
    }
    // Dragging right turns an equatorial chart west (lower right ascension
    // at the centre on an unflipped chart, east being left) and a horizontal
    // one toward lower azimuth; here the last move went up and left.
    EXPECT_NE(center.lon, start.lon);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, ChartMouseTest, ::testing::Values(0, 1));

TEST(ChartMouse, DraggingAcrossZeroWrapsAndPastAPoleStops)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = Deg(60.0);
    // Just east of 0h: a drag of about 10 deg one way or the other crosses
    // 0h once, and the centre stays within 0 .. 2 pi.
    f.view.SetEquatorialCenter(Deg(1.0), Deg(0.0));
    f.Render(kWidth, kHeight);
    const CChartProjector& projector = f.view.Projector();
    double lon = 0.0, lat = 0.0;
    ASSERT_TRUE(SkyUnderPoint(projector, QPoint(400, 300), lon, lat));
    int crossed = 0;
    for (const int x : {300, 500}) {
        SChartCenter center = ProjectorCenter(projector);
        ASSERT_TRUE(DragCenter(projector, center, lon, lat, QPoint(x, 300)));
        EXPECT_GE(center.lon, 0.0);
        EXPECT_LT(center.lon, kTwoPi);
        crossed += center.lon > Deg(340.0) ? 1 : 0;
        EXPECT_TRUE(center.lon > Deg(340.0) || (center.lon > Deg(5.0) && center.lon < Deg(20.0))) << center.lon;
    }
    EXPECT_EQ(crossed, 1);
    SChartCenter center;

    // Near the pole a long drag downward holds the declination at +90 deg.
    f.view.SetEquatorialCenter(Deg(0.0), Deg(80.0));
    f.Render(kWidth, kHeight);
    ASSERT_TRUE(SkyUnderPoint(f.view.Projector(), QPoint(400, 100), lon, lat));
    center = ProjectorCenter(f.view.Projector());
    DragCenter(f.view.Projector(), center, lon, lat, QPoint(400, 590));
    EXPECT_LE(center.lat, kHalfPi);
    EXPECT_NEAR(center.lat, kHalfPi, 1e-12);
}

TEST(ChartMouse, ADragToWhereTheChartHasNoSkyNeverJumps)
{
    SChartFixture f;
    f.doc.m_viewFov = Deg(200.0);
    f.view.SetEquatorialCenter(Deg(30.0), Deg(10.0));
    // A wide chart: its far corners lie beyond the projected sky.
    f.Render(2000, 400);
    const CChartProjector& projector = f.view.Projector();
    double ignored = 0.0;
    ASSERT_FALSE(SkyUnderPoint(projector, QPoint(1999, 0), ignored, ignored));
    double lon = 0.0, lat = 0.0;
    ASSERT_TRUE(SkyUnderPoint(projector, QPoint(1000, 200), lon, lat));

    // The pointer runs in small moves from the middle into that corner. At
    // each the grabbed point comes under it where the chart can show it
    // there; where it cannot, the chart turns only so far as brings the point
    // nearer the pointer, or stays: it never leaps off.
    auto anchorOnChart = [&](const SChartCenter& c) {
        QPoint p;
        EXPECT_TRUE(MovedProjector(projector, c, projector.Setup().scale).EquatorialToChart(lon, lat, p));
        return p;
    };
    SChartCenter center = ProjectorCenter(projector);
    int unreached = 0;
    for (int k = 1; k <= 50; ++k) {
        const QPoint to(1000 + 999 * k / 50, 200 - 200 * k / 50);
        const QPoint before = anchorOnChart(center);
        DragCenter(projector, center, lon, lat, to);
        const QPoint after = anchorOnChart(center);
        const double missBefore = std::hypot(before.x() - to.x(), before.y() - to.y());
        const double missAfter = std::hypot(after.x() - to.x(), after.y() - to.y());
        EXPECT_LE(missAfter, missBefore + 1.0) << k;
        unreached += missAfter > 2.0 ? 1 : 0;
    }
    EXPECT_GT(unreached, 0) << "the corner lies beyond the sky";
}

TEST(ChartMouse, ZoomStepsStopAtTheLimits)
{
    const double min = Deg(1.0 / 3600.0);
    const double max = Deg(200.0);
    struct {
        double fov;
        bool zoomIn;
        bool moves;
        double expected;
    } const cases[] = {
        {Deg(60.0), true, true, Deg(40.0)},
        {Deg(60.0), false, true, Deg(90.0)},
        {min, true, false, min},               // at the minimum nothing happens
        {min * 1.2, true, true, min},          // one step lands exactly on it
        {max, false, false, max},
        {Deg(150.0), false, true, max},
    };
    for (const auto& c : cases) {
        double fov = c.fov;
        EXPECT_EQ(StepFieldOfView(fov, min, max, 1.5, c.zoomIn), c.moves) << c.fov;
        EXPECT_DOUBLE_EQ(fov, c.expected) << c.fov;
    }
    // A factor of 1.01 halves the field in 70 steps.
    double fov = Deg(60.0);
    for (int i = 0; i < 70; ++i)
        StepFieldOfView(fov, min, max, 1.01, true);
    EXPECT_NEAR(fov / Deg(60.0), 0.4983, 1e-4);
}

TEST(ChartMouse, TheWheelModeDecidesTheDirection)
{
    struct {
        int mode;
        int delta;
        int zoom;
    } const cases[] = {
        {0, 120, 1}, {0, -120, -1}, {0, 0, 0}, {1, 120, -1}, {1, -15, 1}, {2, 120, 0}, {-1, 120, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WheelZoomDirection(c.mode, c.delta), c.zoom) << c.mode << " " << c.delta;
}

TEST(ChartMouse, ScrollingMovesByTheGridStep)
{
    const double lonStep = Deg(15.0);
    const double latStep = Deg(10.0);
    struct {
        bool horizontal;
        int direction;
        double lon, lat;          // before, degrees
        double expectLon, expectLat;
    } const cases[] = {
        {false, ScrollLeft, 100.0, 0.0, 101.5, 0.0},
        {false, ScrollRight, 100.0, 0.0, 98.5, 0.0},
        {true, ScrollLeft, 100.0, 0.0, 98.5, 0.0},
        {true, ScrollRight, 100.0, 0.0, 101.5, 0.0},
        {false, ScrollLeft, 359.0, 0.0, 0.5, 0.0},   // past 24 h to 0 h
        {true, ScrollLeft, 1.0, 0.0, 359.5, 0.0},
        {false, ScrollUp, 0.0, 89.99, 0.0, 90.0},    // stops at the pole
        {true, ScrollDown, 0.0, -89.5, 0.0, -90.0},
        {false, ScrollDown, 0.0, 20.0, 0.0, 19.0},
    };
    for (const auto& c : cases) {
        const SChartCenter moved =
            ScrolledCenter({Deg(c.lon), Deg(c.lat)}, c.horizontal, c.direction, 0.1, lonStep, latStep);
        EXPECT_NEAR(moved.lon, Deg(c.expectLon), 1e-12) << c.horizontal << " " << c.direction << " " << c.lon;
        EXPECT_NEAR(moved.lat, Deg(c.expectLat), 1e-12) << c.horizontal << " " << c.direction << " " << c.lat;
    }
}

TEST(ChartMouse, TheContextMenuOffersWhatFitsTheHit)
{
    const int C = kContextCenter, L = kContextLock, Z = kContextZoomToMoons, M = kContextMeasure;
    const int A = kContextAddPath, E = kContextEditPath, D = kContextDeletePath, T = kContextPathPositionTime;
    const int P = kContextProperties;
    struct {
        SObjectRef hit;
        bool pathPosition;
        bool hasPath;
        bool measure;
        std::vector<int> items;
    } const cases[] = {
        {{ObjectNone, -1}, false, false, true, {}},
        {{ObjectPointer, -1}, false, false, true, {C, 0, M}},
        {{ObjectPointer, -1}, false, false, false, {C}},
        // Jupiter: its moons; with and without a path.
        {{ObjectSolarSystem, 5}, false, false, true, {C, L, 0, Z, 0, M, 0, A, 0, P}},
        {{ObjectSolarSystem, 5}, false, true, false, {C, L, 0, Z, 0, E, D, 0, P}},
        // The Sun, the Moon, Venus and Pluto have no moons to zoom to.
        {{ObjectSolarSystem, 0}, false, false, true, {C, L, 0, M, 0, A, 0, P}},
        {{ObjectSolarSystem, 3}, false, false, true, {C, L, 0, M, 0, A, 0, P}},
        {{ObjectSolarSystem, 9}, false, true, true, {C, L, 0, M, 0, E, D, 0, P}},
        // A planetary moon has no path; without Measure no separator doubles.
        {{ObjectPlanetMoon, 14}, false, false, true, {C, L, 0, M, 0, P}},
        {{ObjectPlanetMoon, 14}, false, false, false, {C, L, 0, P}},
        {{ObjectAsteroid, 2}, false, false, false, {C, L, 0, A, 0, P}},
        {{ObjectComet, 7}, false, true, true, {C, L, 0, M, 0, E, D, 0, P}},
        {{ObjectMoonShadow, 32}, false, false, true, {}},
        {{ObjectStar, 10}, false, false, true, {C, L, 0, M, 0, P}},
        {{ObjectDeepSky, 10}, false, false, false, {C, L, 0, P}},
        {{ObjectMeteorShower, 1}, false, false, true, {C, L, 0, M, 0, P}},
        {{ObjectAntisolarPoint, 0}, false, false, true, {C, L, 0, M}},
        {{ObjectEarthShadow, 0}, false, false, false, {C, L}},
        // A drawn path position: the path's entries, when the path is there.
        {{ObjectSolarSystem, 4}, true, true, true, {E, D, T}},
        {{ObjectAsteroid, 3}, true, false, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContextMenuItems(c.hit, c.pathPosition, c.hasPath, c.measure), c.items)
            << c.hit.type << " " << c.hit.index << " path " << c.pathPosition << c.hasPath << " measure "
            << c.measure;
}

TEST(ChartMouse, TheMoonsFieldShowsTheFarthestMoon)
{
    COrbeluneDoc doc;
    doc.GetPlanet(8)->m_diameter = Deg(2.3 / 3600.0);
    // Triton 14 planet radii out: 1.25 x 14 planet diameters.
    doc.m_neptuneMoons[0].m_projectedDistance = 14.0;
    EXPECT_NEAR(MoonsFieldOfView(doc, 8), 17.5 * Deg(2.3 / 3600.0), 1e-15);
    // Near the disk the field is twice the planet.
    doc.m_neptuneMoons[0].m_projectedDistance = 1.2;
    EXPECT_NEAR(MoonsFieldOfView(doc, 8), 2.0 * Deg(2.3 / 3600.0), 1e-15);
    // Jupiter's farthest large moon decides.
    doc.GetPlanet(5)->m_diameter = Deg(40.0 / 3600.0);
    const double distances[4] = {5.0, -3.0, 25.0, 12.0};
    for (int i = 0; i < 4; ++i)
        doc.m_jupiterMoons[0][i].m_projectedDistance = std::abs(distances[i]);
    EXPECT_NEAR(MoonsFieldOfView(doc, 5), 1.25 * 25.0 * Deg(40.0 / 3600.0), 1e-15);
    EXPECT_EQ(MoonsFieldOfView(doc, 3), 0.0);
    EXPECT_EQ(MoonsFieldOfView(doc, 9), 0.0);
}

// The real view's mouse handlers through a sweep across a horizontal chart at
// 40 % of its height, back and forth from the middle: the sky grabbed there
// lies high, and the sweep drives the centre up toward the zenith, where the
// grabbed point can no longer come under a pointer that goes on sideways.
// The chart keeps turning with the pointer at every move all the same: the
// sky under the pointer before a move goes the pointer's way, most of the
// move, and never stands still.
TEST(ChartMouse, ASweepAboveTheMiddleOfAHorizontalChartNeverSticks)
{
    constexpr int kSweepWidth = 1200;
    constexpr int kSweepHeight = 700;
    constexpr int kStep = 20;
    constexpr int kMargin = 40;
    SChartFixture f;
    f.doc.m_viewOrientation = 1;
    f.doc.m_viewFov = Deg(100.0);
    f.view.SetHorizontalCenter(Deg(180.0), Deg(42.5));
    f.view.resize(kSweepWidth, kSweepHeight);
    f.Render(kSweepWidth, kSweepHeight);

    const int y = kSweepHeight * 4 / 10;
    int x = kSweepWidth / 2;
    QTest::mousePress(&f.view, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    ASSERT_TRUE(f.view.IsDragging());

    int direction = 1;
    int moves = 0;
    int stuck = 0;
    double highest = -kHalfPi;
    for (int sweep = 0; sweep < 6; ++sweep) {
        for (; kMargin <= x + direction * kStep && x + direction * kStep <= kSweepWidth - kMargin; ++moves) {
            // The sky under the pointer, and the sky a quarter height below
            // the middle, before the move.
            const QPoint below(kSweepWidth / 2, kSweepHeight * 3 / 4);
            double azimuth = 0.0, altitude = 0.0, belowAzimuth = 0.0, belowAltitude = 0.0;
            ASSERT_TRUE(f.view.Projector().ChartToHorizontal(QPoint(x, y), azimuth, altitude)) << moves;
            ASSERT_TRUE(f.view.Projector().ChartToHorizontal(below, belowAzimuth, belowAltitude)) << moves;
            x += direction * kStep;
            QTest::mouseMove(&f.view, QPoint(x, y));
            f.Render(kSweepWidth, kSweepHeight);
            highest = std::max(highest, f.view.Geometry().m_horSpan.centerLat);
            // Either went the pointer's way by half the move at least.
            QPoint under, belowAfter;
            ASSERT_TRUE(f.view.Projector().HorizontalToChart(azimuth, altitude, under)) << moves;
            ASSERT_TRUE(f.view.Projector().HorizontalToChart(belowAzimuth, belowAltitude, belowAfter)) << moves;
            const int followed = std::max((under.x() - (x - direction * kStep)) * direction,
                                          (belowAfter.x() - below.x()) * direction);
            stuck += followed >= kStep / 2 ? 0 : 1;
            EXPECT_GE(followed, kStep / 2) << "move " << moves << " to x " << x;
        }
        direction = -direction;
    }
    QTest::mouseRelease(&f.view, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(stuck, 0) << "of " << moves << " moves";
    EXPECT_GT(highest, Deg(60.0)) << "the sweep drives the centre up toward the zenith";
}
