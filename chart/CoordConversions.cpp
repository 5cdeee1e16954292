#include "CoordConversions.h"

#include "Angles.h"
#include "Constants.h"
#include "Nutation.h"
#include "Rotation.h"

#include <cmath>

namespace {

// The sine and cosine of the last obliquity given to EclipticToEquatorial.
struct SObliquityCache {
    double m_obliquity = kEmptyCacheKey;
    double m_sin = 0.0;
    double m_cos = 1.0;
};
SObliquityCache g_obliquityCache;

double RightAscensionOf(const double v[3])
{
    return NormalizeAngle(std::atan2(v[1], v[0]));
}

double DeclinationOf(const double v[3])
{
    return std::atan2(v[2], std::sqrt(v[0] * v[0] + v[1] * v[1]));
}

} // namespace

void EclipticToEquatorial(double lon, double lat, double obliquity, double& ra, double& dec)
{
    SObliquityCache& cache = g_obliquityCache;
    if (obliquity != cache.m_obliquity) {
        cache.m_obliquity = obliquity;
        cache.m_sin = std::sin(obliquity);
        cache.m_cos = std::cos(obliquity);
    }
    const double cosLat = GuardNearZero(std::cos(lat));
    const double sinLat = std::sin(lat);
    const double sinLon = std::sin(lon);
    const double n = GuardNearZero(cache.m_cos * sinLon - sinLat / cosLat * cache.m_sin);
    ra = NormalizeAngle(std::atan2(n, std::cos(lon)));
    dec = ClampedAsin(sinLat * cache.m_cos + cosLat * cache.m_sin * sinLon);
}

void GalacticToEquatorialOfDate(const SRotation& j2000ToDate, double l, double b, double& ra, double& dec)
{
    double ra2000 = 0.0;
    double dec2000 = 0.0;
    GalacticToEquatorial(ra2000, dec2000, l, b);
    double v[3];
    DirectionToVector(ra2000, dec2000, v);
    double turned[3];
    MultiplyMatrixVector(j2000ToDate.m_matrix, v, turned);
    ra = RightAscensionOf(turned);
    dec = DeclinationOf(turned);
}

void EquatorialOfDateToGalactic(const SRotation& j2000ToDate, double ra, double dec, double& l, double& b)
{
    // A precession is a rotation: its transpose turns the date back to J2000.0.
    const double* m = j2000ToDate.m_matrix;
    const double back[9] = {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
    double v[3];
    DirectionToVector(ra, dec, v);
    double turned[3];
    MultiplyMatrixVector(back, v, turned);
    EquatorialToGalactic(l, b, RightAscensionOf(turned), DeclinationOf(turned));
}
