#pragma once

#include "DateTimeText.h"

#include <QString>

#include <string>

struct CDsoEntry;
class CMeteorShower;
class COrbeluneDoc;

// Texts that the properties dialogs, their reports and the chart's tooltips
// write alike. Every number format here is the program's own (C locale: a
// point before the decimals, a comma between groups of thousands).

// The engine's UTF-8 texts as QStrings.
QString Utf8(const std::string& text);

// Miles per kilometre.
inline constexpr double kMilesPerKilometre = 0.621371;
// Light years per parsec: the distance of a star of parallax p is this / p.
inline constexpr double kLightYearsPerParsec = 3.2616;

// Angles and quantities as the forms and tooltips write them: "31.6′"
// (arcminutes, one decimal), "36.52″" (arcseconds, two decimals), "96.4°"
// (degrees, one decimal), "55.7%" (one decimal), "1.0131 AU" (four decimals).
QString ArcminutesText(double radians);
QString ArcsecondsText(double radians);
QString DegreesText(double radians);
QString PercentText(double percent);
QString AstronomicalUnitsText(double au);

// A distance in whole kilometres (metric, measureFormat 0) or whole miles
// (any other measureFormat), rounded half up, with "," between groups of
// three digits: "384,400 km", "238,855 mi".
QString DistanceText(double kilometres, int measureFormat);

// The speed of a shower's meteors: "59 km/s" in metric units, else the miles
// per second rounded half up, "37 mi/s".
QString VelocityText(int kilometresPerSecond, int measureFormat);

// A shower's activity: "%02d/%02d-%02d/%02d; %02d/%02d maximum" with start,
// end and maximum, each date month first for the date orders 0
// (month/day/year) and 2 (year/month/day), day first for 1
// (day/month/year); empty for any other order. Always "/" and "-", whatever
// separators the locale uses.
QString ActivityDatesText(const CMeteorShower& shower, int dateFormat);

// A deep-sky object's size: the major axis, then " × " and the minor axis
// when given; each "%g" of its tenths with "°" (unit 'd'), "′" (unit 'm') or
// "″" (any other unit). Empty when neither axis is given.
QString DsoSizeText(const CDsoEntry& dso);

// A catalogue's free text with a blank put after every comma and every
// semicolon that has none (one at the very end included): "a,b;c" reads
// "a, b; c".
QString SpaceAfterPunctuation(const QString& text);

// An angle in radians as whole degrees, plus 0.5 and truncated toward zero,
// with "°": the position angles of galaxies.
QString WholeDegreesText(double radians);
