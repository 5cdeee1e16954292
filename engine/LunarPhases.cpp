#include "LunarPhases.h"

#include "Angles.h"
#include "Constants.h"
#include "LunarPhaseTable.h"

#include <cmath>

namespace {

// Lunations per Julian century (first edition).
constexpr double kLunationsPerCentury = 1236.85;

// The mean phase of lunation k, JDE (days, TT).
double MeanPhase(double k, double t)
{
    const double t2 = t * t;
    return 2451550.09765 + kSynodicMonthDays * k + 0.0001337 * t2 - 0.00000015 * t2 * t
        + 0.00000000073 * t2 * t2;
}

double PeriodicCorrection(const SLunarPhaseTerm (&terms)[kLunarPhaseTermCount], const SLunarArguments& a)
{
    const double e[3] = { 1.0, a.eccentricity, a.eccentricity * a.eccentricity };
    double sum = 0.0;
    for (const SLunarPhaseTerm& term : terms) {
        const double argument = term.multipliers[0] * a.sunAnomaly + term.multipliers[1] * a.moonAnomaly
            + term.multipliers[2] * a.latitudeArgument + term.multipliers[3] * a.node;
        sum += term.coefficient * e[term.ePower] * std::sin(argument);
    }
    return sum;
}

// The quarters' own term, added for the first quarter, subtracted for the last.
double QuarterW(const SLunarArguments& a)
{
    return 0.00306 - 0.00038 * a.eccentricity * std::cos(a.sunAnomaly) + 0.00026 * std::cos(a.moonAnomaly)
        - 0.00002 * std::cos(a.moonAnomaly - a.sunAnomaly) + 0.00002 * std::cos(a.moonAnomaly + a.sunAnomaly)
        + 0.00002 * std::cos(2.0 * a.latitudeArgument);
}

// The fourteen planetary terms: coefficient (days) and the argument
// A = phase + rate k + quadratic T^2 (degrees; only A1 has a T^2 term).
struct SPlanetaryTerm {
    double coefficient;
    double phase;
    double rate;
    double quadratic;
};

constexpr SPlanetaryTerm kPlanetaryTerms[14] = {
    { 0.000325, 299.77, 0.107408, -0.009173 },
    { 0.000165, 251.88, 0.016321, 0.0 },
    { 0.000164, 251.83, 26.651886, 0.0 },
    { 0.000126, 349.42, 36.412478, 0.0 },
    { 0.000110, 84.66, 18.206239, 0.0 },
    { 0.000062, 141.74, 53.303771, 0.0 },
    { 0.000060, 207.14, 2.453732, 0.0 },
    { 0.000056, 154.84, 7.306860, 0.0 },
    { 0.000047, 34.52, 27.261239, 0.0 },
    { 0.000042, 207.19, 0.121824, 0.0 },
    { 0.000040, 291.34, 1.844379, 0.0 },
    { 0.000037, 161.72, 24.198154, 0.0 },
    { 0.000035, 239.56, 25.513099, 0.0 },
    { 0.000023, 331.55, 3.592518, 0.0 },
};

double PlanetaryCorrection(double k, double t)
{
    double sum = 0.0;
    for (const SPlanetaryTerm& term : kPlanetaryTerms)
        sum += term.coefficient * std::sin((term.phase + term.rate * k + term.quadratic * t * t) * kDegToRad);
    return sum;
}

} // namespace

SLunarArguments LunarArguments(double k, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t2 * t2;
    SLunarArguments a;
    a.sunAnomaly = NormalizeAngle((2.5534 + 29.10535669 * k - 0.0000218 * t2 - 0.00000011 * t3) * kDegToRad);
    a.moonAnomaly = NormalizeAngle(
        (201.5643 + 385.81693528 * k + 0.0107438 * t2 + 0.00001239 * t3 - 0.000000058 * t4) * kDegToRad);
    a.latitudeArgument = NormalizeAngle(
        (160.7108 + 390.67050274 * k - 0.0016341 * t2 - 0.00000227 * t3 + 0.000000011 * t4) * kDegToRad);
    a.node = NormalizeAngle((124.7746 - 1.5637558 * k + 0.0020691 * t2 + 0.00000215 * t3) * kDegToRad);
    a.eccentricity = 1.0 - 0.002516 * t - 0.0000074 * t2;
    return a;
}

double LunationNumber(double jd)
{
    return std::floor((jd - kJ2000) / kDaysPerCentury * kLunationsPerCentury);
}

void LunarPhaseTimes(double jd, int offset, double phases[4])
{
    const double k0 = LunationNumber(jd) + offset;
    const int termsOfPhase[4] = { kNewMoonTerms, kQuarterTerms, kFullMoonTerms, kQuarterTerms };
    for (int i = 0; i < 4; ++i) {
        const double k = k0 + 0.25 * i;
        const double t = k / kLunationsPerCentury;
        const SLunarArguments a = LunarArguments(k, t);
        double correction = PeriodicCorrection(kLunarPhaseTerms[termsOfPhase[i]], a);
        if (i == 1)
            correction += QuarterW(a);
        else if (i == 3)
            correction -= QuarterW(a);
        phases[i] = MeanPhase(k, t) + correction + PlanetaryCorrection(k, t);
    }
}
