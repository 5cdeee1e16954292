#include "CoordConversions.h"

#include "Angles.h"
#include "Constants.h"
#include "Nutation.h"
#include "Rotation.h"

#include <cmath>

namespace {

// The galactic frame on the equator of B1950.0 (IAU 1958): the north galactic
// pole at RA 12h 49m (192.25 deg), Dec +27.4 deg, and the galactic longitude of
// the ascending node of the galactic plane on that equator, 33 deg. The chart
// precesses these B1950 places to the date, so the pole must be the B1950 one:
// the J2000 pole (192.86 deg, +27.13 deg) taken as B1950 would shift the whole
// galactic frame by the half-century of precession, about 0.8 deg.
constexpr double kGalacticPoleRa = 192.25 * kDegToRad;
constexpr double kGalacticPoleDec = 27.4 * kDegToRad;
constexpr double kGalacticNodeLongitude = 33.0 * kDegToRad;

// The sine and cosine of the last obliquity given to EclipticToEquatorial.
struct SObliquityCache {
    double m_obliquity = kEmptyCacheKey;
    double m_sin = 0.0;
    double m_cos = 1.0;
};
SObliquityCache g_obliquityCache;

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

void GalacticToEquatorial(double l, double b, double& ra, double& dec)
{
    const double delta = l - kGalacticNodeLongitude;
    const double sinPole = std::sin(kGalacticPoleDec);
    const double cosPole = std::cos(kGalacticPoleDec);
    const double sinDec = cosPole * std::cos(b) * std::sin(delta) + sinPole * std::sin(b);
    const double a = GuardNearZero(std::cos(delta) * std::cos(b));
    const double e = cosPole * std::sin(b) - sinPole * std::cos(b) * std::sin(delta);
    ra = NormalizeAngle(std::atan2(a, e) + kGalacticPoleRa);
    dec = ClampedAsin(sinDec);
}

void EquatorialB1950ToGalactic(double ra, double dec, double& l, double& b)
{
    EquatorialToGalacticFrame(l, b, ra, dec, kGalacticPoleRa, kGalacticPoleDec, kGalacticNodeLongitude);
}

void GalacticToEquatorialOfDate(const SRotation& b1950ToDate, double l, double b, double& ra,
                                double& dec)
{
    double ra1950 = 0.0;
    double dec1950 = 0.0;
    GalacticToEquatorial(l, b, ra1950, dec1950);
    double v[3];
    DirectionToVector(ra1950, dec1950, v);
    double turned[3];
    MultiplyMatrixVector(b1950ToDate.m_matrix, v, turned);
    ra = NormalizeAngle(std::atan2(turned[1], turned[0]));
    dec = std::atan2(turned[2], std::sqrt(turned[0] * turned[0] + turned[1] * turned[1]));
}
