#pragma once

#include <QString>

#include <memory>
#include <vector>

class COrbeluneDoc;

// The rows of the search lists, one record per listed object. The first field
// is always the index of the object in the numbering the list's caller acts
// on; the texts and numbers are the row's columns as stored values (a list is
// sorted by these, never by the texts it shows).

struct SConstellationSearchRow {
    int objectIndex = 0;   // ConstellationIndex
    QString name;          // Latin name
    QString abbreviation;
    QString englishName;
};

struct SAsterismSearchRow {
    int objectIndex = 0;
    QString name;
    QString constellation; // Latin name, or "Multiple"
};

// Planets, the three star pages, asteroids and comets.
struct SSearchRow {
    int objectIndex = 0;
    QString name;
    QString constellation; // Latin name of the constellation the object stands in now
    double magnitude = 0.0;
};

struct SDsoSearchRow {
    int objectIndex = 0;
    QString name;          // common name (Names page) or designation (Catalog numbers page)
    QString type;          // name of the DsoType
    QString constellation;
    double magnitude = 0.0; // 100 or more: none known
};

struct SMeteorShowerSearchRow {
    int objectIndex = 0;
    QString name;
    QString begins;  // "%02d/%02d": month/day, or day/month under the day-first date format
    QString ends;
    QString maximum;
};

// The orrery's asteroid and comet pick lists.
struct SOrbitPickRow {
    int objectIndex = 0;
    QString name;
    double distance = 0.0;      // semimajor axis (asteroids) or perihelion distance (comets), AU
    double eccentricity = 0.0;
};

// The magnitude of the planet list's two points without one (the antisolar
// point and the Earth's shadow): an empty cell, no properties, kept last when
// the list is sorted by magnitude.
inline constexpr double kNoMagnitudeMarker = 1000000.0;
// From this magnitude on a list shows an empty cell.
inline constexpr double kUnknownMagnitude = 100.0;

// The rows each search builds from the document, in catalogue order. Each
// builder first brings the class to the document's time through the
// document's update routines, as the row's constellation and magnitude are
// those of now. The star and deep-sky builders list only what their page
// lists; a builder for an empty catalogue gives no rows.
std::vector<SConstellationSearchRow> BuildConstellationRows(COrbeluneDoc& doc);
std::vector<SAsterismSearchRow> BuildAsterismRows(COrbeluneDoc& doc);
// The Sun, Mercury, Venus, the Moon, Mars ... Pluto (objectIndex 0 to 9, the
// SolarSystemIndex), then "Antisolar point" (10) and "Earth’s shadow" (11).
std::vector<SSearchRow> BuildPlanetRows(COrbeluneDoc& doc);
// The three star pages from one update: stars with a proper name, with a
// Bayer letter (in the document's Bayer style, then the genitive) and with a
// Flamsteed number ("61 Cygni").
struct SStarSearchRows {
    std::vector<SSearchRow> names;
    std::vector<SSearchRow> bayerLetters;
    std::vector<SSearchRow> flamsteedNumbers;
};
SStarSearchRows BuildStarRows(COrbeluneDoc& doc);
// The deep-sky pages: objects with a common name, and every object by its
// designation.
struct SDsoSearchRows {
    std::vector<SDsoSearchRow> names;
    std::vector<SDsoSearchRow> catalogNumbers;
};
SDsoSearchRows BuildDsoRows(COrbeluneDoc& doc);
std::vector<SMeteorShowerSearchRow> BuildMeteorShowerRows(COrbeluneDoc& doc);

// A minor-body catalogue as the asteroid and comet searches and pick lists
// read it, row i being record i. These lists hold no copy of the records:
// every read of the catalogue goes through here (SearchRowBuilders.cpp).
class CMinorBodyRows {
public:
    virtual ~CMinorBodyRows() = default;
    virtual int Count() const = 0;
    // The record's name; may be called from several threads at once.
    virtual QString Name(int i) const = 0;
    // The pick lists' orbit: semimajor axis (asteroids) or perihelion
    // distance (comets), AU, and eccentricity; may be called from several
    // threads at once.
    virtual double OrbitSize(int i) const = 0;
    virtual double Eccentricity(int i) const = 0;
    // The search lists' constellation (a ConstellationIndex, -1 for none;
    // not looked up when `constellation` is null) and magnitude of the record
    // at the instant the rows were made for: from the catalogue's results
    // when they were already of that instant, else computed for this record
    // alone.
    virtual void Now(int i, int* constellation, double& magnitude) = 0;
    // Brings every record to that instant at once, when a whole column of
    // places is wanted (a sort by constellation or magnitude).
    virtual void BringAllToDate() = 0;
    // The Latin name of a constellation Now gives; empty for -1.
    virtual QString ConstellationName(int constellation) const = 0;
    // Every constellation Now gives is below this.
    virtual int ConstellationCount() const = 0;
};

// The asteroid and comet searches' rows of the document's instant (the Sun
// is brought to it; the catalogue only when a row needs it), and the pick
// lists' rows. The catalogue must outlive the rows; a pick list's rows give
// no places.
std::unique_ptr<CMinorBodyRows> MakeAsteroidSearchRows(COrbeluneDoc& doc);
std::unique_ptr<CMinorBodyRows> MakeCometSearchRows(COrbeluneDoc& doc);
std::unique_ptr<CMinorBodyRows> MakeAsteroidPickRows(const COrbeluneDoc& doc);
std::unique_ptr<CMinorBodyRows> MakeCometPickRows(const COrbeluneDoc& doc);

// A shower's date as its list shows it.
QString FormatShowerDate(int month, int day, int dateFormat);
