/*
 * Reads and writes the fields of a chart file held in memory. Writers append little-endian bytes
 * to m_bytes. Readers get their bytes through Take, which advances m_position and clears m_good
 * for good on any overrun, so every later read fails without touching its output. Strings carry a
 * variable-width length prefix, which ReadLength decodes in both the UTF-16 and the
 * one-byte-per-character form; ReadString checks that length against the bytes left before taking
 * them.
 */
#include "ChartArchive.h"

#include "CatalogFile.h"
#include "TextFile.h"

namespace {

// The length prefix's escapes: a byte, word or double word of all ones says
// that a wider length follows.
constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint32_t kDwordEscape = 0xFFFFFFFF;
// After a byte escape, this word marks UTF-16 text; the length follows.
constexpr std::uint16_t kWideMarker = 0xFFFE;

void PutU32(QByteArray& out, std::uint32_t value)
{
    PutI32(out, static_cast<std::int32_t>(value));
}

void PutU64(QByteArray& out, std::uint64_t value)
{
    // The low half goes first, then the high half, keeping the whole value little-endian.
    PutU32(out, static_cast<std::uint32_t>(value));
    PutU32(out, static_cast<std::uint32_t>(value >> 32));
}

} // namespace

CChartArchive::CChartArchive() = default;

CChartArchive::CChartArchive(const QByteArray& bytes)
    : m_bytes(bytes), m_storing(false)
{
}

void CChartArchive::WriteDword(std::int32_t value)
{
    PutI32(m_bytes, value);
}

void CChartArchive::WriteDouble(double value)
{
    PutF64(m_bytes, value);
}

void CChartArchive::WriteString(const QString& text)
{
    // Every string is written with the UTF-16 marker, even an empty one or one of plain ASCII.
    PutU8(m_bytes, kByteEscape);
    PutU16(m_bytes, kWideMarker);
    const auto length = static_cast<std::uint64_t>(text.size());
    // A 300-unit string, for example, is FF FE FF, then FF and the word 300 (2C 01), then 600
    // bytes of text.
    if (length < kByteEscape) {
        PutU8(m_bytes, static_cast<std::uint8_t>(length));
    } else {
        PutU8(m_bytes, kByteEscape);
        if (length < kWideMarker) {
            PutU16(m_bytes, static_cast<std::uint16_t>(length));
        } else {
            PutU16(m_bytes, kWordEscape);
            if (length < kDwordEscape) {
                PutU32(m_bytes, static_cast<std::uint32_t>(length));
            } else {
                PutU32(m_bytes, kDwordEscape);
                PutU64(m_bytes, length);
            }
        }
    }
    for (const QChar c : text)
        PutU16(m_bytes, c.unicode());
}

bool CChartArchive::Take(qsizetype size, const char*& data)
{
    // A storing archive has nothing to read, so Take fails on it too; once m_good is false, every
    // later Take fails before looking at the size.
    if (!m_good || m_storing || size < 0 || size > Remaining()) {
        m_good = false;
        return false;
    }
    data = m_bytes.constData() + m_position;
    m_position += size;
    return true;
}

bool CChartArchive::ReadDword(std::int32_t& value)
{
    const char* p = nullptr;
    if (!Take(4, p))
        return false;
    value = GetI32(p);
    return true;
}

bool CChartArchive::ReadDouble(double& value)
{
    const char* p = nullptr;
    if (!Take(8, p))
        return false;
    value = GetF64(p);
    return true;
}

bool CChartArchive::ReadLength(std::uint64_t& length, bool& wide)
{
    wide = false;
    const char* p = nullptr;
    if (!Take(1, p))
        return false;
    // A first byte below FF is the whole length of an unmarked string of one byte per character.
    if (GetU8(p) != kByteEscape) {
        length = GetU8(p);
        return true;
    }
    if (!Take(2, p))
        return false;
    std::uint16_t word = GetU16(p);
    if (word == kWideMarker) {
        // The marker comes once, before the length.
        wide = true;
        if (!Take(1, p))
            return false;
        if (GetU8(p) != kByteEscape) {
            length = GetU8(p);
            return true;
        }
        if (!Take(2, p))
            return false;
        word = GetU16(p);
        // After the marker, a word of FFFE counts as damage and fails the archive, whereas before
        // the marker the same word means UTF-16 text.
        if (word == kWideMarker) {
            m_good = false;
            return false;
        }
    }
    if (word != kWordEscape) {
        length = word;
        return true;
    }
    if (!Take(4, p))
        return false;
    const std::uint32_t dword = GetU32(p);
    if (dword != kDwordEscape) {
        length = dword;
        return true;
    }
    if (!Take(8, p))
        return false;
    // The 64-bit length is two little-endian halves, low half first, as PutU64 writes it.
    length = GetU32(p) | (static_cast<std::uint64_t>(GetU32(p + 4)) << 32);
    return true;
}

bool CChartArchive::ReadString(QString& text)
{
    std::uint64_t length = 0;
    bool wide = false;
    if (!ReadLength(length, wide))
        return false;
    // The length is checked against what the file still holds before
    // anything is allocated, so a hostile length cannot ask for gigabytes.
    const std::uint64_t unitSize = wide ? 2 : 1;
    // Dividing the bytes left, instead of multiplying the length, keeps a 64-bit length from
    // overflowing: with 10 bytes left, a wide string may hold at most 5 units.
    if (length > static_cast<std::uint64_t>(Remaining()) / unitSize) {
        m_good = false;
        return false;
    }
    const char* p = nullptr;
    if (!Take(static_cast<qsizetype>(length * unitSize), p))
        return false;
    if (!wide) {
        text = DecodeAnsi(QByteArray(p, static_cast<qsizetype>(length)));
        return true;
    }
    // The string is allocated without being filled, and each unit is then set from its two bytes,
    // read little-endian.
    QString result(static_cast<qsizetype>(length), Qt::Uninitialized);
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = QChar(GetU16(p + 2 * i));
    text = result;
    return true;
}
