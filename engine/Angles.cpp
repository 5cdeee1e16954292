#include "Angles.h"

#include "Constants.h"

#include <algorithm>
#include <climits>
#include <cmath>

double NormalizeAngle(double a)
{
    const double reduced = a - kTwoPi * std::floor(a / kTwoPi);
    // A tiny negative angle rounds up to a full turn; keep the result below 2 pi.
    return reduced < kTwoPi ? reduced : 0.0;
}

double AngleDifference(double a, double b)
{
    double d = b - a;
    if (d < -kPi)
        d += kTwoPi;
    if (d > kPi)
        d -= kTwoPi;
    return d;
}

double AngularDistance(double lon1, double lat1, double lon2, double lat2)
{
    const double c = std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2)
                   + std::sin(lat1) * std::sin(lat2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double PositionAngle(double lon1, double lat1, double lon2, double lat2)
{
    const double dLon = lon2 - lon1;
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    return std::atan2(y, x);
}

double SinDeg(double degrees)
{
    return std::sin(degrees * kDegToRad);
}

double CosDeg(double degrees)
{
    return std::cos(degrees * kDegToRad);
}

double Atan2Deg(double y, double x)
{
    return std::atan2(y, x) * kRadToDeg;
}

double GuardNearZero(double x)
{
    return std::fabs(x) < kNearZero ? std::copysign(kNearZero, x) : x;
}

double ClampedAsin(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}

double ClampedAcos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}

namespace {

// The largest magnitude a split takes apart: far beyond any angle or time of day,
// yet small enough that the carries cannot overflow an int.
constexpr double kLargestSplit = 2.0e9;

// The common body of the splits: magnitude into whole units, minutes and
// seconds. With rounded seconds the carry happens at 60; the fractional forms
// pass the threshold at which their display would round to 60. A carry that
// makes the whole part reach `wrap` (360 degrees or 24 hours) gives 0; a wrap
// of 0 keeps every whole part.
void SplitMagnitude(double value, int wrap, bool roundSeconds, double carryAt,
                    int& whole, int& minutes, double& seconds)
{
    const double sign = value < 0.0 ? -1.0 : 1.0;
    double a = std::fabs(value);
    if (!(a <= kLargestSplit))
        a = std::isnan(a) ? 0.0 : kLargestSplit;
    int w = TruncToInt(a);
    const double r = (a - w) * 60.0;
    int m = TruncToInt(r);
    double s = (r - m) * 60.0;
    if (roundSeconds)
        s = TruncToInt(s + 0.5);
    if (s >= carryAt) {
        s = 0.0;
        ++m;
        if (m == 60) {
            m = 0;
            ++w;
            if (wrap != 0 && w == wrap)
                w = 0;
        }
    }
    whole = static_cast<int>(sign * w);
    minutes = static_cast<int>(sign * m);
    seconds = sign * s;
}

void SplitRounded(double value, int wrap, int& whole, int& minutes, int& seconds)
{
    double s = 0.0;
    SplitMagnitude(value, wrap, true, 60.0, whole, minutes, s);
    seconds = static_cast<int>(s);
}

double JoinMagnitudes(double whole, double minutes, double seconds)
{
    const double sum = std::fabs(whole) + std::fabs(minutes) / 60.0 + std::fabs(seconds) / 3600.0;
    return whole < 0.0 || minutes < 0.0 || seconds < 0.0 ? -sum : sum;
}

}  // namespace

void SplitDms(double degrees, int& d, int& m, int& s)
{
    SplitRounded(degrees, 360, d, m, s);
}

void SplitDmsf(double degrees, int& d, int& m, double& s)
{
    SplitMagnitude(degrees, 360, false, 59.95, d, m, s);
}

void SplitHms(double hours, int& h, int& m, int& s)
{
    SplitRounded(hours, 24, h, m, s);
}

void SplitHmsCarried(double hours, int& h, int& m, int& s)
{
    SplitRounded(hours, 0, h, m, s);
}

void SplitHmsf(double hours, int& h, int& m, double& s)
{
    SplitMagnitude(hours, 24, false, 59.995, h, m, s);
}

double DmsToRadians(int d, int m, int s)
{
    return JoinMagnitudes(d, m, s) * kDegToRad;
}

double DmsfToRadians(int d, int m, double s)
{
    return JoinMagnitudes(d, m, s) * kDegToRad;
}

double HmsToRadians(int h, int m, int s)
{
    return JoinMagnitudes(h, m, s) * kHourToRad;
}

double HmsfToRadians(int h, int m, double s)
{
    return JoinMagnitudes(h, m, s) * kHourToRad;
}
