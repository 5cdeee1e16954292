#include "Refraction.h"

#include "Constants.h"

#include <algorithm>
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
// The weather's scale of the standard refraction is held to this: no air at
// the ground comes near it (the coldest and densest on record, about -40 deg C
// at 1084 mbar, gives 1.30), and below 1.9 the apparent altitude keeps rising
// with the true one. A near-absolute-zero temperature or a pressure of
// thousands of millibars, which the weather values can hold, would otherwise
// scale it hundreds of times and lift points far below the horizon above it.
constexpr double kMaxWeatherScale = 1.5;

// Below the horizon the formula first keeps growing as the altitude falls,
// up to 56.9' at an apparent -1.696 deg (where h + 4.4 = sqrt(7.31)); from
// there it shrinks again and turns over at its pole, -4.4 deg, into values of
// either sign without any meaning. Between those two altitudes the refraction
// tapers smoothly (a cubic with zero slope at both ends) from the formula's
// greatest value to none, and below the pole there is none: the altitude stays
// continuous and rising, so a point far below the horizon keeps its true
// altitude and every altitude has one apparent altitude.
const double kBennettPeakDegrees = std::sqrt(kBennettA) - kBennettB;
constexpr double kNoRefractionDegrees = -kBennettB;

// The accuracy to which the apparent altitude is solved.
constexpr double kTolerance = 0.1 * kArcsecToRad;
// The false-position steps converge in a handful of steps; the bound only
// guards against weather values so absurd that the altitude stops rising.
constexpr int kMaxSteps = 100;

// Inches of mercury to millibars.
constexpr double kMillibarsPerInchOfMercury = 33.8653;

double BennettArcmin(double degrees)
{
    return 1.0 / std::tan((degrees + kBennettA / (degrees + kBennettB)) * kDegToRad) + kZenithOffsetArcmin;
}

// The refraction at an apparent altitude in degrees, minutes of arc, for the
// formula's standard weather.
double StandardRefractionArcmin(double degrees)
{
    if (degrees >= kBennettPeakDegrees)
        return BennettArcmin(degrees);
    if (degrees > kNoRefractionDegrees) {
        const double u = (degrees - kNoRefractionDegrees) / (kBennettPeakDegrees - kNoRefractionDegrees);
        return BennettArcmin(kBennettPeakDegrees) * u * u * (3.0 - 2.0 * u);
    }
    return 0.0;
}

}  // namespace

double RefractionAtApparentAltitude(double h, double celsius, double millibars)
{
    const double arcmin = StandardRefractionArcmin(h * kRadToDeg);
    const double scale = (millibars / kStandardMillibars) * (kStandardKelvin / (kCelsiusToKelvin + celsius));
    // No scale at all (absolute zero or colder by the formula's 273) means
    // no air to bend the light.
    if (!std::isfinite(scale) || scale <= 0.0)
        return 0.0;
    const double r = arcmin * kArcminToRad * std::min(scale, kMaxWeatherScale);
    return std::isfinite(r) ? r : 0.0;
}

void Refraction(double& altitude, double celsius, double millibars)
{
    const double h = altitude;
    // The apparent altitude lies between the true one and the true one lifted
    // by the greatest refraction there is (lowered, for weather that makes it
    // negative).
    const double largest = RefractionAtApparentAltitude(kBennettPeakDegrees * kDegToRad, celsius, millibars);
    if (!std::isfinite(h) || largest == 0.0)
        return;
    auto excess = [=](double apparent) {
        return apparent - RefractionAtApparentAltitude(apparent, celsius, millibars) - h;
    };
    double low = h + std::min(largest, 0.0);
    double high = h + std::max(largest, 0.0);
    double fLow = excess(low);
    double fHigh = excess(high);
    if (fLow == 0.0 || fHigh == 0.0) {
        altitude = fLow == 0.0 ? low : high;
        return;
    }
    if (!(fLow < 0.0 && fHigh > 0.0))
        return;
    // False position, with the Illinois halving of the end that stays.
    int kept = 0;
    double x = low;
    double fx = fLow;
    for (int n = 0; n < kMaxSteps && std::fabs(fx) > kTolerance && high - low > kTolerance; ++n) {
        x = (low * fHigh - high * fLow) / (fHigh - fLow);
        fx = excess(x);
        if (fx < 0.0) {
            low = x;
            fLow = fx;
            if (kept < 0)
                fHigh *= 0.5;
            kept = -1;
        } else {
            high = x;
            fHigh = fx;
            if (kept > 0)
                fLow *= 0.5;
            kept = 1;
        }
    }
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
