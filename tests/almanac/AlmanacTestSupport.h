#pragma once

#include "OrbeluneDoc.h"

#include <QString>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A document without catalogues, with every built-in setting, at the
// reference place (104.99° W, 39.74° N, 0 m, zone -7 h, no daylight saving,
// refraction off) and instant (2024-08-12 22:00 local, 2024-08-13 05:00 UT),
// with known text preferences: the 24-hour clock with ":", month-first dates
// with "/", no weekday.
std::unique_ptr<COrbeluneDoc> MakeReferenceDocument();

// The values of tests/fixtures/almanac/almanac_reference.txt by key; an event
// that does not happen reads as nullopt. A missing key fails the test.
std::optional<double> AlmanacReference(const std::string& key);

// Minutes after local midnight of a "HH:MM" text, and of a universal Julian
// date at zone -7 h.
int TextMinutes(const QString& text);
double LocalMinutes(double jdUt, double zone = -7.0);
// The universal Julian date of "M/D/YYYY HH:MM" (month first, 24-hour).
double DateTimeTextJulianDate(const QString& text);
