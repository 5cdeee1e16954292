#pragma once

#include <string>

// The one notation of angles, coordinates and quantities in every window and
// report: degrees with the signs ° ′ ″ (U+00B0, U+2032, U+2033), hours with h, m
// and s, a leading "+" or "-" where the sign matters. Angles are passed in
// radians. The splits round or carry so that no field ever shows 60. Results
// are UTF-8.

// The angle forms. With isSigned nonzero a "+" (value >= 0) or "-" leads; without
// it the magnitude is shown.
// +DD° MM′ SS.S″ or DD° MM′ SS.S″
std::string FormatDmsf(int isSigned, double radians);
// +DD° MM′ SS″ or DDD° MM′ SS″
std::string FormatDms(int isSigned, double radians);
// +DD° MM′ or DD° MM′, the minutes of the split rounded to the second
std::string FormatDm(int isSigned, double radians);
// +DD° or DD°, the degrees of the split rounded to the second
std::string FormatDeg(int isSigned, double radians);
// +HHh MMm SS.SSs or HHh MMm SS.SSs
std::string FormatHmsf(int isSigned, double radians);
// HHh MMm SSs of the magnitude
std::string FormatHms(double radians);
// Decimal degrees with one decimal and the value's own sign: "12.5°".
std::string FormatDegrees(double radians);

// Coordinate pairs.
// "RA: 12h 00m 00.00s, Dec: -45° 00′ 00.0″"
std::string FormatRaDec(double ra, double dec);
// "Azi: 180° 00′ 00.0″, Alt: +45° 00′ 00.0″"
std::string FormatAzAlt(double azimuth, double altitude);
// "Lon: …, Lat: …" for ecliptic and galactic coordinates
std::string FormatLonLat(double lon, double lat);
// Hour angles and sidereal times: the angle reduced to [0, 2 pi) in hours.
std::string FormatHourAngle(double angle);
// A place on the Earth, east and north positive: "Lon: 000° 30′ 00″ W, Lat: 51° 30′ 00″ N".
std::string FormatGeoLonLat(double longitude, double latitude);

// Quantities.
// A time zone in hours, east positive: "GMT+05:45".
std::string FormatGmtOffset(double zone);
// An elevation in its own unit (1 feet, anything else metres): "2.5 feet above sea level".
std::string FormatElevation(int unit, double elevation);
// A distance in light-years with two, one or no decimals: "4.37 ly".
std::string FormatLightYears(double lightYears);
// The light travel time over a distance in astronomical units, leading zero
// parts left out: "8m 19s"; empty under half a second.
std::string FormatLightTime(double distanceAu);
// A whole number with "," between groups of three digits: "1,234,567".
std::string FormatThousands(int value);
// The effective temperature in kelvin of a star of the given B-V colour index
// (a polynomial fit in log T), to 10 K below 10,000 K and to 100 K above.
int ColorIndexToTemperature(double bv);
// That temperature as text: "5,720 K", "< 2,000 K" or "> 40,000 K".
std::string FormatTemperature(double bv);
