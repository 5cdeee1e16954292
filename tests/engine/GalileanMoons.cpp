#include "GalileanMoons.h"

#include "Constants.h"
#include "Location.h"
#include "Satellite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CLocation Geocentre()
{
    CLocation place;
    place.Set("Geocentre", 0.0, 0.0, 0.0, 0.0, kElevationMetres);
    place.m_geocentricRadius = 0.0;
    return place;
}

// Meeus, Astronomical Algorithms, example 44.b: 1992 December 16 at 0h UT.
// The worked values come from Meeus's own Jupiter place; ours from the
// apparent one, which turns the offsets by a few arcseconds at most.
TEST(GalileanMoons, MatchPublishedExample)
{
    const double expected[4][2] = { { -3.4503, 0.2137 }, { 7.4418, 0.2752 }, { 1.2010, 0.5900 }, { 7.0720, 1.0290 } };
    SSatellite moons[4];
    ComputeGalileanMoons(moons, Geocentre(), kGalileanSetObserver, 2448972.5, 2448972.50068);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(moons[j].m_x, expected[j][0], 0.001) << moons[j].m_name;
        EXPECT_NEAR(moons[j].m_y, expected[j][1], 0.003) << moons[j].m_name;
    }
}

TEST(GalileanMoons, SetsSeenFromTheSunDifferOnlyInTheirOffsets)
{
    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0, kElevationMetres);
    // Near opposition the Sun and the Earth see nearly the same side; near
    // quadrature the shadows fall well aside of the moons.
    for (double jde : { 2459880.5, 2459800.5 }) {
        SSatellite seen[4];
        SSatellite lit[4];
        ComputeGalileanMoons(seen, place, kGalileanSetObserver, jde, jde);
        ComputeGalileanMoons(lit, place, kGalileanSetSun, jde, jde);
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(seen[j].m_magnitude, lit[j].m_magnitude);
            EXPECT_EQ(seen[j].m_angularRadius, lit[j].m_angularRadius);
            EXPECT_EQ(seen[j].m_name, lit[j].m_name);
            EXPECT_NE(seen[j].m_x, lit[j].m_x);
            // Both views see the same orbit: the distance from Jupiter is
            // nearly the same (the perspective factors differ a little).
            EXPECT_NEAR(seen[j].m_distance, lit[j].m_distance, 0.01 * seen[j].m_distance);
        }
    }
}

TEST(GalileanMoons, PoleAnglesStayDefinedAtThePoleAndItsOpposite)
{
    const double jde = 2451545.0;
    const double T = (jde - 2433282.5) / 36525.0;
    const double ra0 = (268.0 + 0.1061 * T) * kDegToRad;
    const double dec0 = (64.5 - 0.0164 * T) * kDegToRad;
    double distance = -1.0;
    double angle = 0.0;
    JupiterPoleAngles(jde, ra0, dec0, distance, angle);
    EXPECT_NEAR(distance, 0.0, 1e-7);
    JupiterPoleAngles(jde, ra0 + kPi, -dec0, distance, angle);
    EXPECT_NEAR(distance, kPi, 1e-7);
    // A direction due south of the pole on its hour circle sees the pole at
    // position angle 0; one just west of that circle sees it toward the east.
    JupiterPoleAngles(jde, ra0, 0.1, distance, angle);
    EXPECT_NEAR(angle, 0.0, 1e-12);
    JupiterPoleAngles(jde, ra0 - 0.1, 0.1, distance, angle);
    EXPECT_GT(angle, 0.0);
    EXPECT_LT(angle, kHalfPi);
}

} // namespace
