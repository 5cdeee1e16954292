#include "EarthShadow.h"

#include "Constants.h"
#include "LunarPhases.h"

#include <cmath>

namespace {

// The shadow's radii without the correction u (Meeus).
constexpr double kPenumbraBase = 1.2848;
constexpr double kUmbraBase = 0.7403;

} // namespace

SEarthShadow EarthShadowElements(double jde)
{
    // T from the instant itself; k is the full moon of its lunation.
    const double t = (jde - kJ2000) / kDaysPerCentury;
    const double k = LunationNumber(jde) + 0.5;
    const SLunarArguments a = LunarArguments(k, t);
    const double m = a.sunAnomaly;
    const double mPrime = a.moonAnomaly;
    const double u = 0.0059 + 0.0046 * a.eccentricity * std::cos(m) - 0.0182 * std::cos(mPrime)
        + 0.0004 * std::cos(2.0 * mPrime) - 0.0005 * std::cos(m + mPrime);
    return SEarthShadow { kPenumbraBase + u, kUmbraBase - u };
}
