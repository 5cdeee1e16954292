#pragma once

#include <climits>
#include <cmath>

// Angles: normalisation, differences, great-circle distance, degree-argument
// trigonometry, and the split of an angle into degrees (or hours), minutes and
// seconds and back. Angles are radians unless a name says degrees or hours.

// a reduced to [0, 2 pi).
double NormalizeAngle(double a);

// The turn from a to b, b - a brought into [-pi, pi] (both radians). Inputs are
// expected within one turn of each other; each correction is applied once.
double AngleDifference(double a, double b);

// Great-circle distance between two directions, radians in [0, pi]. The cosine is
// clamped to [-1, 1] so that equal or opposite directions give exactly 0 or pi.
double AngularDistance(double lon1, double lat1, double lon2, double lat2);

// Position angle of the direction (lon2, lat2) seen from (lon1, lat1): the
// angle at the first point between the great circle to the pole and the great
// circle to the second point, counted from the north through the east (towards
// increasing longitude), in [-pi, pi]. Exact on the whole sphere, so a step in
// longitude near a pole counts for what it spans on the sky, not for its size
// in longitude. Coincident points give 0.
double PositionAngle(double lon1, double lat1, double lon2, double lat2);

// Sine and cosine of an angle in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);
// atan2(y, x) in degrees, -180 to 180.
double Atan2Deg(double y, double x);

// x, or kNearZero with x's sign when x is smaller in magnitude: keeps a cosine
// or denominator that may vanish from dividing by zero.
double GuardNearZero(double x);

// asin of x clamped to [-1, 1]: a ratio that rounding pushed just beyond 1 still
// gives the pole instead of NaN.
double ClampedAsin(double x);
// acos of x clamped to [-1, 1], for the same reason.
double ClampedAcos(double x);

// x truncated toward zero to an int. Values beyond the int range give the nearest
// bound and NaN gives 0, so absurd inputs never reach an undefined conversion.
// Inline: the chart truncates every drawn point's place with it.
inline int TruncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

// Splits degrees into whole degrees, minutes and seconds rounded to the nearest
// second (half up), with the carries 60" -> 1', 60' -> 1 deg and a carry to 360
// deg giving 0. Every part carries the value's sign.
void SplitDms(double degrees, int& d, int& m, int& s);
// The same without rounding the seconds; seconds of 59.95 and more (which a
// one-decimal display would show as 60.0) carry into the minute.
void SplitDmsf(double degrees, int& d, int& m, double& s);
// Hours into hours, minutes and rounded seconds; a carry to 24 h gives 0.
void SplitHms(double hours, int& h, int& m, int& s);
// The same without reducing the hours: a time that rounds up to 24:00:00
// keeps its 24 h, for a caller that moves the date instead.
void SplitHmsCarried(double hours, int& h, int& m, int& s);
// Hours without rounding the seconds; 59.995 s and more (60.00 in a two-decimal
// display) carry into the minute.
void SplitHmsf(double hours, int& h, int& m, double& s);

// Joins degrees (or hours), minutes and seconds into radians. The magnitudes add
// up and the result is negative when any part is negative, so -0 deg 30' is
// written with a negative minute.
double DmsToRadians(int d, int m, int s);
double DmsfToRadians(int d, int m, double s);
double HmsToRadians(int h, int m, int s);
double HmsfToRadians(int h, int m, double s);
