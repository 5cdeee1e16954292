#pragma once

#include "ChartTypes.h"
#include "DateTime.h"

#include <QString>

#include <vector>

class COrbeluneDoc;

// What a properties dialog shows of one object, without the window: the
// dialog, its Copy report and the tests all read this one record. Each kind
// of object has its own "fill rows" function below, which works out every
// text from the document's records as the last update left them (nothing is
// recomputed first) and from a few computations made here: the horizontal
// and galactic or ecliptic coordinates, the constellation, the hour angle,
// and the rise, transit and set of the current local date.

// The three events of the day, in the order of their go-to buttons.
enum PropertyEvent : int { EventRise = 0, EventTransit = 1, EventSet = 2, kEventCount = 3 };

// How a row's label and value go into the report.
enum class ReportRowStyle {
    Padded,  // the label padded to the label width, then the value
    Spaced,  // a label the object decides (the deep-sky data rows): padded to two less, two blanks, the value
    Wrapped, // a long catalogue text broken at blanks under the value column
};

// One row of the form: a label ("&Rise:" carries its mnemonic) and the value
// text, empty when the object has no such value.
struct SPropertyRow {
    QString label;
    QString value;
    // A blank line (in the dialog, a wider gap) follows this row.
    bool endsBlock = false;
    ReportRowStyle style = ReportRowStyle::Padded;
    // The event whose go-to button stands beside the row; -1 for none.
    int event = -1;
};

struct SObjectProperties {
    // The object, for centring, locking and going to its events.
    SObjectRef object;
    // The window caption (and the report's title): the object's name (for a
    // star its first designation) followed by " Properties", or the kind's
    // own caption ("Star Properties") when it has no name.
    QString caption;
    std::vector<SPropertyRow> rows;
    // The day whose events the rows show: a copy of the document's local
    // time when the rows were filled. The go-to buttons search again on it.
    CDateTime eventDate;

    // The value of the row with this label ("&Rise:" or "Rise:"); empty when
    // there is none.
    QString Value(const QString& label) const;
    // The text of an event row; empty when the event does not happen that day.
    QString EventText(int event) const;
};

// The rows of each kind, filled in the order of the dialog. The index must
// name a record: the callers check it (FillObjectProperties does).
SObjectProperties StarProperties(const COrbeluneDoc& doc, int star);
SObjectProperties DeepSkyProperties(const COrbeluneDoc& doc, int index);
SObjectProperties SunProperties(const COrbeluneDoc& doc);
SObjectProperties MoonProperties(const COrbeluneDoc& doc);
// `planet`: a PlanetNumber, 1, 2 or 4 to 9.
SObjectProperties PlanetProperties(const COrbeluneDoc& doc, int planet);
// `moon`: a SolarSystemIndex 12 to 31.
SObjectProperties PlanetMoonProperties(const COrbeluneDoc& doc, int moon);
SObjectProperties AsteroidProperties(const COrbeluneDoc& doc, int index);
SObjectProperties CometProperties(const COrbeluneDoc& doc, int index);
SObjectProperties MeteorShowerProperties(const COrbeluneDoc& doc, int index);

// The kind's fill function for an object reference: kind 3 stars, 4 deep-sky
// objects, 5 the Sun (0), the Moon (3) or a planet, 6 planetary moons, 10
// asteroids, 11 comets, 12 meteor showers. False, and `properties` left
// alone, for a kind without properties or an index that its catalogue does
// not hold (an empty catalogue included).
bool FillObjectProperties(const COrbeluneDoc& doc, const SObjectRef& object, SObjectProperties& properties);

// The Copy report of a filled form: the caption as it stands in the window
// (passed, so that the report's title is what the user sees), the rows with a
// label width of 30 and their blank lines, then the place and time blocks.
QString PropertiesReport(const COrbeluneDoc& doc, const SObjectProperties& properties, const QString& caption);

// The label as the report writes it: without the mnemonic "&".
QString ReportLabel(const QString& label);
