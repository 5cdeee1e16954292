#include "ChartTestSupport.h"

#include "Angles.h"
#include "Constants.h"
#include "Obliquity.h"
#include "CoordinateConversions.h"
#include "Precession.h"
#include "ChartProjector.h"
#include "Projection.h"
#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kArcsec = kPi / 648000.0;

// The equatorial chart records of a centre and field of view.
struct SRecords {
    SProjection forward;
    SProjection inverse;
};

SRecords EquatorialRecords(double ra0, double dec0, double fov)
{
    SProjectorSetup setup;
    setup.scale = 0.5 / std::tan(fov / 4.0);
    setup.centerRa = ra0;
    setup.centerDec = dec0;
    CChartProjector projector;
    projector.SetUp(setup);
    return {projector.ProjEqu(), projector.InvProjEqu()};
}

} // namespace

TEST(Projection, CentreAndEdgesOfTheField)
{
    const SRecords r = EquatorialRecords(Deg(83.8), Deg(-5.4), Deg(60.0));
    double ra = 0.0, dec = 0.0;
    ASSERT_TRUE(InverseStereographic(r.inverse, 0.0, 0.0, ra, dec));
    EXPECT_NEAR(ra, Deg(83.8), 1e-12);
    EXPECT_NEAR(dec, Deg(-5.4), 1e-12);
    // The top and bottom edges lie half the field from the centre; the top
    // is north on an equatorial chart.
    double raTop = 0.0, decTop = 0.0, raBottom = 0.0, decBottom = 0.0;
    ASSERT_TRUE(InverseStereographic(r.inverse, 0.0, -1.0, raTop, decTop));
    ASSERT_TRUE(InverseStereographic(r.inverse, 0.0, 1.0, raBottom, decBottom));
    EXPECT_NEAR(decTop, Deg(24.6), 1e-9);
    EXPECT_NEAR(decBottom, Deg(-35.4), 1e-9);
    EXPECT_NEAR(AngularDistance(raTop, decTop, raBottom, decBottom), Deg(60.0), 1e-9);
}

TEST(Projection, ForwardAndInverseAgreeAcrossTheSky)
{
    // Round trips on both frames, far from the centre too (up to 150 deg).
    const SRecords r = EquatorialRecords(Deg(200.0), Deg(35.0), Deg(90.0));
    for (double dRa : {-150.0, -60.0, 0.0, 10.0, 95.0}) {
        for (double dec : {-80.0, -20.0, 35.0, 89.0}) {
            double v[3];
            DirectionToVector(Deg(200.0 + dRa), Deg(dec), v);
            double x = 0.0, y = 0.0;
            if (!ProjectToPlane(r.forward, v, x, y))
                continue;
            double ra = 0.0, back = 0.0;
            ASSERT_TRUE(InverseStereographic(r.inverse, x, y, ra, back));
            double w[3];
            DirectionToVector(ra, back, w);
            const double chord = std::hypot(w[0] - v[0], w[1] - v[1], w[2] - v[2]);
            EXPECT_LT(chord, 1e-6 * kArcsec) << dRa << " " << dec;
        }
    }
}

TEST(Projection, BackSideLimitOfThePlane)
{
    const SRecords r = EquatorialRecords(0.0, 0.0, Deg(60.0));
    const double k = r.inverse.m_scale;
    // q = (u^2 + v^2) / 4 with u = x / k: the limit lies at q = 19.
    double ra = 1.0, dec = 1.0;
    EXPECT_TRUE(InverseStereographic(r.inverse, k * std::sqrt(75.99), 0.0, ra, dec));
    EXPECT_NEAR(AngularDistance(ra, dec, 0.0, 0.0), std::acos(-0.9), 1e-3);
    ra = 1.0;
    dec = 1.0;
    EXPECT_FALSE(InverseStereographic(r.inverse, k * std::sqrt(76.01), 0.0, ra, dec));
    EXPECT_EQ(ra, 1.0);
    EXPECT_EQ(dec, 1.0);
    // Forward: the antipode side is dropped.
    double v[3];
    DirectionToVector(kPi, Deg(10.0), v);
    double x = 0.0, y = 0.0;
    EXPECT_FALSE(ProjectToPlane(r.forward, v, x, y));
}

TEST(Projection, ScreenOffsetsTruncateBeforeTheFlip)
{
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    struct Case {
        double x, y;
        bool flipX, flipY;
        QPoint expected;
    };
    // Chart height 601 around (400, 300): a plane unit is 300.5 pixels.
    const Case cases[] = {
        {0.5, 0.25, false, false, QPoint(550, 375)},    // 150.25 -> 150, 75.125 -> 75
        {0.5, 0.25, true, true, QPoint(250, 225)},      // mirrored about the centre
        {-0.001, 0.001, false, false, QPoint(400, 300)}, // -0.3 and 0.3 truncate to 0
        {-0.5, -0.25, true, false, QPoint(550, 225)},
        // Beyond the int range (a point far off a deep zoom's chart): the
        // place stops at the range's bounds, whichever way it is flipped.
        {1e12, 1e12, false, false, QPoint(kIntMax, kIntMax)},
        {1e12, -1e12, true, true, QPoint(400 + kIntMin, kIntMax)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaneToChart(c.x, c.y, 400, 300, 601, c.flipX, c.flipY), c.expected);
}
