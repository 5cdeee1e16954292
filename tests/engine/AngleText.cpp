#include "AngleText.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

double Deg(double degrees)
{
    return degrees * kDegToRad;
}

TEST(AngleText, AngleForms)
{
    struct Case { std::function<std::string()> format; const char* expected; };
    const Case cases[] = {
        {[] { return FormatDmsf(1, 0.0); }, "+00° 00′ 00.0″"},
        {[] { return FormatDmsf(1, Deg(89.99999)); }, "+90° 00′ 00.0″"},
        {[] { return FormatDmsf(1, Deg(-0.25)); }, "-00° 15′ 00.0″"},
        {[] { return FormatDmsf(0, Deg(123.5)); }, "123° 30′ 00.0″"},
        {[] { return FormatDmsf(0, Deg(-12.5)); }, "12° 30′ 00.0″"},
        {[] { return FormatDms(0, Deg(45.5)); }, "045° 30′ 00″"},
        {[] { return FormatDms(1, Deg(45.5)); }, "+45° 30′ 00″"},
        {[] { return FormatDms(0, Deg(359.99999)); }, "000° 00′ 00″"},
        {[] { return FormatDm(1, Deg(10.0 + 29.0 / 60 + 40.0 / 3600)); }, "+10° 29′"},
        {[] { return FormatDm(0, Deg(10.0 + 59.0 / 60 + 59.6 / 3600)); }, "11° 00′"},
        {[] { return FormatDeg(1, Deg(-5.9999)); }, "-06°"},
        {[] { return FormatDeg(0, Deg(7.4)); }, "07°"},
        {[] { return FormatHmsf(0, Deg(359.99999)); }, "00h 00m 00.00s"},
        {[] { return FormatHmsf(1, -kPi / 12.0); }, "-01h 00m 00.00s"},
        {[] { return FormatHms(Deg(-15.25)); }, "01h 01m 00s"},
        {[] { return FormatDegrees(Deg(-12.26)); }, "-12.3°"},
        {[] { return FormatDegrees(Deg(101.06)); }, "101.1°"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(), c.expected);
}

TEST(AngleText, CoordinatePairs)
{
    struct Case { std::string text; const char* expected; };
    const Case cases[] = {
        {FormatRaDec(kPi, -kPi / 4), "RA: 12h 00m 00.00s, Dec: -45° 00′ 00.0″"},
        {FormatAzAlt(Deg(180.0), Deg(45.0)), "Azi: 180° 00′ 00.0″, Alt: +45° 00′ 00.0″"},
        {FormatLonLat(Deg(359.99999), Deg(-0.5)), "Lon: 00° 00′ 00.0″, Lat: -00° 30′ 00.0″"},
        {FormatHourAngle(-kHalfPi), "18h 00m 00.00s"},
        {FormatGeoLonLat(Deg(-0.5), Deg(51.5)), "Lon: 000° 30′ 00″ W, Lat: 51° 30′ 00″ N"},
        {FormatGeoLonLat(Deg(151.2093), Deg(-33.8688)), "Lon: 151° 12′ 33″ E, Lat: 33° 52′ 08″ S"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(AngleText, Quantities)
{
    struct Case { std::string text; const char* expected; };
    const Case cases[] = {
        {FormatGmtOffset(-3.5), "GMT-03:30"},
        {FormatGmtOffset(5.75), "GMT+05:45"},
        {FormatGmtOffset(0.0), "GMT+00:00"},
        {FormatElevation(0, 1.0), "1 meter above sea level"},
        {FormatElevation(1, 2.5), "2.5 feet above sea level"},
        {FormatElevation(0, 0.0), "0 meters above sea level"},
        {FormatElevation(1, 1.0), "1 foot above sea level"},
        {FormatElevation(7, 12.0), "12 meters above sea level"},  // an unknown unit reads as metres
        {FormatLightYears(4.367), "4.37 ly"},
        {FormatLightYears(12.34), "12.3 ly"},
        {FormatLightYears(150.6), "151 ly"},
        {FormatLightTime(1.0), "8m 19s"},
        {FormatLightTime(5.2), "43m 15s"},
        {FormatLightTime(0.0), ""},
        {FormatLightTime(0.0005), ""},        // a quarter of a second
        {FormatLightTime(30.1), "4h 10m 20s"},
        {FormatLightTime(1079252848800.0 / 149597870691.0), "1h 0m 0s"},  // inner zeros stay
        {FormatThousands(1234567), "1,234,567"},
        {FormatThousands(999), "999"},
        {FormatThousands(1000), "1,000"},
        {FormatThousands(0), "0"},
        {FormatThousands(-123), "-123"},
        {FormatThousands(-1234), "-1,234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(AngleText, StellarTemperature)
{
    struct Case { double bv; int kelvin; const char* text; };
    const Case cases[] = {
        {0.65, 5720, "5,720 K"},
        {0.0, 9530, "9,530 K"},
        {-0.3, 33600, "33,600 K"},
        {2.0, 1200, "< 2,000 K"},
        {-0.4, 113000, "> 40,000 K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorIndexToTemperature(c.bv), c.kelvin) << c.bv;
        EXPECT_EQ(FormatTemperature(c.bv), c.text) << c.bv;
    }
}

}  // namespace
