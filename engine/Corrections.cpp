#include "Corrections.h"

#include "Angles.h"
#include "Constants.h"
#include "Obliquity.h"
#include "Rotation.h"
#include "SiderealTime.h"

#include <cmath>

namespace {

// The interval over which the Earth's velocity is taken, days.
constexpr double kVelocityInterval = 1.0 / 1440.0;

// The Earth's position one minute before the last jde asked for. Relies on the
// single UI thread.
struct SEarthVelocityCache
{
    double m_jde = kEmptyCacheKey;
    double m_earlier[3] = {0.0, 0.0, 0.0};
};
SEarthVelocityCache g_earthVelocityCache;

// The Earth's heliocentric velocity at jde, AU per day, from its position earth
// at jde and the cached one a minute earlier. Without a position source the
// Earth is taken at rest.
void EarthVelocity(const HeliocentricPosition& earthAt, const double earth[3], double jde, double v[3])
{
    SEarthVelocityCache& cache = g_earthVelocityCache;
    if (!earthAt) {
        v[0] = v[1] = v[2] = 0.0;
        return;
    }
    if (jde != cache.m_jde) {
        earthAt(jde - kVelocityInterval, cache.m_earlier);
        cache.m_jde = jde;
    }
    for (int k = 0; k < 3; ++k)
        v[k] = (earth[k] - cache.m_earlier[k]) / kVelocityInterval;
}

double Distance(const double a[3], const double b[3])
{
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    return VectorLength(d);
}

}  // namespace

void AnnualAberration(double& dRa, double& dDec, double ra, double dec, double jde, double sunLongitude)
{
    // The constant of aberration.
    constexpr double kKappa = 20.49552 * kArcsecToRad;
    const double t = (jde - kJ2000) / kDaysPerCentury;
    const double e = 0.016708617 - 0.000042037 * t - 0.0000001236 * t * t;
    const double perihelion = (102.93735 + 1.71953 * t + 0.00046 * t * t) * kDegToRad;
    const double eps = MeanObliquity(jde);

    const double cosDec = GuardNearZero(std::cos(dec));
    const double sinDec = std::sin(dec);
    const double cosEps = GuardNearZero(std::cos(eps));
    const double sinRa = std::sin(ra);
    const double cosRa = std::cos(ra);
    const double cosPi = std::cos(perihelion);
    const double sinPi = std::sin(perihelion);
    const double cosL = std::cos(sunLongitude);
    const double sinL = std::sin(sunLongitude);
    const double q = std::sin(eps) / cosEps * cosDec - sinRa * sinDec;
    dRa = (e * (cosRa * cosPi * cosEps + sinRa * sinPi) - (cosRa * cosL * cosEps + sinRa * sinL)) * kKappa / cosDec;
    dDec = (e * (cosPi * cosEps * q + cosRa * sinDec * sinPi) - (cosL * cosEps * q + cosRa * sinDec * sinL)) * kKappa;
}

void CorrectLightTime(const HeliocentricPosition& bodyAt, const HeliocentricPosition& earthAt,
                      const double earth[3], double body[3], double& lightMinutes,
                      double& dLon, double& dLat, double& rateLon, double& rateLat, double jde)
{
    // The light delay in the Sun's gravity field, days (2 GM / c^3).
    constexpr double kRelativisticDelay = 1.97e-8;
    const double geometric[3] = {body[0] - earth[0], body[1] - earth[1], body[2] - earth[2]};
    const double e = VectorLength(earth);
    double tau = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double q = VectorLength(body);
        const double dist = Distance(earth, body);
        double delay = 0.0;
        // Only a body at the Sun itself leaves no room for the path's logarithm.
        if (e + q - dist > 0.0)
            delay = kRelativisticDelay * std::log((e + q + dist) / (e + q - dist));
        tau = (dist + delay) / kSpeedOfLightAuPerDay;
        if (bodyAt)
            bodyAt(jde - tau, body);
    }
    lightMinutes = tau * 1440.0;

    const double retarded[3] = {body[0] - earth[0], body[1] - earth[1], body[2] - earth[2]};
    LonLatDifference(geometric, retarded, dLon, dLat);

    double v[3];
    EarthVelocity(earthAt, earth, jde, v);
    const double apparent[3] = {retarded[0] + v[0] * tau, retarded[1] + v[1] * tau, retarded[2] + v[2] * tau};
    double lonChange = 0.0;
    double latChange = 0.0;
    LonLatDifference(apparent, geometric, lonChange, latChange);
    // A body at the Earth's own place has no light time over which to move.
    rateLon = tau > 0.0 ? lonChange / tau : 0.0;
    rateLat = tau > 0.0 ? latChange / tau : 0.0;
}

void ApplyAberration(const HeliocentricPosition& earthAt, const double earth[3], double direction[3],
                     double& dLon, double& dLat, double jde)
{
    double beta[3];
    EarthVelocity(earthAt, earth, jde, beta);
    for (double& component : beta)
        component /= kSpeedOfLightAuPerDay;
    const double b2 = beta[0] * beta[0] + beta[1] * beta[1] + beta[2] * beta[2];
    const double pb = direction[0] * beta[0] + direction[1] * beta[1] + direction[2] * beta[2];
    const double g = std::sqrt(1.0 - b2);
    const double k1 = g / (1.0 + pb);
    const double k2 = (1.0 + pb / (1.0 + g)) / (1.0 + pb);
    double turned[3];
    for (int k = 0; k < 3; ++k)
        turned[k] = k1 * direction[k] + k2 * beta[k];
    LonLatDifference(direction, turned, dLon, dLat);
    for (int k = 0; k < 3; ++k)
        direction[k] = turned[k];
}

STopocentricPlace TopocentricCorrection(double longitude, double geocentricLatitude, double geocentricRadius,
                                        double ra, double dec, double distance, double jd, double jde)
{
    // The constant of diurnal aberration at the equator, 0.3191".
    constexpr double kDiurnal = 1.5472e-6;
    STopocentricPlace place;
    const double lst = SiderealTime(jd, jde, longitude);
    place.m_siderealTime = lst;
    const double hourAngle = lst - ra;
    const double cosDec = GuardNearZero(std::cos(dec));
    const double rhoCos = geocentricRadius * std::cos(geocentricLatitude);
    const double rhoSin = geocentricRadius * std::sin(geocentricLatitude);
    place.m_dRaDiurnal = kDiurnal * rhoCos * std::cos(hourAngle) / cosDec;
    place.m_dDecDiurnal = kDiurnal * rhoCos * std::sin(hourAngle) * std::sin(dec);
    const double raD = ra + place.m_dRaDiurnal;
    const double decD = dec + place.m_dDecDiurnal;

    const double r = distance * kMetresPerAu / kEarthRadiusMetres;
    const double body[3] = {r * std::cos(decD) * std::cos(raD), r * std::cos(decD) * std::sin(raD), r * std::sin(decD)};
    const double observer[3] = {rhoCos * std::cos(lst), rhoCos * std::sin(lst), rhoSin};
    const double topo[3] = {body[0] - observer[0], body[1] - observer[1], body[2] - observer[2]};
    place.m_ra = NormalizeAngle(std::atan2(topo[1], topo[0]));
    place.m_dec = ClampedAsin(topo[2] / VectorLength(topo));
    double dRa = 0.0;
    double dDec = 0.0;
    LonLatDifference(body, topo, dRa, dDec);
    place.m_dRaParallaxSeconds = dRa * kRadToTimeSeconds;
    place.m_dDecParallaxArcsec = dDec * kRadToArcsec;
    return place;
}
