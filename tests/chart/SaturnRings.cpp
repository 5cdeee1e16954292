#include "SaturnRings.h"

#include "Constants.h"

#include <QRect>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect r(points.front(), points.front());
    for (const QPoint& p : points)
        r = r.united(QRect(p, p));
    return r;
}

} // namespace

TEST(SaturnRings, EllipseAxesForTheTilt)
{
    struct Case {
        double tilt;   // sine of the Earth's latitude above the ring plane
        double pole;   // position angle of the ring axis
        bool farHalf;
        QRect bounds;  // of the outer edge's half band, about the centre
    };
    // Globe radius 10, outer edge at twice the globe: a 20-unit semi-major
    // axis. Offsets are rounded by adding one half and cutting toward zero,
    // so -20 lands on -19.
    const Case cases[] = {
        {0.5, 0.0, true, QRect(QPoint(-19, -9), QPoint(20, 0))},
        {0.5, 0.0, false, QRect(QPoint(-19, 0), QPoint(20, 10))},
        {-0.5, 0.0, true, QRect(QPoint(-19, 0), QPoint(20, 10))},    // south face: far half below
        {0.5, kHalfPi, true, QRect(QPoint(-9, -19), QPoint(0, 20))}, // axis turned a quarter
        {0.0, 0.0, true, QRect(QPoint(-19, 0), QPoint(20, 0))},      // edge-on: a line
    };
    for (const Case& c : cases) {
        SRingShape ring;
        ring.m_flattening = c.tilt;
        ring.m_scale = 2.0;
        ring.m_sinPole = std::sin(c.pole);
        ring.m_cosPole = std::cos(c.pole);
        ring.m_globeRadius = 10;
        ring.BuildHalfBand(c.farHalf, false, false, 0, 0, 1.0, 0.5);
        ASSERT_EQ(ring.m_polygon.size(), 74u);
        EXPECT_EQ(Bounds(ring.m_polygon), c.bounds) << c.tilt << " " << c.pole << " " << c.farHalf;
    }
    // Both flips mirror the band about the centre.
    SRingShape ring;
    ring.m_flattening = 0.5;
    ring.m_scale = 2.0;
    ring.m_globeRadius = 10;
    ring.BuildHalfBand(true, true, true, 100, 100, 1.0, 0.5);
    EXPECT_EQ(Bounds(ring.m_polygon), QRect(QPoint(80, 100), QPoint(119, 109)));
}
