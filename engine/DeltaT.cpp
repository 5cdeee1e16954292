#include "DeltaT.h"

#include "Angles.h"
#include "Constants.h"
#include "DeltaTTable.h"

#include <cmath>
#include <cstdint>

namespace {

// Delta T in whole seconds every hundred years from -1000 to 1700 (entry k is
// the year 100 k - 1000). Its first entry is the parabola's value at -1000 and
// its last the yearly table's 1700 value, so the branches meet.
constexpr std::int16_t kDeltaTCenturies[28] = {
    25428, 23700, 22000, 21000, 19040, 17190, 15530, 14080, 12790, 11640,
    10580, 9600, 8640, 7680, 6700, 5710, 4740, 3810, 2960, 2200,
    1570, 1090, 740, 490, 320, 200, 120, 9,
};
constexpr int kCenturyFirstYear = -1000;

// The years at which the branches change.
constexpr double kParabolaBefore = -1000.0;
constexpr double kYearlyFrom = 1700.0;
constexpr double kYearlyTo = 2021.0;
constexpr double kCubicTo = 2121.0;

// The long-term parabola, seconds.
double Parabola(double y)
{
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double YearlyEntry(int i)
{
    return kDeltaTYearly[i];
}

// The yearly table at year y in [1700, 2021], seconds.
double YearlyTable(double y)
{
    constexpr int kLast = kDeltaTYearlyCount - 1;
    const int i = TruncToInt(std::floor(y) - kDeltaTYearlyFirstYear);
    if (i >= kLast)
        return YearlyEntry(kLast) * 0.01;
    const double n = y - std::floor(y);
    const auto f = YearlyEntry;
    double value = f(i) + n * (f(i + 1) - f(i));
    // The last interval has no entry beyond it and stays linear.
    if (i + 2 <= kLast) {
        const auto second = [&](int k) { return f(k + 1) - 2.0 * f(k) + f(k - 1); };
        const double si = second(i);
        const double si1 = second(i + 1);
        value += n * (n - 1.0) / 4.0 * (si + si1);
        value += n * (n - 1.0) * (n - 0.5) / 6.0 * (si1 - si);
        if (i >= 2 && i + 3 <= kLast)
            value += (n + 1.0) * n * (n - 1.0) * (n - 2.0) / 48.0
                   * ((second(i + 2) - si1) - (si - second(i - 1)));
    }
    return value * 0.01;
}

// The century table at year y in (-1000, 1700), seconds.
double CenturyTable(double y)
{
    const int i = TruncToInt((y - kCenturyFirstYear) / 100.0);
    const double start = 100.0 * i + kCenturyFirstYear;
    return kDeltaTCenturies[i] + (y - start) / 100.0 * (kDeltaTCenturies[i + 1] - kDeltaTCenturies[i]);
}

}  // namespace

double DeltaT(double jd)
{
    const double y = (jd - kJ2000) / 365.25 + 2000.0;
    double seconds = 0.0;
    if (y > kCubicTo) {
        seconds = Parabola(y);
    } else if (y > kYearlyTo) {
        const double t = y - kYearlyTo;
        seconds = 69.36 + 0.304 * t + 0.03482496 * t * t - 0.0001780864 * t * t * t;
    } else if (y >= kYearlyFrom) {
        seconds = YearlyTable(y);
    } else if (y > kParabolaBefore) {
        seconds = CenturyTable(y);
    } else {
        seconds = Parabola(y);
    }
    return seconds / kSecondsPerDay;
}
