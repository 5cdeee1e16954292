#include "Refraction.h"

#include "Constants.h"

#include <cmath>

namespace {

// Bennett's formula, R = 1 / tan(h + 7.31 / (h + 4.4)) minutes of arc with h
// in degrees, holds at 1010 mbar and 10 deg C; the constant makes R exactly 0
// at the zenith.
constexpr double kBennettA = 7.31;
constexpr double kBennettB = 4.4;
constexpr double kZenithOffsetArcmin = 0.001351522028;
constexpr double kStandardMillibars = 1010.0;
constexpr double kStandardKelvin = 283.0;
constexpr double kCelsiusToKelvin = 273.0;

// The accuracy to which the apparent altitude is solved.
constexpr double kTolerance = 0.1 * kArcsecToRad;
// The secant method converges in a few steps wherever the formula is smooth.
// Within a tenth of a degree of its pole at -4.4 deg the formula oscillates and
// the steps can wander forever; the search then stops with the last estimate,
// which stays in that neighbourhood.
constexpr int kMaxSteps = 50;

// Inches of mercury to millibars.
constexpr double kMillibarsPerInchOfMercury = 33.8653;

}  // namespace

double RefractionAtApparentAltitude(double h, double celsius, double millibars)
{
    const double hd = h * kRadToDeg;
    const double arcmin = 1.0 / std::tan((hd + kBennettA / (hd + kBennettB)) * kDegToRad) + kZenithOffsetArcmin;
    const double r = arcmin * kArcminToRad * (millibars / kStandardMillibars)
                   * (kStandardKelvin / (kCelsiusToKelvin + celsius));
    return std::isfinite(r) ? r : 0.0;
}

void Refraction(double& altitude, double celsius, double millibars)
{
    auto trueAltitude = [celsius, millibars](double apparent) {
        return apparent - RefractionAtApparentAltitude(apparent, celsius, millibars);
    };
    const double h = altitude;
    double x = h;
    double y0 = trueAltitude(x);
    double step = 0.8 * (h - y0);
    x = h + step;
    double y1 = trueAltitude(x);
    double err = h - y1;
    for (int n = 0; std::fabs(err) > kTolerance && n < kMaxSteps; ++n) {
        step = err * step / (y1 - y0);
        x += step;
        y0 = y1;
        y1 = trueAltitude(x);
        err = h - y1;
    }
    if (std::isfinite(x))
        altitude = x;
}

double FahrenheitToCelsius(double fahrenheit)
{
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

double InchesOfMercuryToMillibars(double inches)
{
    return inches * kMillibarsPerInchOfMercury;
}
