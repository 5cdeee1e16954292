#pragma once

#include "MinorBodyCatalog.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One comet of the user's catalogue: perihelion elements referred to the
// J2000.0 ecliptic and equinox, as the Minor Planet Center's one-line comet
// layout gives them.
class CCometElems {
public:
    QString m_name;               // designation and name, as the file gives them
    int m_perihelionYear = 0;     // time of perihelion
    int m_perihelionMonth = 0;
    double m_perihelionDay = 0.0; // day of the month with its fraction
    double m_perihelionTime = 0.0;     // T, Julian date
    double m_perihelionDistance = 0.0; // q, AU
    double m_eccentricity = 0.0;
    double m_perihelionArg = 0.0; // omega, degrees
    double m_node = 0.0;          // longitude of the ascending node, degrees
    double m_inclination = 0.0;   // degrees
    double m_absoluteMagnitude = 0.0; // H
    double m_slope = 0.0;             // G: 2.5 G is the coefficient of log r
    // The line the record was read from (empty for a new one): written back
    // as it was while the record is unchanged, and the source of the columns
    // the program does not read (the comet number, orbit type, packed
    // designation, element epoch, reference) when it was edited.
    QByteArray m_fileLine;

    bool operator==(const CCometElems&) const = default;
};

// The user's comet catalogue, "Comets.txt", and what the per-date update
// computes for it, in the same arrays as the asteroids' (CMinorBodyCatalog).
// Handled like CAsteroidCatalog in every other respect.
class CCometCatalog : public CMinorBodyCatalog {
public:
    CCometCatalog();
    explicit CCometCatalog(const QString& path);
    ~CCometCatalog() override;

    // Record `index` as read (without its file line, which only the editors
    // keep); an index outside the catalogue gives an empty record. The
    // user's file is read first if it was left for later.
    CCometElems Elements(int index) const;
    // The perihelion distance (AU) and the eccentricity of record `index`,
    // for the pick lists; 0 outside the catalogue.
    double PerihelionDistance(int index) const;
    double Eccentricity(int index) const;

    // Full path of the user's "Comets.txt"; with `forWriting` its folders are
    // created first.
    static QString GetPath(bool forWriting);

    // As CAsteroidCatalog::Read and CAsteroidCatalog::Write (a file most of
    // whose lines hold no comet is reported as damaged, and `unreadLines`
    // receives the lines left out).
    static bool Read(const QString& path, std::vector<CCometElems>& records, int& count,
                     int spare = 0, int* unreadLines = nullptr);
    static bool Read(std::vector<CCometElems>& records, int& count, int spare = 0,
                     int* unreadLines = nullptr);
    static bool Write(const QString& path, const std::vector<CCometElems>& records, int count);
    static bool Write(const std::vector<CCometElems>& records, int count);

private:
    // Read, the file lines kept or dropped.
    static bool ReadFile(const QString& path, std::vector<CCometElems>& records, int& count, int spare,
                         bool keepLines, int* unreadLines = nullptr);

    QString DefaultPath() const override;
    bool ReadRecords(const QString& path) override;
    void ClearRecords() override;
    std::size_t RecordCount() const override { return m_records.size(); }
    // Timed from perihelion: the mean anomaly is 0 at T, and the orbit's size
    // is q, so that one record serves ellipse, parabola and hyperbola.
    SOrbit RecordOrbit(std::size_t i) const override;
    double RecordMagnitude(std::size_t i, double r, double delta, double phaseAngle) const override;
    bool IsRecordLine(const QByteArray& line) const override;

    // The records without their names, which the catalogue keeps in one block.
    std::vector<CCometElems> m_records;
};

// One line of the file -> one record, which keeps the line as it is. Missing
// columns and NUL bytes read as blank, numbers that do not convert as 0. A
// perihelion distance that is not positive or a negative eccentricity has no
// orbit and is clamped to the nearest value the columns can hold; e = 1 stays
// 1 (a parabola). The perihelion day is kept within [0, 32) so that its whole
// days and fraction make a time. T is the Julian date of the year, month and
// day.
CCometElems ParseCometLine(const QByteArray& line);
// Whether a line holds a comet (NUL bytes read as blanks): long enough for
// the inclination, the perihelion year and month whole numbers, the day and
// the orbital elements numbers, H and G numbers or blank, and the blanks
// between the date and the elements in their columns.
bool IsCometLine(const QByteArray& line);
// One record -> one line (without its line end), every field in its columns;
// the columns the reader does not use are blank.
QByteArray FormatCometLine(const CCometElems& record);
// The line the writer puts in the file for a record: the line it was read
// from while the record is unchanged, else the formatted line with the
// unread columns of that line.
QByteArray CometLineToWrite(const CCometElems& record);

// Julian date of a perihelion day with its fraction: the whole day at the
// time of day of the fraction, rounded to the second (15.5 is noon).
double PerihelionJulianDate(int year, int month, double day);

// Visual magnitude of a comet at heliocentric distance r and geocentric
// distance delta (AU): H + 5 log10(delta) + 2.5 G log10(r), whatever the
// phase angle. Distances are kept above zero.
double CometMagnitude(double h, double g, double r, double delta);
