#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The byte stream of a chart file: a plain sequence of little-endian fields
// with no header, lengths or checksum of its own.
//
//   DWORD   4 bytes, a 32-bit integer (ints, flags 0 or 1, enumerations)
//   double  8 bytes, IEEE 754
//   string  the marker FF FE FF (UTF-16 text follows), the length in UTF-16
//           code units, then the code units without a terminating zero. The
//           length is one byte when below 255; else FF and a 16-bit word when
//           below 0xFFFE; else FF FF FF and a 32-bit word when below
//           0xFFFFFFFF; else FF FF FF FF FF FF FF and a 64-bit word. An empty
//           string is FF FE FF 00.
//
// Charts made by older versions may hold strings without the marker: the
// length as above and then one byte per character in code page 1252. Those
// are read, never written.
//
// A storing archive collects the bytes in memory; the caller writes them out
// in one piece. A loading archive reads from bytes in memory and never past
// their end: a read that would fails, and so does every read after it, so a
// reader can read a whole record and check once.
class CChartArchive {
public:
    // A storing archive, empty.
    CChartArchive();
    // A loading archive over `bytes`, which it copies.
    explicit CChartArchive(const QByteArray& bytes);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // --- Storing ---------------------------------------------------------
    void WriteDword(std::int32_t value);
    void WriteDouble(double value);
    void WriteString(const QString& text);
    // Everything written so far.
    const QByteArray& Bytes() const { return m_bytes; }

    // --- Loading ---------------------------------------------------------
    // Each returns false, leaving `value` as it was, when the bytes end
    // before the field does or an earlier read failed.
    bool ReadDword(std::int32_t& value);
    bool ReadDouble(double& value);
    bool ReadString(QString& text);
    // False once any read has failed.
    bool IsGood() const { return m_good; }
    // Bytes not read yet.
    qsizetype Remaining() const { return m_bytes.size() - m_position; }

private:
    bool Take(qsizetype size, const char*& data);
    bool ReadLength(std::uint64_t& length, bool& wide);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_storing = true;
    bool m_good = true;
};
