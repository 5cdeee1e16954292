#include "CatalogFile.h"

#include "ByteOrderMark.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "RegularFile.h"

#include <QFile>
#include <QIODevice>

#include <bit>
#include <climits>
#include <cstring>
#include <optional>

namespace {

// Bytes read ahead from a binary file at a time.
constexpr int kReadBlock = 64 * 1024;

// The Windows-1252 characters of bytes 0x80 to 0x9F (0 where the code page
// leaves the byte undefined); every other byte is the Latin-1 character.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

QChar AnsiToChar(std::uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t unit = kWindows1252High[byte - 0x80];
        return unit ? QChar(unit) : QChar(byte);
    }
    return QChar(byte);
}

char CharToAnsi(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString DefaultDataFolder()
{
    return GetProgramFolder() + QStringLiteral("Data/");
}

QString DataFolderOr(const QString& folder)
{
    if (folder.isEmpty())
        return DefaultDataFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool OpenDataFile(QFile& file, const QString& dataFolder, const QString& relative)
{
    const QString path = DataFolderOr(dataFolder) + relative;
    if (OpenRegularFile(file, path))
        return true;
    ReportUnreadableFile(path);
    return false;
}

void ReportUnreadableFile(const QString& fullPath)
{
    ShowMessage(16387, {fullPath});
}

void ReportDamagedFile(const QString& fullPath)
{
    ShowMessage(16395, {fullPath});
}

void PutU8(QByteArray& out, std::uint8_t value)
{
    out.append(static_cast<char>(value));
}

void PutI8(QByteArray& out, std::int8_t value)
{
    out.append(static_cast<char>(value));
}

void PutU16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void PutI16(QByteArray& out, std::int16_t value)
{
    PutU16(out, static_cast<std::uint16_t>(value));
}

void PutI32(QByteArray& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((bits >> shift) & 0xFF));
}

void PutF32(QByteArray& out, float value)
{
    PutI32(out, std::bit_cast<std::int32_t>(value));
}

void PutF64(QByteArray& out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    PutI32(out, static_cast<std::int32_t>(bits & 0xFFFFFFFFu));
    PutI32(out, static_cast<std::int32_t>(bits >> 32));
}

QString GetAnsiField(const char* p, int width)
{
    int length = 0;
    bool latin1 = true;
    for (; length < width && p[length] != 0; ++length) {
        const std::uint8_t byte = GetU8(p + length);
        if (byte >= 0x80 && byte < 0xA0)
            latin1 = false;
    }
    // Most fields are plain text, where the code page is Latin-1: one
    // conversion, one allocation (an empty field allocates nothing).
    if (length == 0)
        return QString();
    if (latin1)
        return QString::fromLatin1(p, length);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(AnsiToChar(GetU8(p + i)));
    return text;
}

void PutAnsiField(QByteArray& out, const QString& text, int width, int maxChars)
{
    const int room = maxChars < 0 ? width - 1 : std::min(maxChars, width);
    const int length = std::min<int>(static_cast<int>(text.size()), room);
    for (int i = 0; i < length; ++i)
        out.append(CharToAnsi(text.at(i)));
    out.append(width - length, '\0');
}

int ParseLeadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'
               || text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - u'0'), qint64(INT_MAX) + 1);
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min<qint64>(value, INT_MAX));
}

std::vector<SNameListLine> ReadNameList(QIODevice& device, int maxLines)
{
    // Columns 1 to 8 hold the index, column 9 separates, the name starts at
    // column 10.
    constexpr int kIndexColumns = 8;
    constexpr int kNameColumn = 9;

    std::vector<SNameListLine> lines;
    CWideTextReader reader(device);
    QString line;
    while (static_cast<int>(lines.size()) < maxLines && reader.ReadLine(line, kNameListLineLength)) {
        SNameListLine entry;
        entry.index = ParseLeadingInteger(QStringView(line).left(kIndexColumns));
        if (line.size() > kNameColumn)
            entry.name = line.mid(kNameColumn, kNameListNameLength);
        lines.push_back(std::move(entry));
    }
    return lines;
}

CBinaryReader::CBinaryReader(QIODevice& device)
    : m_device(device)
{
}

const char* CBinaryReader::Take(int size)
{
    if (size <= 0 || m_atEnd)
        return nullptr;
    if (m_end - m_position < size) {
        // What is left moves to the front of the one buffer, and the device
        // reads straight into the rest of it: no buffer is made per block.
        const int left = m_end - m_position;
        if (left > 0 && m_position > 0)
            std::memmove(m_buffer.data(), m_buffer.constData() + m_position, static_cast<std::size_t>(left));
        m_position = 0;
        m_end = left;
        while (m_end < size) {
            // A block, but no more than the file still holds: the name lists
            // and label files are a few kilobytes.
            const qint64 remaining = m_device.size() - m_device.pos();
            const qint64 want = std::max<qint64>(size - m_end, std::min<qint64>(kReadBlock, remaining));
            if (m_buffer.size() < m_end + want)
                m_buffer.resize(static_cast<qsizetype>(m_end + want));
            const qint64 got = m_device.read(m_buffer.data() + m_end, want);
            if (got <= 0) {
                m_atEnd = true;
                return nullptr;
            }
            m_end += static_cast<int>(got);
        }
    }
    const char* bytes = m_buffer.constData() + m_position;
    m_position += size;
    return bytes;
}

const char* CBinaryReader::TakeRecords(int size, qint64 maxRecords, qint64& taken)
{
    taken = 0;
    if (maxRecords <= 0)
        return nullptr;
    const char* first = Take(size);
    if (!first)
        return nullptr;
    const qint64 more = std::min<qint64>((m_end - m_position) / size, maxRecords - 1);
    m_position += static_cast<int>(more * size);
    taken = 1 + more;
    return first;
}

qint64 CBinaryReader::Remaining() const
{
    if (m_atEnd)
        return 0;
    const qint64 size = m_device.size();
    const qint64 start = m_device.pos() - (m_end - m_position);
    return std::max<qint64>(0, size - start);
}

qint64 TakeRecordCount(CBinaryReader& reader, int recordSize)
{
    const char* header = reader.Take(4);
    if (!header)
        return 0;
    return std::max<qint64>(0, std::min<qint64>(GetI32(header), reader.Remaining() / recordSize));
}

CWideTextReader::CWideTextReader(QIODevice& device)
    : m_reader(device)
{
    // Look at the first bytes for a byte-order mark; without one the file is
    // little-endian UTF-16.
    if (const std::optional<SByteOrderMark> mark = ByteOrderMarkOf(device.peek(3))) {
        m_unitSize = mark->encoding == QStringConverter::Utf8 ? 1 : 2;
        m_bigEndian = mark->encoding == QStringConverter::Utf16BE;
        m_reader.Take(static_cast<int>(mark->size));
    }
    m_decoder = QStringDecoder(m_unitSize == 1 ? QStringConverter::Utf8
            : m_bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
        QStringConverter::Flag::Stateless);
}

bool CWideTextReader::ReadLine(QString& line, int maxUnits)
{
    // Collect the raw bytes of the line up to (not including) its line feed.
    // Bytes beyond what maxUnits characters can need are dropped while the
    // scan goes on to the line end.
    const qsizetype keepBytes = static_cast<qsizetype>(std::max(0, maxUnits) + 1) * 4;
    QByteArray raw;
    bool any = false;
    while (const char* unit = m_reader.Take(m_unitSize)) {
        any = true;
        const bool lineFeed = m_unitSize == 1 ? unit[0] == '\n'
            : m_bigEndian ? (unit[0] == 0 && unit[1] == '\n') : (unit[0] == '\n' && unit[1] == 0);
        if (lineFeed)
            break;
        if (raw.size() < keepBytes)
            raw.append(unit, m_unitSize);
    }
    if (!any)
        return false;

    line = m_decoder.decode(raw);
    const qsizetype zero = line.indexOf(QChar(0));
    if (zero >= 0)
        line.truncate(zero);
    if (line.endsWith(u'\r'))
        line.chop(1);
    if (line.size() > maxUnits) {
        line.truncate(maxUnits);
        // Never leave half of a surrogate pair at the cut.
        if (!line.isEmpty() && line.back().isHighSurrogate())
            line.chop(1);
    }
    return true;
}
