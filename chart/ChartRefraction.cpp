/*
 * Turns an apparent altitude into its refraction: Bennett's arcminutes for 1010 mbar and 10 °C,
 * converted to radians and scaled by pressure over 1010 mbar and by 283 K over the temperature in
 * kelvin.
 */
#include "ChartRefraction.h"

#include "Constants.h"

#include <cmath>

namespace {

// Bennett (1982): R = 1 / tan(h + 7.31 / (h + 4.4)) + 0.001351522028 minutes
// of arc, h in degrees, at 1010 mbar and 10 deg C.
constexpr double kBennettA = 7.31;
constexpr double kBennettB = 4.4;
constexpr double kBennettOffset = 0.001351522028;
constexpr double kArcminToRad = kPi / 10800.0;
constexpr double kStandardMillibars = 1010.0;
constexpr double kStandardKelvin = 283.0;
constexpr double kCelsiusToKelvin = 273.0;

} // namespace

double RefractionAtApparentAltitude(double h, double celsius, double millibars)
{
    const double hd = h * kRadToDeg;
    const double arcmin = 1.0 / std::tan((hd + kBennettA / (hd + kBennettB)) * kDegToRad) + kBennettOffset;
    const double r = arcmin * kArcminToRad * (millibars / kStandardMillibars)
                   * (kStandardKelvin / (kCelsiusToKelvin + celsius));
    // Near hd = -4.4 the inner fraction divides by zero and the tangent runs wild, so a non-finite
    // result becomes 0.
    return std::isfinite(r) ? r : 0.0;
}
