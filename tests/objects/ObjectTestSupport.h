#pragma once

#include "ChartTypes.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QString>

#include <map>
#include <optional>
#include <ostream>
#include <string>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The program's document and chart view as the application starts them:
// the user's default catalogues copied into place first (as the first run
// does), the document built from the shipped data and made new, the view given
// the document and its initial update. Built once, on first use, and shared
// by the tests of this folder.
struct SStartedChart {
    SStartedChart();
    COrbeluneDoc doc;
    COrbeluneView view;
};
SStartedChart& StartedChart();

// The reference place (104.99 deg W, 39.74 deg N, 0 m, zone -7 h, no daylight
// saving) and instant (2024-08-12 22:00 local time, 2024-08-13 05:00 UT) of the
// reference values, with the preferences the texts depend on at known values
// (24-hour clock with ":", month-first dates with "/", metric units, Bayer
// letters spelled out, refraction off, tooltips on), and every class of object
// brought to that instant. Returns the shared document.
COrbeluneDoc& ReferenceDocument();

// Catalogue indices by name, -1 when missing.
int StarIndex(const COrbeluneDoc& doc, const QString& properName);
int DeepSkyIndex(const COrbeluneDoc& doc, const QString& catalogNumber);
int AsteroidIndex(const COrbeluneDoc& doc, const QString& name);
int CometIndex(const COrbeluneDoc& doc, const QString& name);
int MeteorShowerIndex(const COrbeluneDoc& doc, const QString& name);

// The reference values of tests/fixtures/objects/properties_reference.txt:
// "object.key" -> number; an event that does not happen reads as nullopt.
std::optional<double> ReferenceValue(const std::string& key);
// The same, failing the test when the key is missing or the event absent.
double Reference(const std::string& key);

// Numbers read back from the texts the program writes (angles in degrees).
struct SPair {
    double first = 0.0;
    double second = 0.0;
};
// "RA: 06h 45m 09.25s, Dec: -16° 43′ 11.9″" -> right ascension and
// declination in degrees.
SPair ParseRaDec(const QString& text);
// "Azi: 180° 00′ 00.0″, Alt: +45° 00′ 00.0″" and "Lon: ..., Lat: ...".
SPair ParseAngles(const QString& text);
// "05h 12m 33.10s" -> hours.
double ParseHours(const QString& text);
// "22:15, at azimuth 112.0°" -> minutes after local midnight and the angle.
SPair ParseEvent(const QString& text);
// The first number in a text ("1.0131 AU" -> 1.0131, "395,508 km" -> 395508).
double FirstNumber(const QString& text);
// "8m 25s", "1h 2m 3s" -> seconds.
double ParseLightTime(const QString& text);

// Great-circle distance between two directions in degrees, in arcseconds.
double SeparationArcsec(double lon1, double lat1, double lon2, double lat2);
// Minutes after local midnight (zone -7 h) of a universal Julian date.
double LocalMinutes(double jdUt);
