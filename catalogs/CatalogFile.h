#pragma once

#include "SaveFile.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <bit>
#include <cstdint>
#include <new>
#include <vector>

class QFile;
class QIODevice;

// What every reader of the fixed catalogues shares: where the files lie, the
// report for a file that cannot be read, bounded binary and UTF-16 text
// reading, and the little-endian field codecs of the record layouts.
//
// The files below "Data/" are ours, but a damaged install or a hostile file
// must never crash the program: readers take bytes only through CBinaryReader
// and CWideTextReader, which never hand out more than the file holds.

// The folder that holds the fixed catalogues: the program folder + "Data/".
QString DefaultDataFolder();

// `folder` with a trailing '/', or the default data folder when it is empty.
// Every loader takes such a folder so that tests can point it at fixtures.
QString DataFolderOr(const QString& folder);

// Opens `relative` below the data folder (the default one when empty) for
// reading; when it cannot be opened or is not a regular file, reports it
// with its full path and returns false.
bool OpenDataFile(QFile& file, const QString& dataFolder, const QString& relative);

// Shows message 16387 ("Can't read the file %s ...") for `fullPath`.
void ReportUnreadableFile(const QString& fullPath);

// Shows message 16395 ("The file %s is damaged ...") for a user's file that
// could be opened but most of which holds nothing the program can read.
void ReportDamagedFile(const QString& fullPath);


// Little-endian fields of the record layouts. The readers decode from a
// record's bytes, the writers append to a byte array.
inline std::uint8_t GetU8(const char* p) { return static_cast<std::uint8_t>(*p); }
inline std::int8_t GetI8(const char* p) { return static_cast<std::int8_t>(*p); }
inline std::uint16_t GetU16(const char* p)
{
    return static_cast<std::uint16_t>(GetU8(p) | (GetU8(p + 1) << 8));
}
inline std::int16_t GetI16(const char* p) { return static_cast<std::int16_t>(GetU16(p)); }
inline std::uint32_t GetU32(const char* p)
{
    return static_cast<std::uint32_t>(GetU8(p)) | (static_cast<std::uint32_t>(GetU8(p + 1)) << 8)
        | (static_cast<std::uint32_t>(GetU8(p + 2)) << 16) | (static_cast<std::uint32_t>(GetU8(p + 3)) << 24);
}
inline std::int32_t GetI32(const char* p) { return static_cast<std::int32_t>(GetU32(p)); }
inline float GetF32(const char* p) { return std::bit_cast<float>(GetU32(p)); }
inline double GetF64(const char* p)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(GetU32(p))
                                 | (static_cast<std::uint64_t>(GetU32(p + 4)) << 32));
}

void PutU8(QByteArray& out, std::uint8_t value);
void PutI8(QByteArray& out, std::int8_t value);
void PutU16(QByteArray& out, std::uint16_t value);
void PutI16(QByteArray& out, std::int16_t value);
void PutI32(QByteArray& out, std::int32_t value);
void PutF32(QByteArray& out, float value);
void PutF64(QByteArray& out, double value);

// An 8-bit text field of fixed width: the characters up to the first zero
// byte within the field, in the Windows-1252 code page the data was made in.
QString GetAnsiField(const char* p, int width);
// Appends `text` as such a field, zero-padded: at most width - 1 characters,
// or `maxChars` for the fields that may be filled to the last byte.
// Characters the code page lacks become '?'.
void PutAnsiField(QByteArray& out, const QString& text, int width, int maxChars = -1);

// Hands out a binary file's bytes in pieces, never past its end. Reads ahead
// in blocks so that walking a large catalogue record by record stays cheap.
class CBinaryReader {
public:
    explicit CBinaryReader(QIODevice& device);

    // The next `size` bytes, or nullptr when fewer remain; the first short
    // read ends the data for good, so a torn last record is never pieced
    // together with what a later call asks for. The pointer stays valid until
    // the next call.
    const char* Take(int size);

    // Up to `maxRecords` whole records of `size` bytes in one piece, for
    // readers that decode a run of records at a time: as many as the read-
    // ahead holds (reading a block first when it holds none), `taken` of
    // them; nullptr (and 0) when not one whole record remains.
    const char* TakeRecords(int size, qint64 maxRecords, qint64& taken);

    // Bytes not yet taken, as far as the device can tell (files and buffers
    // can); used to bound counts read from the file before allocating.
    qint64 Remaining() const;

private:
    QIODevice& m_device;
    // Bytes m_position to m_end of the buffer are read and not yet taken.
    QByteArray m_buffer;
    int m_position = 0;
    int m_end = 0;
    bool m_atEnd = false;
};

// The integer at the start of `text`, read the way the C runtime reads one:
// leading blanks skipped, an optional sign, then digits up to the first other
// character; 0 when there is no digit. Saturates instead of overflowing.
int ParseLeadingInteger(QStringView text);

// Takes the 32-bit record count that opens a counted file and returns it
// bounded by the records the rest of the file can hold: 0 for a missing,
// negative or zero count. A count is a promise the file may not keep, so it
// never decides alone how much is allocated.
qint64 TakeRecordCount(CBinaryReader& reader, int recordSize);

// Reads a UTF-16 text file line by line the way the catalogue files were
// written: little-endian unless a byte-order mark says otherwise (a UTF-8
// mark is honoured too), CR LF or LF line ends.
class CWideTextReader {
public:
    explicit CWideTextReader(QIODevice& device);

    // The next line without its line end, cut to at most `maxUnits` UTF-16
    // units; the rest of an overlong line is skipped rather than read as a
    // line of its own, so one long name cannot shift the numbering of the
    // lines after it. A zero unit ends the text of a line. False at the end
    // of the file.
    bool ReadLine(QString& line, int maxUnits);

private:
    CBinaryReader m_reader;
    QStringDecoder m_decoder;
    int m_unitSize = 2;
    bool m_bigEndian = false;
};

// One line of a name list (the stars' and the deep-sky objects'
// "Names.txt"): the record index in columns 1 to 8, a separator in column 9,
// the name from column 10 on.
struct SNameListLine {
    int index = 0;
    QString name;
};

// Longest name a name-list line may give, and longest line read.
inline constexpr int kNameListNameLength = 127;
inline constexpr int kNameListLineLength = 255;

// The first `maxLines` lines of a name list, in file order: line i (from 1)
// is entry i - 1 and gives name number i.
std::vector<SNameListLine> ReadNameList(QIODevice& device, int maxLines);

// Reads a counted file of fixed-size records into `records`, turning the
// bytes of each into a record with `convert`. Reads no more records than the
// file holds; an allocation that fails leaves `records` empty.
template<typename Record, typename Convert>
void ReadCountedRecords(QIODevice& file, int recordSize, std::vector<Record>& records, Convert convert)
{
    records.clear();
    CBinaryReader reader(file);
    const qint64 count = TakeRecordCount(reader, recordSize);
    try {
        records.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (qint64 i = 0; i < count; ++i) {
        const char* bytes = reader.Take(recordSize);
        if (!bytes)
            break;
        records.push_back(convert(bytes));
    }
}
