#include "Obliquity.h"

#include "Constants.h"

#include <cmath>

namespace {

double Frac(double x)
{
    return x - std::trunc(x);
}

}  // namespace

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
    const double t = (jde - kJ1900) / kDaysPerCentury;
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
