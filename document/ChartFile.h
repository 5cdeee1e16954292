#pragma once

#include "OrbeluneDoc.h"

#include <QString>

#include <array>
#include <vector>

class CChartArchive;

// A chart file (".orbelunemap") as a record apart from the document: reading
// fills an SChartFile without touching the document, so a file that turns out
// to be short or damaged changes nothing; only a chart read whole and checked
// goes into the document.
//
// The fields, in file order: the version word; the map description; the
// printed page's title, centring, notes, legend and information flags, colour
// choice and margins (inches); the view's centre (right ascension,
// declination, azimuth, altitude), field of view, magnitude limit and its
// mode, orientation and flags; the background flags; the object the chart is
// centred on, locked to or marked at; the current place; the weather; the
// Julian date and daylight-saving flag; the animation step; every object
// class's show and label settings; the number of object paths and the
// fourteen words of each path's header. Colours, fonts, preferences, the
// image size, the home place and sites, "UseClock", the zoom factor and the
// paths' computed positions are not kept.

// The layout this program writes. Versions 1 and 2 are read too; any other
// version word is read as this one.
inline constexpr int kChartFileVersion = 3;

// The words of one path header: kind, index, positions, interval days, hours
// and minutes, mark step, label step, label angle, label date, time,
// magnitude and distance flags, coordinates (the order of SPathHeader).
inline constexpr int kPathHeaderWords = 14;
using SPathWords = std::array<int, kPathHeaderWords>;

// The most paths one chart brings. The program adds at most one per object,
// and each is computed afresh on opening (an asteroid's or comet's path
// computes its whole catalogue at every position), so a file that asks for
// thousands would hold the program for hours; the first ones are kept.
inline constexpr int kMaxChartPaths = 100;

// One field of the layout as read: whether the file held it (older layouts
// lack some fields), and its value in the member that fits its kind.
struct SChartValue {
    bool present = false;
    int integer = 0; // DWORD fields: ints, flags, choices
    double number = 0.0;
    QString text;
};

// The current place as the chart keeps it. The geocentric latitude and
// radius are stored too, but they follow from the rest and are derived again
// when the place goes into the document.
struct SChartPlace {
    bool present = false;
    QString name;
    double longitude = 0.0; // radians, east positive
    double latitude = 0.0;
    double geocentricLatitude = 0.0;
    double timeZone = 0.0; // hours, east positive
    double elevation = 0.0; // in elevationUnit
    int elevationUnit = 0;  // 0 metres, 1 feet
    double geocentricRadius = 0.0; // Earth equatorial radii
};

struct SChartFile {
    int version = kChartFileVersion;
    // One entry per field of the current layout, in file order (see
    // ChartFile.cpp); reach them by member with Field.
    std::vector<SChartValue> values;
    SChartPlace place;
    // The Julian date (universal time) the chart stands at.
    SChartValue julianDate;
    std::vector<SPathWords> paths;

    SChartFile();

    // The field that goes to a document member; null for a member the chart
    // does not keep.
    SChartValue* Field(bool COrbeluneDoc::*member);
    SChartValue* Field(int COrbeluneDoc::*member);
    SChartValue* Field(double COrbeluneDoc::*member);
    SChartValue* Field(QString COrbeluneDoc::*member);
    const SChartValue* Field(bool COrbeluneDoc::*member) const;
    const SChartValue* Field(int COrbeluneDoc::*member) const;
    const SChartValue* Field(double COrbeluneDoc::*member) const;
    const SChartValue* Field(QString COrbeluneDoc::*member) const;
};

// What the object references and path headers of a chart are checked
// against: the sizes of the catalogues the program has loaded.
struct SChartCatalogueCounts {
    int stars = 0;
    int dsos = 0;
    int asteroids = 0;
    int comets = 0;
    int meteorShowers = 0;
};
SChartCatalogueCounts CatalogueCounts(const COrbeluneDoc& doc);

// The document's chart, every field present, in the current layout.
SChartFile CaptureChart(const COrbeluneDoc& doc);
// Writes the chart in the current layout (the version word is always the
// current one).
void WriteChart(CChartArchive& ar, const SChartFile& chart);

// Reads a chart of any version from a loading archive. False when the bytes
// end before the last path header or a string is malformed; `chart` is then
// partly filled and must not be used. Values are taken as they stand: see
// CheckChart.
bool ReadChart(CChartArchive& ar, SChartFile& chart);

// Treats a chart read from a file as hostile: every value the program could
// not use is taken out, so that its member keeps the value it has (the
// built-in one or the store's, on Open). A flag must be 0 or 1, a choice one
// of its options, a number finite and inside the range the settings allow;
// the place and the weather are taken whole or not at all; the Julian date
// must lie within the years the program can show. The object the chart is
// centred on must exist in the loaded catalogues: anything else, and every
// fixed point or pointer position (whose place the file does not keep), is
// dropped and the chart has no such object. Path headers of an object that
// cannot have a path or is not in the catalogues are dropped; header values
// outside what the path dialog allows take the dialog's defaults (a count
// above 999 is held to 999); two headers for one object give one path, at
// the place of the first with the values of the second; at most
// kMaxChartPaths remain.
void CheckChart(SChartFile& chart, const SChartCatalogueCounts& counts);

// Puts a checked chart into the document: every present field into its
// member, the place (with its derived values), then the time from the Julian
// date and the daylight-saving flag (from the computer's clock, as New does,
// when the chart has no usable date), then each path, computed for that time
// and place.
void ApplyChart(COrbeluneDoc& doc, const SChartFile& chart);

// Reads the chart file at `path` whole. When it cannot be opened, or is not
// a chart (too short, a malformed string, larger than any chart), shows the
// message that says so and returns false.
bool ReadChartFile(const QString& path, SChartFile& chart);
