#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class CLocation;

// One place of the user's "Locations.dat", in the form the location dialogs
// edit. The file is little-endian: an int32 count, then the records back to
// back, 118 bytes each, fields in the order below.
struct SLocationRecord {
    static constexpr int kNameUnits = 49; // UTF-16 units, the last always 0

    char16_t m_name[kNameUnits] = {};  // terminated by a 0 unit
    std::uint8_t m_longitudeDegrees = 0; // 0 to 180
    std::uint8_t m_longitudeMinutes = 0;
    std::uint8_t m_longitudeSeconds = 0;
    std::uint8_t m_longitudeWest = 0;    // 0 east, 1 west
    std::uint8_t m_latitudeDegrees = 0;  // 0 to 90
    std::uint8_t m_latitudeMinutes = 0;
    std::uint8_t m_latitudeSeconds = 0;
    std::uint8_t m_latitudeSouth = 0;    // 0 north, 1 south
    std::uint8_t m_timeZoneWest = 0;     // 0 "GMT +", 1 "GMT -"
    std::uint8_t m_timeZoneHours = 0;    // 0 to 23
    std::uint8_t m_timeZoneMinutes = 0;
    double m_elevation = 0.0;            // in the record's unit, 0 to 99999
    std::uint8_t m_elevationUnit = 0;    // 0 metres, 1 feet

    // The name up to its terminator.
    QString Name() const;
    // Stores at most 48 units of `name` (never half a surrogate pair) and
    // zeros in every unit after it.
    void SetName(const QString& name);
};

// Bytes of one record in the file.
inline constexpr int kLocationRecordSize = 118;

// Full path of the user's "Locations.dat"; with `forWriting` its folders are
// created first.
QString GetLocationsFilePath(bool forWriting);

// Reads the file into `records`, followed by `spare` empty records for the
// dialog to add to; `count` is the number of places read. Only complete
// records are kept: a count that is negative or larger than the file holds
// is cut to the records present, a name without terminator ends at its 48th
// unit and an elevation that is not a finite number reads as 0. A file that
// cannot be opened shows message 16387 and gives no places, spare ones
// included; one whose size does not fit its count shows message 16395 and
// sets `damaged`, when given.
bool ReadLocationsFile(const QString& path, std::vector<SLocationRecord>& records, int& count,
                       int spare = 0, bool* damaged = nullptr);
bool ReadLocationsFile(std::vector<SLocationRecord>& records, int& count, int spare = 0,
                       bool* damaged = nullptr);

// Replaces the file by the first `count` records (all of them when count is
// larger); a list whose places were all deleted is written with count 0. A
// failure shows its message and leaves the old file as it was.
bool WriteLocationsFile(const QString& path, const std::vector<SLocationRecord>& records,
                        int count);
bool WriteLocationsFile(const std::vector<SLocationRecord>& records, int count);

// The file's bytes for the first `count` records, and the records of such
// bytes (with the same checks as ReadLocationsFile).
QByteArray EncodeLocations(const std::vector<SLocationRecord>& records, int count);
std::vector<SLocationRecord> DecodeLocations(const QByteArray& bytes);

// The observing place a record describes: the name trimmed of white space,
// each angle from its degrees, minutes and seconds, negative when its
// hemisphere byte is 1 (west, south), the time zone as hours + minutes / 60,
// negative when its sign byte is 1, and the elevation and unit as they stand.
// The geocentric latitude and radius are derived.
CLocation LocationFromRecord(const SLocationRecord& record);

// The record of a place, for the list of places: each angle rounded to the
// whole second (the longitude first brought into [-180, 180] degrees, the
// latitude held within [-90, 90]), the time zone rounded to the minute and
// held below 24 hours, the name cut to 48 units and the unit's low byte. A
// negative zero keeps its west, south or "GMT -" flag (a tiny negative value
// that rounds to zero does not), so that a record with its fields in
// the ranges the properties dialog allows and a trimmed name comes back
// byte for byte through LocationFromRecord.
SLocationRecord RecordFromLocation(const CLocation& place);
