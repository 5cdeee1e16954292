/*
 * Converts the 8-byte packed position to and from radians and reads or writes it field by field in
 * one order: hours, minutes, second hundredths, degrees, arcminutes, arcsecond hundredths. A
 * flagged point is a one-byte pen flag followed by such a position.
 */
#include "PackedRaDec.h"

#include "CatalogFile.h"
#include "Constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Hundredths of a second of time in a day, and of an arcsecond in a degree.
constexpr std::int64_t kHundredthsPerDay = 24LL * 3600 * 100;
constexpr std::int64_t kHundredthsPerDegree = 3600LL * 100;

} // namespace

double JoinSexagesimal(double whole, double minutes, double seconds)
{
    const double magnitude = std::fabs(whole) + std::fabs(minutes) / 60.0 + std::fabs(seconds) / 3600.0;
    // The sign comes from any part, not only the first: (0, -30, 0) gives -0.5.
    return (whole < 0 || minutes < 0 || seconds < 0) ? -magnitude : magnitude;
}

double SPackedRaDec::RightAscension() const
{
    return JoinSexagesimal(hours, minutes, secondsX100 / 100.0) * kHourToRad;
}

double SPackedRaDec::Declination() const
{
    return JoinSexagesimal(degrees, arcminutes, arcsecondsX100 / 100.0) * kDegToRad;
}

SPackedRaDec SPackedRaDec::FromRadians(double ra, double dec)
{
    SPackedRaDec packed;
    // A non-finite input leaves every field zero, which is 0h and 0 degrees.
    if (!std::isfinite(ra) || !std::isfinite(dec))
        return packed;

    double hours = std::fmod(ra * kRadToHour, 24.0);
    if (hours < 0)
        hours += 24.0;
    // There are 360000 hundredths in an hour. The modulo turns a value that rounds up to exactly
    // 24h into 0h 0m 0s, keeping hours below 24.
    const std::int64_t ticks = std::llround(hours * 360000.0) % kHundredthsPerDay;
    packed.hours = static_cast<std::int8_t>(ticks / 360000);
    packed.minutes = static_cast<std::int8_t>(ticks / 6000 % 60);
    packed.secondsX100 = static_cast<std::int16_t>(ticks % 6000);

    const double degrees = std::clamp(dec * kRadToDeg, -90.0, 90.0);
    // The parts are split from the magnitude, and the sign is applied afterwards. For example,
    // -0.5 degrees gives angle 180000, so d is 0, m is 30 and s is 0, and then m becomes -30.
    const std::int64_t angle = std::llround(std::fabs(degrees) * kHundredthsPerDegree);
    int d = static_cast<int>(angle / kHundredthsPerDegree);
    int m = static_cast<int>(angle / 6000 % 60);
    int s = static_cast<int>(angle % 6000);
    if (degrees < 0) {
        // The sign goes on the first part that is not zero.
        if (d != 0)
            d = -d;
        else if (m != 0)
            m = -m;
        else
            s = -s;
    }
    packed.degrees = static_cast<std::int8_t>(d);
    packed.arcminutes = static_cast<std::int8_t>(m);
    packed.arcsecondsX100 = static_cast<std::int16_t>(s);
    return packed;
}

SPackedRaDec SPackedRaDec::Decode(const char* bytes)
{
    SPackedRaDec packed;
    // The offsets 0, 1, 2, 4, 5 and 6 must match the write order of Encode; the two 16-bit fields
    // make the total 8 bytes.
    packed.hours = GetI8(bytes);
    packed.minutes = GetI8(bytes + 1);
    packed.secondsX100 = GetI16(bytes + 2);
    packed.degrees = GetI8(bytes + 4);
    packed.arcminutes = GetI8(bytes + 5);
    packed.arcsecondsX100 = GetI16(bytes + 6);
    return packed;
}

void SPackedRaDec::Encode(QByteArray& out) const
{
    PutI8(out, hours);
    PutI8(out, minutes);
    PutI16(out, secondsX100);
    PutI8(out, degrees);
    PutI8(out, arcminutes);
    PutI16(out, arcsecondsX100);
}

SFlaggedPoint SFlaggedPoint::Decode(const char* bytes)
{
    SFlaggedPoint point;
    point.penFlag = GetU8(bytes);
    // The position starts right after the one-byte flag.
    point.position = SPackedRaDec::Decode(bytes + 1);
    return point;
}

void SFlaggedPoint::Encode(QByteArray& out) const
{
    PutU8(out, penFlag);
    position.Encode(out);
}
