#include "Rotation.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTight = 1e-12;

void ExpectVector(const double actual[3], double x, double y, double z, double tolerance = kTight)
{
    EXPECT_NEAR(actual[0], x, tolerance);
    EXPECT_NEAR(actual[1], y, tolerance);
    EXPECT_NEAR(actual[2], z, tolerance);
}

TEST(Rotation, EquatorialToHorizontal)
{
    // Right ascension lst - H, so that the star stands at hour angle H.
    const double lst = 1.3;
    struct Case { double latitude; double hourAngle; double dec; double azimuth; double altitude; };
    const Case cases[] = {
        {0.0, 0.0, 0.0, -1.0, 90.0},       // zenith: azimuth undefined
        {45.0, 0.0, 0.0, 180.0, 45.0},     // on the meridian, south
        {45.0, 90.0, 0.0, 270.0, 0.0},     // six hours west: setting in the west
        {45.0, -90.0, 0.0, 90.0, 0.0},     // six hours east: rising in the east
        {45.0, 180.0, 60.0, 0.0, 15.0},    // lower culmination, north
        {-30.0, 0.0, -30.0, -1.0, 90.0},
        {52.0, 30.0, 20.0, 227.4882, 50.4024},
    };
    for (const Case& c : cases) {
        SRotation toHorizon;
        EquToHorMatrix(toHorizon, c.latitude * kDegToRad, lst);
        const double ra = lst - c.hourAngle * kDegToRad;
        double az = 0.0;
        double alt = 0.0;
        RotateDirection(toHorizon, az, alt, ra, c.dec * kDegToRad);
        EXPECT_NEAR(alt * kRadToDeg, c.altitude, 0.01) << c.latitude << " " << c.hourAngle;
        if (c.azimuth >= 0.0) {
            EXPECT_NEAR(az * kRadToDeg, c.azimuth, 0.01) << c.latitude << " " << c.hourAngle;
        }
        double v[3];
        DirectionToVector(ra, c.dec * kDegToRad, v);
        double turned[3];
        MultiplyMatrixVector(toHorizon.m_matrix, v, turned);
        ExpectVector(toHorizon.m_lastVector, turned[0], turned[1], turned[2]);

        // The inverse record turns the horizontal place back.
        SRotation toEquator;
        HorToEquMatrix(toEquator, c.latitude * kDegToRad, lst);
        double raBack = 0.0;
        double decBack = 0.0;
        RotateHorizontalDirection(toEquator, raBack, decBack, az, alt);
        EXPECT_NEAR(decBack * kRadToDeg, c.dec, 1e-9);
        if (c.altitude < 89.0) {
            EXPECT_NEAR(std::remainder(raBack - ra, kTwoPi), 0.0, 1e-9);
        }
    }
}

TEST(Rotation, MatrixBuildersAreRotations)
{
    SRotation rotation;
    RotateMatrixY(rotation, 0.7);
    EXPECT_NEAR(rotation.m_matrix[0], std::cos(0.7), kTight);
    EXPECT_NEAR(rotation.m_matrix[2], std::sin(0.7), kTight);
    EXPECT_NEAR(rotation.m_matrix[6], -std::sin(0.7), kTight);

    SRotation forward;
    SRotation inverse;
    EquToHorMatrix(forward, 0.9, 4.1);
    HorToEquMatrix(inverse, 0.9, 4.1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            double product = 0.0;
            for (int k = 0; k < 3; ++k)
                product += forward.m_matrix[3 * row + k] * inverse.m_matrix[3 * k + column];
            EXPECT_NEAR(product, row == column ? 1.0 : 0.0, kTight);
        }

    double v[3] = {0.0, 1.0, 0.0};
    RotateAboutX(v, kHalfPi);
    ExpectVector(v, 0.0, 0.0, -1.0);
    RotateAboutZ(v, 1.0);
    ExpectVector(v, 0.0, 0.0, -1.0);
    double w[3] = {1.0, 0.0, 0.0};
    RotateAboutZ(w, kHalfPi);
    ExpectVector(w, 0.0, -1.0, 0.0);
}

TEST(Rotation, ChartMatricesBringTheCentreOntoZ)
{
    const double eps = 1e-3;
    struct Case { double lon; double lat; };
    const Case centres[] = {{0.0, 0.0}, {1.0, 0.5}, {4.0, -1.2}, {2.0, kHalfPi - 1e-9}};
    for (const Case& c : centres) {
        SProjection equatorial;
        BuildEquatorialChartMatrix(equatorial, 2.5, c.lon, c.lat);
        EXPECT_EQ(equatorial.m_scale, 2.5);
        double v[3];
        double out[3];
        DirectionToVector(c.lon, c.lat, v);
        MultiplyMatrixVector(equatorial.m_rotation.m_matrix, v, out);
        ExpectVector(out, 0.0, 0.0, 1.0);
        // North of the centre goes to negative y, east of it to negative x.
        DirectionToVector(c.lon, c.lat - eps, v);
        MultiplyMatrixVector(equatorial.m_rotation.m_matrix, v, out);
        EXPECT_GT(out[1], 0.0);
        DirectionToVector(c.lon + eps, c.lat, v);
        MultiplyMatrixVector(equatorial.m_rotation.m_matrix, v, out);
        EXPECT_LT(out[0], 0.0);

        // Turning the chart about its centre keeps the centre where it is.
        RotateChartMatrixZ(equatorial, 0.8);
        DirectionToVector(c.lon, c.lat, v);
        MultiplyMatrixVector(equatorial.m_rotation.m_matrix, v, out);
        ExpectVector(out, 0.0, 0.0, 1.0);
        EXPECT_EQ(equatorial.m_scale, 2.5);

        SProjection horizontal;
        BuildHorizontalChartMatrix(horizontal, 1.0, c.lon, c.lat);
        DirectionToVector(kPi - c.lon, c.lat, v);
        MultiplyMatrixVector(horizontal.m_rotation.m_matrix, v, out);
        ExpectVector(out, 0.0, 0.0, 1.0);
    }
}

TEST(Rotation, MoonOffsetOnTheSkyPlane)
{
    // A planet 5 units away on the x axis, seen from the origin.
    const double planet[3] = {5.0, 0.0, 0.0};
    struct Case { double offset[3]; double along; double east; double north; };
    const Case cases[] = {
        {{0.0, 1.0, 0.0}, 0.0, 1.0, 0.0},
        {{0.0, 0.0, -2.0}, 0.0, 0.0, -2.0},
        {{3.0, 0.0, 0.0}, 3.0, 0.0, 0.0},  // straight behind: no offset on the sky
    };
    for (const Case& c : cases) {
        double s[3] = {c.offset[0], c.offset[1], c.offset[2]};
        double east = 0.0;
        double north = 0.0;
        ProjectOntoSkyPlane(planet, s, east, north);
        ExpectVector(s, c.along, c.east, c.north);
        EXPECT_NEAR(east, std::atan(c.east / 5.0), kTight);
        EXPECT_NEAR(north, std::atan(c.north / 5.0), kTight);
    }
}

// Off the equator the line of sight, the east and the north of the planet are
// built by hand from its right ascension a and declination d: the line of
// sight (cos d cos a, cos d sin a, sin d), the east (-sin a, cos a, 0) and the
// north (-sin d cos a, -sin d sin a, cos d). An offset along each comes out
// as that axis alone, and any offset keeps its length.
TEST(Rotation, MoonOffsetOffTheEquatorKeepsItsLength)
{
    struct Planet { double ra; double dec; double distance; };
    const Planet planets[] = {
        {0.0, 30.0, 5.0}, {163.0, 11.6, 1.04}, {251.0, -26.4, 0.46}, {95.0, 89.0, 9.1}, {320.0, -70.0, 2.0},
    };
    for (const Planet& p : planets) {
        const double a = p.ra * kDegToRad;
        const double d = p.dec * kDegToRad;
        const double sight[3] = {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
        const double eastAxis[3] = {-std::sin(a), std::cos(a), 0.0};
        const double northAxis[3] = {-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)};
        const double position[3] = {p.distance * sight[0], p.distance * sight[1], p.distance * sight[2]};
        const double* axes[3] = {sight, eastAxis, northAxis};
        for (int k = 0; k < 3; ++k) {
            double s[3] = {2.0 * axes[k][0], 2.0 * axes[k][1], 2.0 * axes[k][2]};
            double east = 0.0;
            double north = 0.0;
            ProjectOntoSkyPlane(position, s, east, north);
            ExpectVector(s, k == 0 ? 2.0 : 0.0, k == 1 ? 2.0 : 0.0, k == 2 ? 2.0 : 0.0);
            EXPECT_NEAR(east, k == 1 ? std::atan(2.0 / p.distance) : 0.0, kTight) << p.dec;
            EXPECT_NEAR(north, k == 2 ? std::atan(2.0 / p.distance) : 0.0, kTight) << p.dec;
        }
        // A mixed offset: its three parts are its dot products with the axes.
        const double offset[3] = {0.3, -1.7, 2.2};
        double s[3] = {offset[0], offset[1], offset[2]};
        double east = 0.0;
        double north = 0.0;
        ProjectOntoSkyPlane(position, s, east, north);
        ExpectVector(s, Dot(offset, sight), Dot(offset, eastAxis), Dot(offset, northAxis));
        EXPECT_NEAR(VectorLength(s), VectorLength(offset), kTight) << p.dec;
    }
}

TEST(Rotation, LonLatDifference)
{
    const double a[3] = {0.6, 0.3, 0.2};
    double dLon = 9.0;
    double dLat = 9.0;
    LonLatDifference(a, a, dLon, dLat);
    EXPECT_EQ(dLon, 0.0);
    EXPECT_EQ(dLat, 0.0);

    const double east[3] = {1.0, 0.0, 0.0};
    const double west[3] = {-1.0, 0.0, 0.0};
    LonLatDifference(east, west, dLon, dLat);
    EXPECT_NEAR(dLon, kPi, 1e-15);
    EXPECT_EQ(dLat, 0.0);

    // A small change by the first-order formulas matches the exact difference;
    // a change across 0h comes out short, not nearly a full turn.
    struct Case { double lonA; double latA; double lonB; double latB; double lengthB; };
    const Case cases[] = {
        {1.0, 0.3, 1.0 + 2e-5, 0.3 - 1e-5, 1.0},  // first-order branch
        {kHalfPi, 0.3, kHalfPi - 3e-5, 0.3, 1.0},  // x exactly 0 at 6h
        {0.5, -0.8, 0.9, -0.6, 1.7},              // exact branch
        {kTwoPi - 0.01, 0.1, 0.02, 0.12, 1.7},    // across 0h
    };
    for (const Case& c : cases) {
        double va[3];
        double vb[3];
        DirectionToVector(c.lonA, c.latA, va);
        DirectionToVector(c.lonB, c.latB, vb);
        for (double& x : vb)
            x *= c.lengthB;
        LonLatDifference(va, vb, dLon, dLat);
        EXPECT_NEAR(dLon, std::remainder(c.lonB - c.lonA, kTwoPi), 1e-9) << c.lonA;
        EXPECT_NEAR(dLat, c.latB - c.latA, 1e-9) << c.lonA;
    }
}

}  // namespace
