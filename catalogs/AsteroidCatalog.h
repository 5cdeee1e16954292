#pragma once

#include "MinorBodyCatalog.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// One asteroid of the user's catalogue: osculating elements referred to the
// J2000.0 ecliptic and equinox, as the one-line orbit layout of the Minor
// Planet Center gives them.
class CAsteroidElems {
public:
    QString m_name;            // readable designation, as the file gives it
    int m_epochYear = 0;       // epoch of osculation, at 0h
    int m_epochMonth = 0;
    int m_epochDay = 0;
    double m_epoch = 0.0;      // the epoch as a Julian date
    double m_meanAnomaly = 0.0;   // M, degrees
    double m_perihelionArg = 0.0; // omega, degrees
    double m_node = 0.0;          // longitude of the ascending node, degrees
    double m_inclination = 0.0;   // degrees
    double m_eccentricity = 0.0;
    double m_semiMajorAxis = 0.0; // AU
    double m_absoluteMagnitude = 0.0; // H
    double m_slope = 0.0;             // G
    // The line the record was read from (empty for a new one). It goes back
    // to the file as it was while the record is unchanged, and gives an
    // edited record the columns the program does not read (the number, the
    // daily motion, the orbit's reference and quality ...).
    QByteArray m_fileLine;

    bool operator==(const CAsteroidElems&) const = default;
};

// The user's asteroid catalogue, "Asteroids.txt", and what the per-date
// update computes for it (CMinorBodyCatalog). The document owns one; the rise
// and set searches build their own. Records and result arrays are replaced as
// a whole by Reload, after the editor's OK and after a download. The records
// are kept compact (the elements, the names in one block); the editors read
// the file themselves, lines and all, through Read.
class CAsteroidCatalog : public CMinorBodyCatalog {
public:
    // Reads the user's file (a missing file shows its message and leaves the
    // catalogue empty).
    CAsteroidCatalog();
    // Reads the file at `path` instead (tests, the rise and set searches).
    explicit CAsteroidCatalog(const QString& path);
    ~CAsteroidCatalog() override;

    // Record `index` as read (without its file line, which only the editors
    // keep); an index outside the catalogue gives an empty record. The
    // user's file is read first if it was left for later.
    CAsteroidElems Elements(int index) const;
    // The semi-major axis (AU) and the eccentricity of record `index`, for
    // the pick lists, without the rest of the record; 0 outside the
    // catalogue.
    double SemiMajorAxis(int index) const;
    double Eccentricity(int index) const;

    // Full path of the user's "Asteroids.txt"; with `forWriting` its folders
    // are created first.
    static QString GetPath(bool forWriting);

    // Reads the file into `records`: one record per line (blank lines
    // skipped; a line that holds no asteroid is a record too, which keeps the
    // line for the writer), then `spare` new records for an editor to add
    // to; `count` is the number of records read. A file that cannot be opened
    // shows message 16387 and gives no records, spare ones included. A file
    // most of whose lines hold no asteroid shows message 16395 (once while it
    // stays as it is) and gives only the lines that do; `unreadLines`, when
    // given, receives the number of lines it left out (0 for any other
    // file), which a write of the records would lose.
    static bool Read(const QString& path, std::vector<CAsteroidElems>& records, int& count,
                     int spare = 0, int* unreadLines = nullptr);
    static bool Read(std::vector<CAsteroidElems>& records, int& count, int spare = 0,
                     int* unreadLines = nullptr);

    // Replaces the file by the first `count` records (all of them when count
    // is larger): a record as it was read is written as the line it came
    // from, byte for byte. An empty catalogue gives an empty file. A failure
    // shows its message and leaves the old file as it was; so does a record
    // whose epoch the packed form cannot hold (message 16388), as it would
    // read back as another date.
    static bool Write(const QString& path, const std::vector<CAsteroidElems>& records, int count);
    static bool Write(const std::vector<CAsteroidElems>& records, int count);

private:
    // Read, the file lines kept or dropped.
    static bool ReadFile(const QString& path, std::vector<CAsteroidElems>& records, int& count, int spare,
                         bool keepLines, int* unreadLines = nullptr);

    QString DefaultPath() const override;
    bool ReadRecords(const QString& path) override;
    void ClearRecords() override;
    std::size_t RecordCount() const override { return m_records.size(); }
    // Timed from the epoch of osculation with the mean anomaly there.
    SOrbit RecordOrbit(std::size_t i) const override;
    double RecordMagnitude(std::size_t i, double r, double delta, double phaseAngle) const override;
    bool IsRecordLine(const QByteArray& line) const override;

    // What the catalogue keeps of a record besides its name.
    struct SRecord {
        double m_epoch;
        double m_meanAnomaly;
        double m_perihelionArg;
        double m_node;
        double m_inclination;
        double m_eccentricity;
        double m_semiMajorAxis;
        double m_absoluteMagnitude;
        double m_slope;
        std::int16_t m_epochYear;
        std::uint8_t m_epochMonth;
        std::uint8_t m_epochDay;
    };
    std::vector<SRecord> m_records;
};

// One line of the file -> one record, which keeps the line as it is. Missing
// columns and NUL bytes read as blank, numbers that do not convert as 0; an
// eccentricity outside [0, 1) or a semi-major axis that is not positive is
// clamped to the nearest value that still gives an ellipse. The epoch's
// Julian date is that of its day at 0h.
CAsteroidElems ParseAsteroidLine(const QByteArray& line);
// Whether a line holds an asteroid (NUL bytes read as blanks): long enough
// for the semi-major axis, every orbital element a number, H and G numbers or
// blank, a packed epoch, and the blanks between the fields in their columns.
bool IsAsteroidLine(const QByteArray& line);
// One record -> one line (without its line end), every field in its columns;
// values too wide for their columns are clamped so the line always reads back.
// The columns the reader does not use are blank. An epoch the packed form
// cannot hold gives no line (an empty one): no clamped date reads back.
QByteArray FormatAsteroidLine(const CAsteroidElems& record);
// The line the writer puts in the file for a record: the line it was read
// from while the record is unchanged, else the formatted line with the
// unread columns of that line (empty as FormatAsteroidLine's).
QByteArray AsteroidLineToWrite(const CAsteroidElems& record);

// The packed epoch of the orbit layout, "K249B" for 2024 September 11: the
// century as a digit or a letter (I = 18, J = 19, K = 20), two digits of the
// year, the month and the day as a digit or a letter (A = 10 ...). A
// character that is neither a digit nor a capital letter reads as 0.
void UnpackEpoch(const QByteArray& packed, int& year, int& month, int& day);
// The latest year the packed epoch holds: century "Z" (35), year 99.
inline constexpr int kMaxPackedEpochYear = 3599;
// Whether the packed epoch holds the date: a year 0 to 3599, a month and a
// day 0 to 35 (what one character carries).
bool CanPackEpoch(int year, int month, int day);
// The packed epoch of the date; empty when it cannot hold the date.
QByteArray PackEpoch(int year, int month, int day);

// Visual magnitude of an asteroid at heliocentric distance r and geocentric
// distance delta (AU) seen at `phaseAngle` degrees: the IAU H, G system up
// to 120 degrees, beyond that H + 5 log10(delta) + 2.5 G log10(r), which does
// not blow up near opposition to the Sun. Distances are kept above zero.
double AsteroidMagnitude(double h, double g, double r, double delta, double phaseAngle);
