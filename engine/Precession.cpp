#include "Precession.h"

#include "Angles.h"
#include "Constants.h"
#include "Obliquity.h"
#include "Rotation.h"

#include <algorithm>
#include <cmath>

namespace {

// The J2000 pole turned to the equator of the last date PrecessPositionAngle was
// asked for. Each thread keeps its own.
struct SPoleCache
{
    double m_jd = kEmptyCacheKey;
    double m_ra = 0.0;
    double m_dec = kHalfPi;
};
// The engine only ever links statically into the program, so its per-thread
// caches can use the initial-exec model: a load from the thread pointer, not a
// call to __tls_get_addr (the code is position-independent for Qt's sake).
[[gnu::tls_model("initial-exec")]] thread_local SPoleCache g_poleCache;

template <std::size_t N>
double Horner(const double (&coefficients)[N], double x)
{
    double sum = 0.0;
    for (std::size_t k = N; k-- > 0;)
        sum = sum * x + coefficients[k];
    return sum;
}

// The sines and cosines of the four turns of PrecessVector for one date and
// direction: equator to ecliptic (e1), along the ecliptic to the node (a1),
// about the node (i1), back along the other ecliptic (a2), ecliptic to equator
// (e2).
struct SVectorTurn
{
    double m_jd = kEmptyCacheKey;
    bool m_toJ2000 = false;
    double m_cosE1 = 1.0, m_sinE1 = 0.0;
    double m_cosA1 = 1.0, m_sinA1 = 0.0;
    double m_cosI1 = 1.0, m_sinI1 = 0.0;
    double m_cosA2 = 1.0, m_sinA2 = 0.0;
    double m_cosE2 = 1.0, m_sinE2 = 0.0;
};

void ComputeVectorTurn(SVectorTurn& turn, bool toJ2000, double jd)
{
    const double u = (jd - kJ2000) / kDaysPerMillennium;
    // General precession in longitude (arcseconds, a polynomial in u times u),
    // node (radians) and inclination (radians, times u) of the moving ecliptic on
    // the J2000 ecliptic.
    static constexpr double kPrecession[] = {
        50287.91959, 110.5414, 0.076, -0.235316, -0.0018055, 0.00017451,
        0.000013095, 0.0000002424, -0.00000004759, -0.000000000866,
    };
    static constexpr double kNode[] = {
        3.052115282424, -0.04207794833, 0.00007436169, 0.000000126, -0.00000018103,
        -0.00000000354, 1.9e-10, 7.521313e-12, -1.547021e-12, -2.69151e-15, 6.6402e-16,
    };
    static constexpr double kInclination[] = {
        0.00227850649, -0.0000162442, -0.0000006012, 1.32115526e-9, -5.4000441e-11,
        2.4650839e-11, 2.50341e-13, -8.26287e-14, 7.3759e-17, 1.2147e-16,
    };
    const double pA = u * Horner(kPrecession, u) * kArcsecToRad;
    const double w = Horner(kNode, u);
    const double i = u * Horner(kInclination, u);
    const double epsDate = MeanObliquity(jd);
    const double e1 = toJ2000 ? epsDate : kObliquityJ2000;
    const double a1 = toJ2000 ? w + pA : w;
    const double i1 = toJ2000 ? -i : i;
    const double a2 = toJ2000 ? -w : -w - pA;
    const double e2 = toJ2000 ? kObliquityJ2000 : epsDate;
    turn.m_cosE1 = std::cos(e1);
    turn.m_sinE1 = std::sin(e1);
    turn.m_cosA1 = std::cos(a1);
    turn.m_sinA1 = std::sin(a1);
    turn.m_cosI1 = std::cos(i1);
    turn.m_sinI1 = std::sin(i1);
    turn.m_cosA2 = std::cos(a2);
    turn.m_sinA2 = std::sin(a2);
    turn.m_cosE2 = std::cos(e2);
    turn.m_sinE2 = std::sin(e2);
    turn.m_toJ2000 = toJ2000;
    turn.m_jd = jd;
}

// The turns of the last two dates and directions PrecessVector was asked for:
// the apparent place of a body precesses both to B1950 and to its date, body
// after body. Each thread keeps its own; the older entry gives way.
struct SVectorTurnCache
{
    SVectorTurn m_entries[2];
    int m_newest = 0;
};
// Initial-exec, as the pole cache above.
[[gnu::tls_model("initial-exec")]] thread_local SVectorTurnCache g_vectorTurnCache;

const SVectorTurn& VectorTurnOf(bool toJ2000, double jd)
{
    SVectorTurnCache& cache = g_vectorTurnCache;
    for (const SVectorTurn& entry : cache.m_entries) {
        if (entry.m_jd == jd && entry.m_toJ2000 == toJ2000)
            return entry;
    }
    cache.m_newest ^= 1;
    SVectorTurn& entry = cache.m_entries[cache.m_newest];
    ComputeVectorTurn(entry, toJ2000, jd);
    return entry;
}

}  // namespace

void PrecessionMatrix(SRotation& rotation, double fromJd, double toJd)
{
    const double bigT = (fromJd - kJ2000) / kDaysPerCentury;
    const double t = (toJd - fromJd) / kDaysPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double rate = 2306.2181 + 1.39656 * bigT - 0.000139 * bigT * bigT;
    const double zeta = (rate * t + (0.30188 - 0.000344 * bigT) * t2 + 0.017998 * t3) * kArcsecToRad;
    const double z = (rate * t + (1.09468 + 0.000066 * bigT) * t2 + 0.018203 * t3) * kArcsecToRad;
    const double theta = ((2004.3109 - 0.8533 * bigT - 0.000217 * bigT * bigT) * t
                          - (0.42665 + 0.000217 * bigT) * t2 - 0.041833 * t3) * kArcsecToRad;
    const double cZeta = std::cos(zeta);
    const double sZeta = std::sin(zeta);
    const double cZ = std::cos(z);
    const double sZ = std::sin(z);
    const double cTheta = std::cos(theta);
    const double sTheta = std::sin(theta);
    double* m = rotation.m_matrix;
    m[0] = cZeta * cTheta * cZ - sZeta * sZ;
    m[1] = -sZeta * cTheta * cZ - cZeta * sZ;
    m[2] = -sTheta * cZ;
    m[3] = cZeta * cTheta * sZ + sZeta * cZ;
    m[4] = -sZeta * cTheta * sZ + cZeta * cZ;
    m[5] = -sTheta * sZ;
    m[6] = cZeta * sTheta;
    m[7] = -sZeta * sTheta;
    m[8] = cTheta;
}

void PrecessVector(double v[3], int direction, double jd)
{
    if (jd == kJ2000)
        return;
    const SVectorTurn& turn = VectorTurnOf(direction == kToJ2000, jd);
    // Equator to ecliptic.
    const double x1 = v[0];
    const double y1 = turn.m_cosE1 * v[1] + turn.m_sinE1 * v[2];
    const double z1 = -turn.m_sinE1 * v[1] + turn.m_cosE1 * v[2];
    // From the one ecliptic to the other through their common node.
    const double x2 = turn.m_cosA1 * x1 + turn.m_sinA1 * y1;
    const double y2 = -turn.m_sinA1 * x1 + turn.m_cosA1 * y1;
    const double y3 = turn.m_cosI1 * y2 + turn.m_sinI1 * z1;
    const double z3 = -turn.m_sinI1 * y2 + turn.m_cosI1 * z1;
    const double x4 = turn.m_cosA2 * x2 + turn.m_sinA2 * y3;
    const double y4 = -turn.m_sinA2 * x2 + turn.m_cosA2 * y3;
    // Ecliptic back to equator.
    v[0] = x4;
    v[1] = turn.m_cosE2 * y4 - turn.m_sinE2 * z3;
    v[2] = turn.m_sinE2 * y4 + turn.m_cosE2 * z3;
}

double PrecessPositionAngle(double jd, double ra, double dec, double pa)
{
    SPoleCache& cache = g_poleCache;
    if (jd != cache.m_jd) {
        SRotation toDate;
        PrecessionMatrix(toDate, kJ2000, jd);
        ApplyMatrixToRaDec(toDate, cache.m_ra, cache.m_dec, 0.0, kHalfPi);
        cache.m_jd = jd;
    }
    const double da = ra - cache.m_ra;
    const double cosDp = std::cos(cache.m_dec);
    const double sinDp = std::sin(cache.m_dec);
    const double c = std::cos(dec) * cosDp * std::cos(da) + std::sin(dec) * sinDp;
    const double rho = std::acos(std::clamp(c, -1.0, 1.0));
    double theta = 0.0;
    if (rho != 0.0)
        theta = std::atan2(std::sin(da) * cosDp, sinDp * std::cos(dec) - std::sin(dec) * cosDp * std::cos(da));
    return pa - theta;
}

bool SJ2000Precession::SetDate(double jde)
{
    if (jde == m_cachedJde)
        return false;
    m_cachedJde = jde;
    PrecessionMatrix(m_rotation, kJ2000, jde);
    return true;
}

void SJ2000Precession::ToDate(double ra, double dec, double& raOfDate, double& decOfDate)
{
    ApplyMatrixToRaDec(m_rotation, raOfDate, decOfDate, ra, dec);
}
