#pragma once

#include <QString>

#include <array>

class COrbeluneDoc;

// Map > Information without its window: where and when the chart stands and
// what it shows, as the sixteen texts of the dialog and as the report that
// its Copy button puts on the clipboard.

// The chart's centre as the chart view last rendered it, in the four
// coordinate systems (radians): the information describes the chart on the
// screen, not the document's stored centre.
struct SMapCentre {
    double ra = 0.0;
    double dec = 0.0;
    double azimuth = 0.0;
    double altitude = 0.0;
    double eclipticLon = 0.0;
    double eclipticLat = 0.0;
    double galacticLon = 0.0;
    double galacticLat = 0.0;
};

// The lines in their order: location name, coordinates, time zone and
// elevation; local time, universal time, Julian date, sidereal time and
// Delta T; field of view, magnitude limit, and the centre in equatorial,
// horizontal, ecliptic and galactic coordinates with its constellation.
inline constexpr int kMapInfoLineCount = 16;
using SMapInfoTexts = std::array<QString, kMapInfoLineCount>;

// The texts for the document's place and time and the given centre.
SMapInfoTexts MapInformationTexts(const COrbeluneDoc& doc, const SMapCentre& centre);

// The label of a line in the dialog ("Location name:").
QString MapInformationLabel(int line);

// The report: a title, then the lines under the headings "Location", "Time"
// and "View", each label padded to 30 characters, every line ended by
// "\r\n".
QString MapInformationReport(const SMapInfoTexts& texts);

// Delta T in seconds, cut (not rounded) to two decimals, with "," between
// groups of three digits, and "s": 69.184 gives "69.18s".
QString FormatDeltaTSeconds(double seconds);
