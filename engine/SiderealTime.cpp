#include "SiderealTime.h"

#include "Constants.h"
#include "Nutation.h"
#include "Obliquity.h"

#include <cmath>

double SiderealTime(double jd, double jde, double longitude)
{
    // The preceding 0h UT and the part of the day since then.
    const double whole = std::floor(jd);
    const double fraction = jd - whole;
    double jd0 = 0.0;
    double dayFraction = 0.0;
    if (fraction < 0.5) {
        jd0 = whole - 0.5;
        dayFraction = fraction + 0.5;
    } else {
        jd0 = whole + 0.5;
        dayFraction = fraction - 0.5;
    }

    double dpsi = 0.0;
    double deps = 0.0;
    ComputeNutation(dpsi, deps, jde);
    const double equationOfEquinoxes = std::cos(MeanObliquity(jde)) * dpsi * kRadToTimeSeconds;

    const double t0 = (jd0 - kJ2000) / kDaysPerCentury;
    const double t2 = t0 * t0;
    const double gmst0 = 24110.54841 + 8640184.7942063 * t0 + 0.0927701 * t2
                       - 0.0000003 * t2 * t0 - 0.000002 * t2 * t2;
    // Sidereal seconds per solar second: the time derivative of gmst0 over the
    // seconds of a Julian century.
    const double ratio = 1.0 + (8640184.7942063 + 0.1855402 * t0 - 0.0000009 * t2 - 0.000008 * t2 * t0)
                             / (kDaysPerCentury * kSecondsPerDay);
    const double seconds = gmst0 + ratio * dayFraction * kSecondsPerDay + equationOfEquinoxes
                         + longitude * kRadToTimeSeconds;
    double reduced = seconds - kSecondsPerDay * std::floor(seconds / kSecondsPerDay);
    // A tiny negative time rounds up to a whole day; the result stays below 2 pi.
    if (reduced >= kSecondsPerDay)
        reduced = 0.0;
    return reduced / kRadToTimeSeconds;
}
