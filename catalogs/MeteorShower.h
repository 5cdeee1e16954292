#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One meteor shower of the user's catalogue "Meteor Showers.txt". The
// radiant is kept in whole degrees at J2000.0 as the file gives it, and in
// radians of the chart's date once the document has brought it there.
class CMeteorShower {
public:
    QString m_name;            // at most 32 characters
    QString m_abbrev;          // at most 3 characters
    int m_beginMonth = 0;      // first day of activity
    int m_beginDay = 0;
    int m_endMonth = 0;        // last day of activity
    int m_endDay = 0;
    int m_maxMonth = 0;        // day of the maximum
    int m_maxDay = 0;
    double m_solarLongitude = 0.0; // at the maximum, degrees, 0 to 359.99
    int m_ra = 0;              // radiant, whole degrees 0 to 359, J2000.0
    int m_dec = 0;             // radiant, whole degrees -90 to 90, J2000.0
    double m_raOfDate = 0.0;   // radiant of the chart's date, radians; 0 until filled
    double m_decOfDate = 0.0;
    int m_velocity = 0;        // km/s, 0 to 99
    double m_populationIndex = 0.0; // r, 0.0 to 9.9
    QString m_zhr;             // zenithal hourly rate as free text, at most 8 characters
    // The line the shower was read from (empty for a new one): written back
    // as it was while the shower is unchanged, and the source of anything
    // past the layout's columns when it was edited.
    QByteArray m_fileLine;

    bool operator==(const CMeteorShower&) const = default;
};

// Full path of the user's "Meteor Showers.txt"; with `forWriting` its
// folders are created first.
QString GetMeteorShowerFilePath(bool forWriting);

// Reads the catalogue: the first line is a header and skipped, every further
// line is one shower (blank lines are skipped). `records` gets the showers
// followed by `spare` default records for an editor to add to; `count` is the
// number of showers. A line that holds no shower is a shower too, which
// keeps the line for the writer. A file that cannot be opened shows message
// 16387 and gives no showers, spare ones included. A file most of whose lines
// hold no shower shows message 16395 (once while it stays as it is) and gives
// only the lines that do; `unreadLines`, when given, receives the number of
// lines it left out (0 for any other file).
bool ReadMeteorShowerFile(const QString& path, std::vector<CMeteorShower>& records, int& count,
                          int spare = 0, int* unreadLines = nullptr);
bool ReadMeteorShowerFile(std::vector<CMeteorShower>& records, int& count, int spare = 0,
                          int* unreadLines = nullptr);

// Replaces the catalogue by the header line and the first `count` records
// (all of them when count is larger); a shower as it was read is written as
// the line it came from, byte for byte. An emptied catalogue is written as
// the header alone. A failure shows its message and leaves the old file as
// it was.
bool WriteMeteorShowerFile(const QString& path, const std::vector<CMeteorShower>& records,
                           int count);
bool WriteMeteorShowerFile(const std::vector<CMeteorShower>& records, int count);

// One line of the file -> one shower, which keeps the line as it is; missing
// columns and NUL bytes read as blank (empty texts, zero numbers).
CMeteorShower ParseMeteorShowerLine(const QByteArray& line);
// Whether a line holds a shower (NUL bytes read as blanks): long enough for
// the population index, the dates, radiant and velocity whole numbers, the
// solar longitude and the population index numbers, with the blanks between
// the fields and the dates' strokes and dash in their columns.
bool IsMeteorShowerLine(const QByteArray& line);
// One shower -> one line of 85 characters (without its line end). Texts too
// long for their columns are cut and numbers too wide are clamped, so that
// every line reads back.
QByteArray FormatMeteorShowerLine(const CMeteorShower& shower);
// The line the writer puts in the file for a shower: the line it was read
// from while the shower is unchanged (its radiant of date aside), else the
// formatted line followed by whatever that line held past the layout.
QByteArray MeteorShowerLineToWrite(const CMeteorShower& shower);

// Brings the radiants of the first `count` showers (all of them when count
// is larger) from their J2000.0 whole degrees to the mean equator and
// equinox of jde, in radians, by the rigorous precession of the fixed
// catalogues. Only m_raOfDate and m_decOfDate change; the right ascension
// lies in [0, 2 pi).
void PrecessMeteorRadiants(std::vector<CMeteorShower>& showers, int count, double jde);
