#include "Nutation.h"

#include "Angles.h"
#include "Constants.h"
#include "NutationTable.h"
#include "Obliquity.h"
#include "Rotation.h"

#include <cmath>

namespace {

// Arcseconds in a full turn, the period to which the fundamental arguments'
// linear parts are reduced before the higher powers are added.
constexpr double kArcsecPerTurn = 1296000.0;
// The table's coefficients are in units of 0.0001".
constexpr double kNutationUnit = 0.0001 * kArcsecToRad;

// The nutation of the last date asked for, with what every star and body of
// that date needs of it: the mean obliquity's sine and cosine and the
// rotation from the mean to the true equator. Each thread keeps its own.
struct SNutationCache
{
    double m_jde = kEmptyCacheKey;
    double m_dpsi = 0.0;
    double m_deps = 0.0;
    double m_sinMeanObliquity = 0.0;
    double m_cosMeanObliquity = 1.0;
    // N = R1(-eps') R3(-dpsi) R1(eps), by rows.
    double m_matrix[9] = {};
};
// The engine only ever links statically into the program, so its per-thread
// caches can use the initial-exec model: a load from the thread pointer, not a
// call to __tls_get_addr (the code is position-independent for Qt's sake).
[[gnu::tls_model("initial-exec")]] thread_local SNutationCache g_nutationCache;

// A fundamental argument in radians: the linear part reduced to one turn, then
// the square and cube terms, all in arcseconds.
double FundamentalArgument(double constant, double rate, double square, double cube, double t)
{
    const double linear = constant + rate * t;
    const double reduced = linear - kArcsecPerTurn * std::floor(linear / kArcsecPerTurn);
    return (reduced + square * t * t + cube * t * t * t) * kArcsecToRad;
}

// The cache brought to jde.
const SNutationCache& NutationOfDate(double jde)
{
    SNutationCache& cache = g_nutationCache;
    if (jde == cache.m_jde)
        return cache;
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
    const double dpsi = sumPsi * kNutationUnit;
    const double deps = sumEps * kNutationUnit;
    cache.m_dpsi = dpsi;
    cache.m_deps = deps;

    const double eps = MeanObliquity(jde);
    const double epsTrue = eps + deps;
    const double sinPsi = std::sin(dpsi);
    const double cosPsi = std::cos(dpsi);
    const double sinE = std::sin(eps);
    const double cosE = std::cos(eps);
    const double sinT = std::sin(epsTrue);
    const double cosT = std::cos(epsTrue);
    const double sinDeps = std::sin(deps);
    cache.m_sinMeanObliquity = sinE;
    cache.m_cosMeanObliquity = cosE;
    // Written with sin(deps) and 1 - cos(dpsi) where the differences of nearly
    // equal products would lose precision.
    const double n[9] = {
        cosPsi, -sinPsi * cosE, -sinPsi * sinE,
        sinPsi * cosT, cosPsi * cosE * cosT + sinE * sinT, -((1.0 - cosPsi) * sinE * cosT + sinDeps),
        sinPsi * sinT, (cosPsi - 1.0) * cosE * sinT + sinDeps, cosPsi * sinE * sinT + cosE * cosT,
    };
    for (int k = 0; k < 9; ++k)
        cache.m_matrix[k] = n[k];
    return cache;
}

}  // namespace

void ComputeNutation(double& dpsi, double& deps, double jde)
{
    const SNutationCache& cache = NutationOfDate(jde);
    dpsi = cache.m_dpsi;
    deps = cache.m_deps;
}

void NutateEquatorial(double& dRa, double& dDec, double jde, double ra, double dec)
{
    const SNutationCache& nutation = NutationOfDate(jde);
    const double dpsi = nutation.m_dpsi;
    const double deps = nutation.m_deps;
    const double sinEps = nutation.m_sinMeanObliquity;
    const double cosEps = nutation.m_cosMeanObliquity;
    const double tanDec = std::sin(dec) / GuardNearZero(std::cos(dec));
    dRa = (cosEps + sinEps * std::sin(ra) * tanDec) * dpsi - std::cos(ra) * tanDec * deps;
    dDec = sinEps * std::cos(ra) * dpsi + std::sin(ra) * deps;
}

void ApplyNutation(double v[3], double& dpsi, double& deps, double& dRaSeconds,
                   double& dDecArcsec, double jde)
{
    const SNutationCache& nutation = NutationOfDate(jde);
    dpsi = nutation.m_dpsi;
    deps = nutation.m_deps;
    const double* n = nutation.m_matrix;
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
