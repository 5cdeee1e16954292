/*
 * Turns angles in radians, offsets, distances and a colour index into display text. Each angle
 * formatter scales the magnitude to degrees or hours, splits it with a Split helper and, when
 * isSigned is nonzero, puts a sign character taken from the original value in front. The paired
 * formatters (RA/Dec, Az/Alt, Lon/Lat) join two such pieces. No state is shared, so the functions
 * may be called in any order.
 */
#include "AngleText.h"

#include "Angles.h"
#include "Constants.h"
#include "TextFormat.h"

#include <cmath>

namespace {

// Zero, including negative zero, counts as positive and gets '+'.
char SignCharacter(double value)
{
    return value >= 0.0 ? '+' : '-';
}

// Metres per astronomical unit over metres travelled by light in an hour.
constexpr double kLightHoursPerAu = kMetresPerAu / 1079252848800.0;

}  // namespace

std::string FormatDmsf(int isSigned, double radians)
{
    int d = 0;
    int m = 0;
    double s = 0.0;
    // Only the magnitude is split, so the sign never reaches the degree field and is added
    // separately from radians.
    SplitDmsf(std::fabs(radians * kRadToDeg), d, m, s);
    if (isSigned != 0)
        return FormatText("%c%02d° %02d′ %04.1f″", SignCharacter(radians), d, m, s);
    return FormatText("%02d° %02d′ %04.1f″", d, m, s);
}

std::string FormatDms(int isSigned, double radians)
{
    int d = 0;
    int m = 0;
    int s = 0;
    SplitDms(std::fabs(radians * kRadToDeg), d, m, s);
    if (isSigned != 0)
        return FormatText("%c%02d° %02d′ %02d″", SignCharacter(radians), d, m, s);
    // The unsigned form pads degrees to three digits, the signed form to two.
    return FormatText("%03d° %02d′ %02d″", d, m, s);
}

std::string FormatDm(int isSigned, double radians)
{
    int d = 0;
    int m = 0;
    int s = 0;
    // The seconds are computed and discarded; only degrees and minutes are shown.
    SplitDms(std::fabs(radians * kRadToDeg), d, m, s);
    if (isSigned != 0)
        return FormatText("%c%02d° %02d′", SignCharacter(radians), d, m);
    return FormatText("%02d° %02d′", d, m);
}

std::string FormatDeg(int isSigned, double radians)
{
    int d = 0;
    int m = 0;
    int s = 0;
    SplitDms(std::fabs(radians * kRadToDeg), d, m, s);
    if (isSigned != 0)
        return FormatText("%c%02d°", SignCharacter(radians), d);
    return FormatText("%02d°", d);
}

std::string FormatHmsf(int isSigned, double radians)
{
    int h = 0;
    int m = 0;
    double s = 0.0;
    SplitHmsf(std::fabs(radians * kRadToHour), h, m, s);
    if (isSigned != 0)
        return FormatText("%c%02dh %02dm %05.2fs", SignCharacter(radians), h, m, s);
    return FormatText("%02dh %02dm %05.2fs", h, m, s);
}

std::string FormatHms(double radians)
{
    int h = 0;
    int m = 0;
    int s = 0;
    SplitHms(std::fabs(radians * kRadToHour), h, m, s);
    return FormatText("%02dh %02dm %02ds", h, m, s);
}

std::string FormatDegrees(double radians)
{
    return FormatText("%.1f°", radians * kRadToDeg);
}

std::string FormatRaDec(double ra, double dec)
{
    return "RA: " + FormatHmsf(0, ra) + ", Dec: " + FormatDmsf(1, dec);
}

std::string FormatAzAlt(double azimuth, double altitude)
{
    return "Azi: " + FormatDmsf(0, azimuth) + ", Alt: " + FormatDmsf(1, altitude);
}

std::string FormatLonLat(double lon, double lat)
{
    return "Lon: " + FormatDmsf(0, lon) + ", Lat: " + FormatDmsf(1, lat);
}

std::string FormatHourAngle(double angle)
{
    // The angle goes through NormalizeAngle first, so the unsigned hours describe the normalised
    // angle.
    return FormatHmsf(0, NormalizeAngle(angle));
}

std::string FormatGeoLonLat(double longitude, double latitude)
{
    int lonD = 0;
    int lonM = 0;
    int lonS = 0;
    int latD = 0;
    int latM = 0;
    int latS = 0;
    SplitDms(std::fabs(longitude * kRadToDeg), lonD, lonM, lonS);
    SplitDms(std::fabs(latitude * kRadToDeg), latD, latM, latS);
    // Hemisphere letters replace the sign, so zero longitude reads E and zero latitude reads N.
    return FormatText("Lon: %03d° %02d′ %02d″ %c, Lat: %02d° %02d′ %02d″ %c",
                      lonD, lonM, lonS, longitude < 0.0 ? 'W' : 'E',
                      latD, latM, latS, latitude < 0.0 ? 'S' : 'N');
}

std::string FormatGmtOffset(double zone)
{
    int h = 0;
    int m = 0;
    int s = 0;
    // The zone is already in hours and is passed without conversion from radians; the seconds are
    // dropped.
    SplitHms(std::fabs(zone), h, m, s);
    return FormatText("GMT%c%02d:%02d", SignCharacter(zone), h, m);
}

std::string FormatElevation(int unit, double elevation)
{
    // Rows: metres, feet; columns: singular, plural.
    static constexpr const char* kUnitWords[2][2] = {{"meter", "meters"}, {"foot", "feet"}};
    // Any unit other than 1 is treated as metres, and only exactly 1.0 takes the singular, so 0
    // reads "0 meters".
    const int row = unit == 1 ? 1 : 0;
    const int column = elevation == 1.0 ? 0 : 1;
    return FormatText("%g %s above sea level", elevation, kUnitWords[row][column]);
}

std::string FormatLightYears(double lightYears)
{
    if (lightYears < 10.0)
        return FormatText("%.2f ly", lightYears);
    if (lightYears < 100.0)
        return FormatText("%.1f ly", lightYears);
    return FormatText("%.0f ly", lightYears);
}

std::string FormatLightTime(double distanceAu)
{
    double hours = distanceAu * kLightHoursPerAu;
    // Far beyond any distance shown, small enough that the carries cannot overflow.
    constexpr double kLongestHours = 1.0e9;
    // The negated comparison also catches NaN and +infinity. NaN becomes 0, and anything above the
    // limit is clamped to it.
    if (!(hours <= kLongestHours))
        hours = std::isnan(hours) ? 0.0 : kLongestHours;
    int h = TruncToInt(hours);
    const double r = (hours - h) * 60.0;
    int m = TruncToInt(r);
    int s = TruncToInt((r - m) * 60.0 + 0.5);
    // Rounding the seconds can give 60, which is carried into the minutes and then the hours. For
    // example, r = 59.995 gives m = 59 and s = 60, and after both carries the result is "1h 0m
    // 0s".
    if (s == 60) {
        s = 0;
        ++m;
    }
    if (m == 60) {
        m = 0;
        ++h;
    }
    // Leading zero units are left out, but once a larger unit is shown the smaller ones follow,
    // even when they are zero. A distance of zero gives an empty string.
    std::string text;
    if (h > 0)
        text += FormatText("%dh ", h);
    if (h > 0 || m > 0)
        text += FormatText("%dm ", m);
    if (h > 0 || m > 0 || s > 0)
        text += FormatText("%ds", s);
    return text;
}

std::string FormatThousands(int value)
{
    // Group the magnitude and put the sign in front, so that a negative number
    // never gets a separator between its sign and its digits.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    const std::string digits = FormatText("%lld", magnitude);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A comma goes before each digit that has a multiple of three digits from it to the end.
        // For -1234567 the commas go before k = 1 and k = 4, giving "-1,234,567".
        if (k > 0 && (digits.size() - k) % 3 == 0)
            text += ',';
        text += digits[k];
    }
    return text;
}

int ColorIndexToTemperature(double bv)
{
    static constexpr double kCoefficients[] = {
        3.979145, -0.654499, 1.74069, -4.608815, 6.7926, -5.39691, 2.19297, -0.359496,
    };
    double logT = 0.0;
    // Horner evaluation of the polynomial in bv gives the base-10 logarithm of the temperature.
    for (int k = 7; k >= 0; --k)
        logT = logT * bv + kCoefficients[k];
    const double t = std::pow(10.0, logT);
    // The result is rounded to the nearest 10 below 10000 K, so 5777.4 becomes 5780, and to the
    // nearest 100 from 10000 K up.
    if (t < 10000.0)
        return TruncToInt(std::trunc(t / 10.0 + 0.5) * 10.0);
    return TruncToInt(std::trunc(t / 100.0 + 0.5) * 100.0);
}

std::string FormatTemperature(double bv)
{
    const int t = ColorIndexToTemperature(bv);
    // Temperatures outside 2000–40000 K are shown only as bounds.
    if (t < 2000)
        return "< 2,000 K";
    if (t > 40000)
        return "> 40,000 K";
    return FormatThousands(t) + " K";
}
