#include "Precession.h"

#include "Constants.h"
#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kJ2050 = 2469807.5;

TEST(Precession, MatrixBetweenEpochs)
{
    SRotation same;
    PrecessionMatrix(same, 2440000.5, 2440000.5);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(same.m_matrix[k], k % 4 == 0 ? 1.0 : 0.0) << k;

    SRotation toJ2050;
    PrecessionMatrix(toJ2050, kJ2000, kJ2050);
    EXPECT_NEAR(toJ2050.m_matrix[0], 0.999925675749, 1e-12);
    EXPECT_NEAR(toJ2050.m_matrix[1], -0.011182276448, 1e-12);
    EXPECT_NEAR(toJ2050.m_matrix[2], -0.004857949203, 1e-12);

    // Back and forth between two epochs away from J2000: transposes of each other.
    const double from = 2405889.25855;  // B1875.0
    const double to = 2460000.5;
    SRotation forward;
    SRotation backward;
    PrecessionMatrix(forward, from, to);
    PrecessionMatrix(backward, to, from);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(forward.m_matrix[3 * row + column], backward.m_matrix[3 * column + row], 1e-12);
}

TEST(Precession, VectorPrecessionRoundTripsAndAgreesWithTheMatrix)
{
    const double untouched[3] = {0.3, -0.4, 0.5};
    for (int direction : {kToDate, kToJ2000}) {
        double v[3] = {untouched[0], untouched[1], untouched[2]};
        PrecessVector(v, direction, kJ2000);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(v[k], untouched[k]);
    }

    SRotation matrix;
    PrecessionMatrix(matrix, kJ2000, kJ2050);
    double worst = 0.0;
    for (double ra = 0.0; ra < 360.0; ra += 15.0) {
        for (double dec = -87.5; dec <= 87.5; dec += 12.5) {
            double v[3];
            DirectionToVector(ra * kDegToRad, dec * kDegToRad, v);
            double byMatrix[3];
            MultiplyMatrixVector(matrix.m_matrix, v, byMatrix);
            double byVector[3] = {2.0 * v[0], 2.0 * v[1], 2.0 * v[2]};
            PrecessVector(byVector, kToDate, kJ2050);
            EXPECT_NEAR(VectorLength(byVector), 2.0, 1e-14);
            const double d[3] = {byVector[0] / 2.0 - byMatrix[0], byVector[1] / 2.0 - byMatrix[1],
                                 byVector[2] / 2.0 - byMatrix[2]};
            worst = std::max(worst, VectorLength(d) * kRadToArcsec);

            for (double jd : {kJ2050, 1000000.5, 3000000.5}) {
                double back[3] = {v[0], v[1], v[2]};
                PrecessVector(back, kToDate, jd);
                PrecessVector(back, kToJ2000, jd);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(back[k], v[k], 1e-14);
            }
        }
    }
    EXPECT_LT(worst, 0.2);
}

TEST(Precession, VectorPrecessionToAlternatingDatesAgreesWithTheMatrix)
{
    // A body's place goes to B1950 and to its date in turn, and the next body
    // may ask for a third date: each call must use its own date and direction,
    // here checked against the IAU 1976 matrix (within the two models' 0.2").
    const double dates[] = {kJdB1950, kJ2050, kJdB1950, 2440000.5, kJ2050, 2440000.5, kJdB1950};
    const double v[3] = {0.48, -0.6, 0.64};
    for (int round = 0; round < 2; ++round) {
        for (double jd : dates) {
            SRotation matrix;
            PrecessionMatrix(matrix, kJ2000, jd);
            double byMatrix[3];
            MultiplyMatrixVector(matrix.m_matrix, v, byMatrix);
            double byVector[3] = {v[0], v[1], v[2]};
            PrecessVector(byVector, kToDate, jd);
            const double d[3] = {byVector[0] - byMatrix[0], byVector[1] - byMatrix[1], byVector[2] - byMatrix[2]};
            EXPECT_LT(VectorLength(d) * kRadToArcsec, 0.2) << jd;
            // And back again, which the same date's other direction undoes.
            PrecessVector(byVector, kToJ2000, jd);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(byVector[k], v[k], 1e-14) << jd;
        }
    }
}

TEST(Precession, PositionAngleOfDate)
{
    // At J2000 the pole of date is the J2000 pole: nothing turns.
    EXPECT_NEAR(PrecessPositionAngle(kJ2000, 1.0, 0.3, 0.7), 0.7, 1e-12);

    // Fifty years later the J2000 pole lies about 0.28 deg from the pole of date,
    // near right ascension 12h of date: an object at 6h on the equator sees it
    // turned by about that much, one at 0h hardly at all.
    EXPECT_NEAR(PrecessPositionAngle(kJ2050, 0.0, 0.0, 0.5), 0.5, 5e-5);
    const double turned = PrecessPositionAngle(kJ2050, kHalfPi, 0.0, 0.5) - 0.5;
    EXPECT_NEAR(std::fabs(turned) * kRadToDeg, 0.278, 0.002);

    // Alternating dates must not reuse the other date's pole.
    const double first = PrecessPositionAngle(kJ2050, 2.0, 0.4, 0.1);
    PrecessPositionAngle(kJ2000, 2.0, 0.4, 0.1);
    EXPECT_EQ(PrecessPositionAngle(kJ2050, 2.0, 0.4, 0.1), first);
    EXPECT_NEAR(PrecessPositionAngle(kJ2000, 2.0, 0.4, 0.1), 0.1, 1e-12);
}

}  // namespace
