#include "Projection.h"

#include "Angles.h"
#include "Constants.h"
#include "Rotation.h"

#include <algorithm>
#include <cmath>

namespace {

// The direction of the chart frame under the plane point, turned out of the
// frame; false on the back side.
bool InverseDirection(const SProjection& inverse, double x, double y, double turned[3])
{
    const double u = x / inverse.m_scale;
    const double v = y / inverse.m_scale;
    const double q = (u * u + v * v) * 0.25;
    const double direction[3] = {u / (1.0 + q), v / (1.0 + q), (1.0 - q) / (1.0 + q)};
    if (direction[2] < kBackSideLimit)
        return false;
    MultiplyMatrixVector(inverse.m_rotation.m_matrix, direction, turned);
    return true;
}

double Latitude(const double v[3])
{
    return std::atan2(v[2], std::sqrt(v[0] * v[0] + v[1] * v[1]));
}

} // namespace

bool InverseStereographic(const SProjection& inverse, double x, double y, double& ra, double& dec)
{
    double turned[3];
    if (!InverseDirection(inverse, x, y, turned))
        return false;
    ra = NormalizeAngle(std::atan2(turned[1], turned[0]));
    dec = Latitude(turned);
    return true;
}

bool InverseStereographicHorizontal(const SProjection& inverse, double x, double y, double& azimuth,
                                    double& altitude)
{
    double turned[3];
    if (!InverseDirection(inverse, x, y, turned))
        return false;
    azimuth = NormalizeAngle(kPi - std::atan2(turned[1], turned[0]));
    altitude = Latitude(turned);
    return true;
}
