#include "CoordinateConversions.h"

#include "Angles.h"
#include "Constants.h"
#include "Obliquity.h"
#include "Precession.h"
#include "Rotation.h"

#include <cmath>

namespace {

// The sine and cosine of the last obliquity either ecliptic conversion was
// given. Each thread keeps its own.
struct SObliquityCache
{
    double m_obliquity = kEmptyCacheKey;
    double m_sin = 0.0;
    double m_cos = 1.0;
};
// The engine only ever links statically into the program, so its per-thread
// caches can use the initial-exec model: a load from the thread pointer, not a
// call to __tls_get_addr (the code is position-independent for Qt's sake).
[[gnu::tls_model("initial-exec")]] thread_local SObliquityCache g_obliquityCache;

const SObliquityCache& ObliquitySinCos(double obliquity)
{
    SObliquityCache& cache = g_obliquityCache;
    if (obliquity != cache.m_obliquity) {
        cache.m_obliquity = obliquity;
        cache.m_sin = std::sin(obliquity);
        cache.m_cos = std::cos(obliquity);
    }
    return cache;
}

}  // namespace

void EquatorialToEcliptic(double& lon, double& lat, double obliquity, double ra, double dec)
{
    const SObliquityCache& eps = ObliquitySinCos(obliquity);
    const double cosDec = GuardNearZero(std::cos(dec));
    const double sinDec = std::sin(dec);
    const double sinRa = std::sin(ra);
    const double y = GuardNearZero(eps.m_cos * sinRa + sinDec / cosDec * eps.m_sin);
    lon = NormalizeAngle(std::atan2(y, std::cos(ra)));
    lat = ClampedAsin(sinDec * eps.m_cos - cosDec * eps.m_sin * sinRa);
}

void EclipticToEquatorial(double& ra, double& dec, double obliquity, double lon, double lat)
{
    const SObliquityCache& eps = ObliquitySinCos(obliquity);
    const double cosLat = GuardNearZero(std::cos(lat));
    const double sinLat = std::sin(lat);
    const double sinLon = std::sin(lon);
    const double y = GuardNearZero(eps.m_cos * sinLon - sinLat / cosLat * eps.m_sin);
    ra = NormalizeAngle(std::atan2(y, std::cos(lon)));
    dec = ClampedAsin(sinLat * eps.m_cos + cosLat * eps.m_sin * sinLon);
}

void EquatorialToEclipticVector(const double v[3], double polar[3], int precessFirst, double jde)
{
    const double r = VectorLength(v);
    double w[3] = {v[0], v[1], v[2]};
    if (precessFirst != 0)
        PrecessVector(w, kToDate, jde);
    const double eps = MeanObliquity(jde);
    const double y = std::cos(eps) * w[1] + std::sin(eps) * w[2];
    const double z = std::cos(eps) * w[2] - std::sin(eps) * w[1];
    polar[0] = NormalizeAngle(std::atan2(y, w[0]));
    polar[1] = ClampedAsin(z / r);
    polar[2] = r;
}

void EquatorialToGalactic(double& l, double& b, double ra, double dec)
{
    const double sinPole = std::sin(kGalacticPoleDec);
    const double cosPole = std::cos(kGalacticPoleDec);
    const double sinB = std::cos(dec) * cosPole * std::cos(ra - kGalacticPoleRa) + sinPole * std::sin(dec);
    const double y = GuardNearZero(std::sin(dec) - sinB * sinPole);
    const double x = std::sin(ra - kGalacticPoleRa) * std::cos(dec) * cosPole;
    l = NormalizeAngle(std::atan2(y, x) + kGalacticNodeLongitude);
    b = ClampedAsin(sinB);
}

void GalacticToEquatorial(double& ra, double& dec, double l, double b)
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

void EquatorialOfDateToGalactic(double& l, double& b, const SRotation& j2000ToDate, double ra, double dec)
{
    // A precession is a rotation: its transpose turns the date back to J2000.0.
    const double* m = j2000ToDate.m_matrix;
    const double back[9] = {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
    double v[3];
    DirectionToVector(ra, dec, v);
    double turned[3];
    MultiplyMatrixVector(back, v, turned);
    double ra2000 = 0.0;
    double dec2000 = 0.0;
    VectorToRaDec(turned, ra2000, dec2000);
    EquatorialToGalactic(l, b, ra2000, dec2000);
}

void GalacticToEquatorialOfDate(double& ra, double& dec, const SRotation& j2000ToDate, double l, double b)
{
    double ra2000 = 0.0;
    double dec2000 = 0.0;
    GalacticToEquatorial(ra2000, dec2000, l, b);
    double v[3];
    DirectionToVector(ra2000, dec2000, v);
    double turned[3];
    MultiplyMatrixVector(j2000ToDate.m_matrix, v, turned);
    VectorToRaDec(turned, ra, dec);
}
