#include "Nutation.h"

#include "Angles.h"
#include "Constants.h"
#include "NutationTable.h"
#include "Precession.h"
#include "Rotation.h"

#include <cmath>

namespace {

// Arcseconds in a full turn, the period to which the fundamental arguments'
// linear parts are reduced before the higher powers are added.
constexpr double kArcsecPerTurn = 1296000.0;
// The table's coefficients are in units of 0.0001".
constexpr double kNutationUnit = 0.0001 * kArcsecToRad;

// The last nutation computed. Relies on the single UI thread.
struct SNutationCache
{
    double m_jde = kEmptyCacheKey;
    double m_dpsi = 0.0;
    double m_deps = 0.0;
};
SNutationCache g_nutationCache;

// The sine and cosine of the last obliquity given to EquatorialToEcliptic.
// Relies on the single UI thread.
struct SObliquityCache
{
    double m_obliquity = kEmptyCacheKey;
    double m_sin = 0.0;
    double m_cos = 1.0;
};
SObliquityCache g_obliquityCache;

// A fundamental argument in radians: the linear part reduced to one turn, then
// the square and cube terms, all in arcseconds.
double FundamentalArgument(double constant, double rate, double square, double cube, double t)
{
    const double linear = constant + rate * t;
    const double reduced = linear - kArcsecPerTurn * std::floor(linear / kArcsecPerTurn);
    return (reduced + square * t * t + cube * t * t * t) * kArcsecToRad;
}

double Frac(double x)
{
    return x - std::trunc(x);
}

}  // namespace

void ComputeNutation(double& dpsi, double& deps, double jde)
{
    SNutationCache& cache = g_nutationCache;
    if (jde != cache.m_jde) {
        const double t = (jde - kJ2000) / kDaysPerCentury;
        const double arguments[5] = {
            FundamentalArgument(485866.733, 1717915922.633, 31.31, 0.064, t),    // l
            FundamentalArgument(1287099.804, 129596581.224, -0.577, -0.012, t),  // l'
            FundamentalArgument(335778.877, 1739527263.137, -13.257, 0.011, t),  // F
            FundamentalArgument(1072261.307, 1602961601.328, -6.891, 0.019, t),  // D
            FundamentalArgument(450160.28, -6962890.539, 7.455, 0.008, t),       // Omega
        };
        // The rates are per Julian millennium.
        const double millennia = t / 10.0;
        double sumPsi = 0.0;
        double sumEps = 0.0;
        for (const SNutationTerm& term : kNutationTerms) {
            double a = 0.0;
            for (int k = 0; k < 5; ++k)
                a += term.m_multipliers[k] * arguments[k];
            sumPsi += (term.m_sinCoefficient + term.m_sinRate * millennia) * std::sin(a);
            sumEps += (term.m_cosCoefficient + term.m_cosRate * millennia) * std::cos(a);
        }
        cache.m_jde = jde;
        cache.m_dpsi = sumPsi * kNutationUnit;
        cache.m_deps = sumEps * kNutationUnit;
    }
    dpsi = cache.m_dpsi;
    deps = cache.m_deps;
}

double MeanObliquity(double jde)
{
    const double u = (jde - kJ2000) / kDaysPerMillennium;
    static constexpr double kCoefficients[] = {
        84381.406173, -468.3396, -0.0175, 1.9989, -0.005138, -0.0024967,
        -0.00003905, 0.000000712, 0.0000002787, 0.00000000579, 0.000000000245,
    };
    double arcsec = 0.0;
    for (int k = 10; k >= 0; --k)
        arcsec = arcsec * u + kCoefficients[k];
    return arcsec * kArcsecToRad;
}

double TrueObliquity(double jde)
{
    const double t = (jde - kJ2000) / kDaysPerCentury;
    const double degrees = 23.43929111 - (46.815 * t + 0.00059 * t * t - 0.001813 * t * t * t) / 3600.0;
    return degrees * kDegToRad + NutationInObliquity1900(jde);
}

double NutationInObliquity1900(double jde)
{
    // Julian centuries from 1900 January 0.5.
    const double t = (jde - 2415020.0) / kDaysPerCentury;
    const double t2 = t * t;
    const double sunLon = (279.6967 + 0.000303 * t2 + 360.0 * Frac(100.0021358 * t)) * kDegToRad;
    const double moonLon = (270.4342 - 0.001133 * t2 + 360.0 * Frac(1336.855231 * t)) * kDegToRad;
    const double sunAnomaly = (358.4758 - 0.00015 * t2 + 360.0 * Frac(99.99736056 * t)) * kDegToRad;
    const double moonAnomaly = (296.1046 + 0.009192 * t2 + 360.0 * Frac(1325.552359 * t)) * kDegToRad;
    const double node = (259.1833 + 0.002078 * t2 - 360.0 * Frac(5.372616667 * t)) * kDegToRad;
    const double arcsec = (9.21 + 0.00091 * t) * std::cos(node)
                        + (0.5522 - 0.00029 * t) * std::cos(2.0 * sunLon)
                        - 0.0904 * std::cos(2.0 * node)
                        + 0.0884 * std::cos(2.0 * moonLon)
                        + 0.0216 * std::cos(2.0 * sunLon + sunAnomaly)
                        + 0.0183 * std::cos(2.0 * moonLon - node)
                        + 0.0113 * std::cos(2.0 * moonLon + moonAnomaly)
                        - 0.0093 * std::cos(2.0 * sunLon - sunAnomaly)
                        - 0.0066 * std::cos(2.0 * sunLon - node);
    return arcsec * kArcsecToRad;
}

void NutateEquatorial(double& dRa, double& dDec, double jde, double ra, double dec)
{
    double dpsi = 0.0;
    double deps = 0.0;
    ComputeNutation(dpsi, deps, jde);
    const double eps = MeanObliquity(jde);
    const double tanDec = std::sin(dec) / GuardNearZero(std::cos(dec));
    dRa = (std::cos(eps) + std::sin(eps) * std::sin(ra) * tanDec) * dpsi - std::cos(ra) * tanDec * deps;
    dDec = std::sin(eps) * std::cos(ra) * dpsi + std::sin(ra) * deps;
}

void ApplyNutation(double v[3], double& dpsi, double& deps, double& dRaSeconds,
                   double& dDecArcsec, double jde)
{
    ComputeNutation(dpsi, deps, jde);
    const double eps = MeanObliquity(jde);
    const double epsTrue = eps + deps;
    const double sinPsi = std::sin(dpsi);
    const double cosPsi = std::cos(dpsi);
    const double sinE = std::sin(eps);
    const double cosE = std::cos(eps);
    const double sinT = std::sin(epsTrue);
    const double cosT = std::cos(epsTrue);
    const double sinDeps = std::sin(deps);
    // N = R1(-eps') R3(-dpsi) R1(eps), written with sin(deps) and 1 - cos(dpsi)
    // where the differences of nearly equal products would lose precision.
    const double n[9] = {
        cosPsi, -sinPsi * cosE, -sinPsi * sinE,
        sinPsi * cosT, cosPsi * cosE * cosT + sinE * sinT, -((1.0 - cosPsi) * sinE * cosT + sinDeps),
        sinPsi * sinT, (cosPsi - 1.0) * cosE * sinT + sinDeps, cosPsi * sinE * sinT + cosE * cosT,
    };
    double turned[3];
    MultiplyMatrixVector(n, v, turned);
    double dRa = 0.0;
    double dDec = 0.0;
    LonLatDifference(v, turned, dRa, dDec);
    dRaSeconds = dRa * kRadToTimeSeconds;
    dDecArcsec = dDec * kRadToArcsec;
    for (int k = 0; k < 3; ++k)
        v[k] = turned[k];
}

void EquatorialToEcliptic(double& lon, double& lat, double obliquity, double ra, double dec)
{
    SObliquityCache& cache = g_obliquityCache;
    if (obliquity != cache.m_obliquity) {
        cache.m_obliquity = obliquity;
        cache.m_sin = std::sin(obliquity);
        cache.m_cos = std::cos(obliquity);
    }
    const double cosDec = GuardNearZero(std::cos(dec));
    const double sinDec = std::sin(dec);
    const double sinRa = std::sin(ra);
    const double y = GuardNearZero(cache.m_cos * sinRa + sinDec / cosDec * cache.m_sin);
    lon = NormalizeAngle(std::atan2(y, std::cos(ra)));
    lat = ClampedAsin(sinDec * cache.m_cos - cosDec * cache.m_sin * sinRa);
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

void LonLatDifference(const double a[3], const double b[3], double& dLon, double& dLat)
{
    // Below this length a vector has no usable direction for the first-order formulas.
    constexpr double kShortest = 1e-7;
    // The largest squared change, relative to the squared lengths, for which the
    // first-order formulas hold to a small fraction of an arcsecond.
    constexpr double kSmallChange = 5e-7;
    // The longitude change reported for a start direction at a pole, where
    // longitude has no meaning.
    constexpr double kUndefinedLongitudeChange = 1e38;

    const double ra = VectorLength(a);
    const double rb = VectorLength(b);
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (ra >= kShortest && rb >= kShortest && d2 / (ra * ra + rb * rb) <= kSmallChange) {
        // Written over ax^2 + ay^2 rather than divided through by ax, so that a
        // direction at right ascension 6h or 18h (x exactly 0) gets its value too.
        const double equatorial2 = a[0] * a[0] + a[1] * a[1];
        if (equatorial2 == 0.0)
            dLon = kUndefinedLongitudeChange;
        else
            dLon = (a[0] * d[1] - a[1] * d[0]) / equatorial2;
        const double sinLatA = a[2] / ra;
        dLat = (b[2] / rb - sinLatA) / std::sqrt(1.0 - sinLatA * sinLatA);
        return;
    }
    dLon = NormalizeAngle(std::atan2(b[1], b[0])) - NormalizeAngle(std::atan2(a[1], a[0]));
    while (dLon > kPi)
        dLon -= kTwoPi;
    while (dLon < -kPi)
        dLon += kTwoPi;
    dLat = ClampedAsin(b[2] / rb) - ClampedAsin(a[2] / ra);
}
