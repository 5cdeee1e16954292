// The target's rules (none, centred once, locked; the mark) as sequences of
// operations, and the same rules applied by the view through a render.

#include "ChartTarget.h"

#include "ChartTestSupport.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const SObjectRef kMars{ObjectSolarSystem, 4};
const SObjectRef kVega{ObjectStar, 12};

struct SExpected {
    bool pending;
    bool locked;
    SObjectRef target;
    bool marked;
};

struct SStep {
    const char* what;
    std::function<bool(SChartTarget&)> act; // true when a render is due
    bool render;
    SExpected after;
};

bool Same(const SObjectRef& a, const SObjectRef& b)
{
    return a.type == b.type && a.index == b.index;
}

void RunSteps(const std::vector<SStep>& steps)
{
    SChartTarget target;
    for (const SStep& step : steps) {
        EXPECT_EQ(step.act(target), step.render) << step.what;
        EXPECT_EQ(target.m_centerPending, step.after.pending) << step.what;
        EXPECT_EQ(target.m_locked, step.after.locked) << step.what;
        EXPECT_TRUE(Same(target.m_target, step.after.target)) << step.what;
        EXPECT_EQ(target.m_marked, step.after.marked) << step.what;
    }
}

} // namespace

TEST(ChartTarget, CentreOnceLockAndUnlock)
{
    RunSteps({
        {"lock Mars", [](SChartTarget& t) { return LockOrUnlock(t, kMars, true); }, true, {false, true, kMars, true}},
        // Centring once on another object ends the lock.
        {"centre Vega", [](SChartTarget& t) { CenterOnce(t, kVega, true); return true; }, true,
         {true, false, kVega, true}},
        // Locking the object centred once keeps it and ends the pending centring.
        {"lock Vega", [](SChartTarget& t) { return LockOrUnlock(t, kVega, false); }, true,
         {false, true, kVega, false}},
        // The same Lock again unlocks without a render; the target stays.
        {"lock Vega again", [](SChartTarget& t) { return LockOrUnlock(t, kVega, true); }, false,
         {false, false, kVega, false}},
        {"lock Mars", [](SChartTarget& t) { return LockOrUnlock(t, kMars, true); }, true, {false, true, kMars, true}},
        // Lock on another object moves the lock.
        {"lock Vega", [](SChartTarget& t) { return LockOrUnlock(t, kVega, false); }, true,
         {false, true, kVega, false}},
    });
}

TEST(ChartTarget, SearchMenuCommands)
{
    RunSteps({
        {"centre Mars, no mark", [](SChartTarget& t) { CenterOnce(t, kMars, false); return true; }, true,
         {true, false, kMars, false}},
        {"mark object", [](SChartTarget& t) { ToggleMark(t); return true; }, true, {true, false, kMars, true}},
        // Center again follows the preference: the mark goes again.
        {"centre again", [](SChartTarget& t) { CenterAgain(t, false); return true; }, true,
         {true, false, kMars, false}},
        {"lock", [](SChartTarget& t) { return ToggleLock(t, true); }, true, {true, true, kMars, true}},
        // Center again while locked keeps the lock.
        {"centre again locked", [](SChartTarget& t) { CenterAgain(t, true); return true; }, true,
         {true, true, kMars, true}},
        // The second Lock unlocks without a render and leaves the mark.
        {"unlock", [](SChartTarget& t) { return ToggleLock(t, false); }, false, {true, false, kMars, true}},
    });
}

TEST(ChartTarget, FixedPointsCentreButDoNotLock)
{
    SChartTarget target;
    EXPECT_FALSE(HasTarget(target));
    EXPECT_FALSE(CanLockTarget(target));
    EXPECT_FALSE(IsMarkShown(target));
    LockOn(target, kMars, true);
    ASSERT_TRUE(StoreFixedPoint(target, ObjectFixedEquatorial, 0.0, -kHalfPi));
    CenterOnce(target, {ObjectFixedEquatorial, -1}, true);
    // A reference point releases the lock and is centred once.
    EXPECT_FALSE(target.m_locked);
    EXPECT_TRUE(target.m_centerPending);
    EXPECT_EQ(target.m_fixedEqu[1], -kHalfPi);
    EXPECT_TRUE(HasTarget(target));
    EXPECT_FALSE(CanLockTarget(target));
    EXPECT_TRUE(IsMarkShown(target));
    // Other slots keep their values; other types store nothing.
    target.m_fixedGal[0] = 1.0;
    EXPECT_TRUE(StoreFixedPoint(target, ObjectFixedEcliptic, 2.0, 0.5));
    EXPECT_EQ(target.m_fixedGal[0], 1.0);
    EXPECT_FALSE(StoreFixedPoint(target, ObjectStar, 3.0, 0.1));
    EXPECT_EQ(target.m_fixedEcl[0], 2.0);
}

// Through the view and its renders: a centring moves the centre once, a lock
// at every render; the mark follows the preference.
TEST(ChartTarget, TheViewCentresOnceOrAtEveryRender)
{
    SChartFixture f;
    f.doc.m_viewOrientation = 0;
    f.doc.m_viewFov = Deg(30.0);
    f.doc.m_prefsMark = 0;
    f.view.SetEquatorialCenter(Deg(10.0), Deg(10.0));
    f.Render(400, 300);

    f.view.CenterFixedPoint(ObjectFixedEquatorial, Deg(120.0), Deg(-30.0));
    EXPECT_TRUE(f.view.NeedsRender());
    EXPECT_FALSE(f.view.Target().m_marked);
    f.Render(400, 300);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(120.0), 1e-12);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLat, Deg(-30.0), 1e-12);
    EXPECT_FALSE(f.view.Target().m_centerPending);
    // Free again: the chart can be turned away and stays there.
    f.view.SetEquatorialCenter(Deg(100.0), Deg(0.0));
    f.Render(400, 300);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(100.0), 1e-12);

    // Locked on the point: every render brings it back.
    f.doc.m_prefsMark = 1;
    f.view.Target().m_clickObject = {ObjectFixedEquatorial, -1};
    f.view.OnContextLock();
    EXPECT_TRUE(f.view.Target().m_locked);
    EXPECT_TRUE(f.view.Target().m_marked);
    f.view.SetEquatorialCenter(Deg(100.0), Deg(0.0));
    f.Render(400, 300);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(120.0), 1e-12);

    // Unlocking asks for no render and leaves the chart where it is.
    ClearRenderRequest(f.view);
    f.view.OnContextLock();
    EXPECT_FALSE(f.view.Target().m_locked);
    EXPECT_FALSE(f.view.NeedsRender());
}

// Bare sky becomes a fixed equatorial point at the place under the click.
TEST(ChartTarget, CentringOnBareSkyFixesThePlaceUnderTheClick)
{
    SChartFixture f;
    f.doc.m_viewFov = Deg(40.0);
    f.view.SetEquatorialCenter(Deg(200.0), Deg(40.0));
    f.Render(400, 300);
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(f.view.PointToEquatorial(ra, dec, 330, 60));
    f.view.Target().m_clickPoint = QPoint(330, 60);
    f.view.Target().m_clickObject = {ObjectPointer, -1};
    f.view.OnContextCenter();
    EXPECT_EQ(f.view.Target().m_target.type, ObjectFixedEquatorial);
    f.Render(400, 300);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, ra, 1e-12);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLat, dec, 1e-12);
    // The next render leaves the centre alone.
    f.view.SetEquatorialCenter(Deg(10.0), Deg(0.0));
    f.Render(400, 300);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(10.0), 1e-12);
}

// A target whose index no catalogue holds (a chart file written with other
// catalogues) is centred on nowhere: the render keeps its centre.
TEST(ChartTarget, ATargetOutsideItsCatalogueIsIgnored)
{
    SChartFixture f;
    f.doc.m_viewFov = Deg(40.0);
    for (const SObjectRef target : {SObjectRef{ObjectAsteroid, 100000}, SObjectRef{ObjectComet, -5},
                                    SObjectRef{ObjectMeteorShower, 999}, SObjectRef{ObjectStar, 1 << 30},
                                    SObjectRef{ObjectDeepSky, 123456}, SObjectRef{ObjectPlanetMoon, 40}}) {
        f.view.SetEquatorialCenter(Deg(50.0), Deg(5.0));
        f.view.LockObject(target);
        f.view.Target().m_marked = true;
        f.Render(300, 200);
        EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon, Deg(50.0), 1e-12) << target.type;
        EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLat, Deg(5.0), 1e-12) << target.type;
    }
}
