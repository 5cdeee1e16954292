/*
 * Converts the user's places file between bytes, SLocationRecord and CLocation. DecodeRecord and
 * EncodeRecord walk the same field order, sharing one member-pointer table for the single bytes.
 * DecodeLocations and EncodeLocations add the int32 count header and clamp counts to the records
 * present. The Read and Write functions wrap these with a path and the user messages.
 * LocationFromRecord and RecordFromLocation map between the record's hemisphere-flagged degree,
 * minute and second bytes and signed radians, time zone hours and elevation.
 */
#include "LocationsFile.h"

#include "Angles.h"
#include "CatalogFile.h"
#include "Constants.h"
#include "Location.h"
#include "RegularFile.h"
#include "UserFolder.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCountSize = 4;

// The single-byte fields, in file order, between the name and the elevation.
std::uint8_t SLocationRecord::*const kBytesBeforeElevation[] = {
    &SLocationRecord::m_longitudeDegrees, &SLocationRecord::m_longitudeMinutes,
    &SLocationRecord::m_longitudeSeconds, &SLocationRecord::m_longitudeWest,
    &SLocationRecord::m_latitudeDegrees,  &SLocationRecord::m_latitudeMinutes,
    &SLocationRecord::m_latitudeSeconds,  &SLocationRecord::m_latitudeSouth,
    &SLocationRecord::m_timeZoneWest,     &SLocationRecord::m_timeZoneHours,
    &SLocationRecord::m_timeZoneMinutes,
};

// Needs kLocationRecordSize bytes: 98 of name (49 units), 11 single bytes, 8 of elevation and 1
// unit byte, 118 in all.
SLocationRecord DecodeRecord(const char* bytes)
{
    SLocationRecord record;
    const auto* data = reinterpret_cast<const uchar*>(bytes);
    for (int i = 0; i < SLocationRecord::kNameUnits; ++i)
        record.m_name[i] = qFromLittleEndian<char16_t>(data + 2 * i);
    // Forces the terminator even when the file's last name unit is nonzero, so Name() never runs
    // past the array.
    record.m_name[SLocationRecord::kNameUnits - 1] = 0;
    data += 2 * SLocationRecord::kNameUnits;

    for (const auto field : kBytesBeforeElevation)
        record.*field = *data++;
    const double elevation = qFromLittleEndian<double>(data);
    record.m_elevation = std::isfinite(elevation) ? elevation : 0.0;
    data += sizeof(double);
    // Last byte of the record, so the pointer needs no further advance.
    record.m_elevationUnit = *data;
    return record;
}

void EncodeRecord(const SLocationRecord& record, QByteArray& out)
{
    uchar bytes[kLocationRecordSize];
    uchar* data = bytes;
    for (int i = 0; i < SLocationRecord::kNameUnits; ++i, data += 2)
        qToLittleEndian<char16_t>(record.m_name[i], data);
    for (const auto field : kBytesBeforeElevation)
        *data++ = record.*field;
    qToLittleEndian<double>(record.m_elevation, data);
    data += sizeof(double);
    *data = record.m_elevationUnit;
    out.append(reinterpret_cast<const char*>(bytes), kLocationRecordSize);
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

QString SLocationRecord::Name() const
{
    // Stops at the first zero unit; a name with no zero would take all 49 units.
    const char16_t* end = std::find(m_name, m_name + kNameUnits, u'\0');
    return QString::fromUtf16(m_name, end - m_name);
}

void SLocationRecord::SetName(const QString& name)
{
    std::fill(std::begin(m_name), std::end(m_name), u'\0');
    qsizetype length = std::min<qsizetype>(name.size(), kNameUnits - 1);
    // A cut that would leave a lone high surrogate drops it. For a long name whose unit at index
    // 47 is a high surrogate, length goes from 48 to 47.
    if (length > 0 && length < name.size() && IsHighSurrogate(name.at(length - 1).unicode()))
        --length;
    std::copy_n(name.utf16(), length, m_name);
}

QString GetLocationsFilePath(bool forWriting)
{
    return UserDataPath(QStringLiteral("Locations/Locations.dat"), forWriting);
}

std::vector<SLocationRecord> DecodeLocations(const QByteArray& bytes)
{
    std::vector<SLocationRecord> records;
    if (bytes.size() < kCountSize)
        return records;
    const qint32 declared = qFromLittleEndian<qint32>(bytes.constData());
    const qsizetype present = (bytes.size() - kCountSize) / kLocationRecordSize;
    // Clamps the count to the complete records present. A 358-byte buffer (4 + 3 × 118) declaring
    // 5 gives 3 records; declaring -1 gives none.
    const qsizetype count = std::clamp<qsizetype>(declared, 0, present);
    records.reserve(static_cast<std::size_t>(count));
    for (qsizetype k = 0; k < count; ++k)
        records.push_back(DecodeRecord(bytes.constData() + kCountSize + k * kLocationRecordSize));
    return records;
}

QByteArray EncodeLocations(const std::vector<SLocationRecord>& records, int count)
{
    // A negative count writes nothing, and a count beyond the vector is cut to its size.
    const std::size_t n = std::min(records.size(), static_cast<std::size_t>(std::max(count, 0)));
    QByteArray bytes;
    bytes.reserve(kCountSize + static_cast<qsizetype>(n) * kLocationRecordSize);
    uchar header[kCountSize];
    // The header holds n, not count, so the written count always matches the records that follow.
    qToLittleEndian<qint32>(static_cast<qint32>(n), header);
    bytes.append(reinterpret_cast<const char*>(header), kCountSize);
    for (std::size_t k = 0; k < n; ++k)
        EncodeRecord(records[k], bytes);
    return bytes;
}

bool ReadLocationsFile(const QString& path, std::vector<SLocationRecord>& records, int& count,
                       int spare, bool* damaged)
{
    records.clear();
    count = 0;
    if (damaged)
        *damaged = false;
    QFile file;
    if (!OpenRegularFile(file, path)) {
        ReportUnreadableFile(path);
        return false;
    }
    // Only as many bytes as the declared count asks for, so that a file
    // padded with junk after its records costs nothing.
    const QByteArray header = file.read(kCountSize);
    bool whole = false;
    if (header.size() == kCountSize) {
        const qint32 declared = qFromLittleEndian<qint32>(header.constData());
        const qint64 present = (file.size() - kCountSize) / kLocationRecordSize;
        const qint64 wanted = std::max<qint32>(declared, 0);
        // Reads at most the records the file holds; DecodeLocations then clamps the declared count
        // again against the bytes actually read.
        records = DecodeLocations(header + file.read(std::min(wanted, present) * kLocationRecordSize));
        // Whole only when the size equals header plus the declared records: a declared 2 needs
        // exactly 240 bytes. A file shorter than 4 bytes, empty included, is never whole.
        whole = declared >= 0 && file.size() == kCountSize + wanted * kLocationRecordSize;
    }
    // A file whose size does not fit its count lost or gained bytes: the
    // complete records are kept, and the user is told.
    if (!whole) {
        ReportDamagedFile(path);
        if (damaged)
            *damaged = true;
    }
    count = static_cast<int>(records.size());
    // The spare records are default records appended after the read ones; count excludes them, and
    // a negative spare adds none.
    records.resize(records.size() + static_cast<std::size_t>(std::max(spare, 0)));
    return true;
}

bool ReadLocationsFile(std::vector<SLocationRecord>& records, int& count, int spare, bool* damaged)
{
    return ReadLocationsFile(GetLocationsFilePath(false), records, count, spare, damaged);
}

bool WriteLocationsFile(const QString& path, const std::vector<SLocationRecord>& records,
                        int count)
{
    return WriteUserFile(path, EncodeLocations(records, count));
}

bool WriteLocationsFile(const std::vector<SLocationRecord>& records, int count)
{
    return WriteLocationsFile(GetLocationsFilePath(true), records, count);
}

namespace {

// The hemisphere or sign byte of a value that rounded to `rounded`: a
// negative zero keeps its sign (a record's west or south zero comes back as
// it was), a tiny negative value that rounds to zero does not.
std::uint8_t NegativeFlag(double value, bool roundedToZero)
{
    // -0.0 gives 1; a value like -1e-9 radians that rounded to 0° 0′ 0″ gives 0; -0.5 gives 1.
    return std::signbit(value) && (value == 0.0 || !roundedToZero) ? 1 : 0;
}

// Whole degrees, minutes and seconds of |radians|, rounded to the second,
// and whether the angle is negative.
void SplitAngle(double radians, std::uint8_t& degrees, std::uint8_t& minutes,
                std::uint8_t& seconds, std::uint8_t& negative)
{
    int d = 0;
    int m = 0;
    int s = 0;
    // SplitDms gets the magnitude only, and the sign travels in the separate flag byte.
    SplitDms(std::fabs(radians) * kRadToDeg, d, m, s);
    degrees = static_cast<std::uint8_t>(d);
    minutes = static_cast<std::uint8_t>(m);
    seconds = static_cast<std::uint8_t>(s);
    negative = NegativeFlag(radians, d == 0 && m == 0 && s == 0);
}

double RecordAngle(std::uint8_t degrees, std::uint8_t minutes, std::uint8_t seconds,
                   std::uint8_t negative)
{
    const double angle = DmsToRadians(degrees, minutes, seconds);
    // Only a flag byte of exactly 1 negates; any other value reads as positive.
    return negative == 1 ? -angle : angle;
}

// The largest zone the record's hours and minutes hold, in minutes.
constexpr double kMaxZoneMinutes = 23 * 60 + 59;

} // namespace

CLocation LocationFromRecord(const SLocationRecord& record)
{
    // Hours 5, minutes 30 with the west byte at 1 give a zone of -5.5.
    double zone = record.m_timeZoneHours + record.m_timeZoneMinutes / 60.0;
    if (record.m_timeZoneWest == 1)
        zone = -zone;
    CLocation place;
    place.Set(record.Name().trimmed().toStdString(),
              RecordAngle(record.m_longitudeDegrees, record.m_longitudeMinutes,
                          record.m_longitudeSeconds, record.m_longitudeWest),
              RecordAngle(record.m_latitudeDegrees, record.m_latitudeMinutes,
                          record.m_latitudeSeconds, record.m_latitudeSouth),
              zone, record.m_elevation, record.m_elevationUnit);
    return place;
}

SLocationRecord RecordFromLocation(const CLocation& place)
{
    SLocationRecord record;
    record.SetName(QString::fromStdString(place.m_name));

    double longitude = std::isfinite(place.m_longitude) ? place.m_longitude : 0.0;
    // Only angles beyond ±pi are wrapped, so 270° becomes -90° while exactly ±180° stays.
    if (std::fabs(longitude) > kPi)
        longitude = std::remainder(longitude, kTwoPi);
    SplitAngle(longitude, record.m_longitudeDegrees, record.m_longitudeMinutes,
               record.m_longitudeSeconds, record.m_longitudeWest);
    const double latitude =
        std::isfinite(place.m_latitude) ? std::clamp(place.m_latitude, -kHalfPi, kHalfPi) : 0.0;
    SplitAngle(latitude, record.m_latitudeDegrees, record.m_latitudeMinutes,
               record.m_latitudeSeconds, record.m_latitudeSouth);

    const double zone = std::isfinite(place.m_timeZone) ? place.m_timeZone : 0.0;
    // A zone of -5.5 hours gives 330 minutes, stored as 5 h 30 m with the west flag set. A zone of
    // 24 hours or more is capped at 23 h 59 m.
    const int minutes = static_cast<int>(std::min(std::round(std::fabs(zone) * 60.0), kMaxZoneMinutes));
    record.m_timeZoneHours = static_cast<std::uint8_t>(minutes / 60);
    record.m_timeZoneMinutes = static_cast<std::uint8_t>(minutes % 60);
    record.m_timeZoneWest = NegativeFlag(zone, minutes == 0);

    record.m_elevation = std::isfinite(place.m_elevation) ? place.m_elevation : 0.0;
    record.m_elevationUnit = static_cast<std::uint8_t>(place.m_elevationUnit & 0xFF);
    return record;
}
