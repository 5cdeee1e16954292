/*
 * Checks Triton's mean anomaly at time 0, and that its magnitude and angular radius come from
 * Neptune's retarded place alone. The magnitude is -1.24 plus 5 log10 of Neptune's radius vector
 * times its distance, with no phase-angle term. The angular radius is the angle that 1353.4 km
 * subtends at Neptune's distance converted from AU to km.
 */
#include "Triton.h"

#include "Constants.h"
#include "Location.h"
#include "Satellite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Triton, MeanAnomalyAtTheEpochIsNormalised)
{
    EXPECT_NEAR(TritonMeanAnomaly(0.0) * kRadToDeg, 173.12151146, 1e-9);
}

TEST(Triton, MagnitudeHasNoPhaseTerm)
{
    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0, kElevationMetres);
    for (double jde : { 2451545.0, 2460310.5 }) {
        SSatellite triton;
        ComputeTriton(&triton, place, jde, jde);
        SSatelliteParent parent;
        ComputeSatelliteParent(parent, kPlanetNeptune, jde, jde, place);
        const SPlanet& neptune = parent.m_retarded;
        EXPECT_DOUBLE_EQ(triton.m_magnitude, -1.24 + 5.0 * std::log10(neptune.m_radiusVector * neptune.m_distance));
        EXPECT_DOUBLE_EQ(triton.m_angularRadius, std::asin(1353.4 / (neptune.m_distance * 149597870.691)));
    }
}

} // namespace
