#include "CatalogTextCheck.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

#include <algorithm>
#include <utility>

namespace {

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Whether `head` is the start of a byte-order mark, but not yet all of it.
bool IsByteOrderMarkStart(const QByteArray& head)
{
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        const QByteArray bytes(mark);
        if (head.size() < bytes.size() && bytes.startsWith(head))
            return true;
    }
    return false;
}

} // namespace

bool IsCatalogRecordLine(DownloadCatalog catalog, const QByteArray& line)
{
    switch (catalog) {
    case DownloadCatalog::Asteroids: return IsAsteroidLine(line);
    case DownloadCatalog::Comets: return IsCometLine(line);
    case DownloadCatalog::MeteorShowers: return IsMeteorShowerLine(line);
    }
    return false;
}

QString CatalogRecordName(DownloadCatalog catalog, const QByteArray& line)
{
    switch (catalog) {
    case DownloadCatalog::Asteroids: return ParseAsteroidLine(line).m_name;
    case DownloadCatalog::Comets: return ParseCometLine(line).m_name;
    case DownloadCatalog::MeteorShowers: return ParseMeteorShowerLine(line).m_name;
    }
    return {};
}

int CountCatalogRecords(DownloadCatalog catalog, const QString& path)
{
    bool headerPending = catalog == DownloadCatalog::MeteorShowers;
    int records = 0;
    ForEachTextLine(path, [&](const QByteArray& line) {
        if (headerPending) {
            headerPending = false;
            return;
        }
        if (!IsBlankLine(line) && IsCatalogRecordLine(catalog, line))
            ++records;
    });
    return records;
}

CCatalogTextCheck::CCatalogTextCheck(DownloadCatalog catalog)
    : m_catalog(catalog), m_headerPending(catalog == DownloadCatalog::MeteorShowers)
{
}

bool CCatalogTextCheck::Feed(const char* data, qsizetype size)
{
    if (m_refused)
        return false;
    if (size <= 0)
        return true;
    if (m_encodingKnown)
        return FeedBytes(data, size);
    // The readers look at the first three bytes for a byte-order mark: those
    // that could still begin one wait for the next piece.
    m_head.append(data, size);
    if (m_head.size() < 3 && IsByteOrderMarkStart(m_head))
        return true;
    const QByteArray head = std::exchange(m_head, QByteArray());
    m_mark = ByteOrderMarkOf(head);
    m_encodingKnown = true;
    const qsizetype markBytes = m_mark ? m_mark->size : 0;
    if (IsUtf16())
        m_decoder = QStringDecoder(m_mark->encoding);
    // The mark stays at the head of the kept text, which it describes.
    m_kept += head.left(markBytes);
    return FeedBytes(head.constData() + markBytes, head.size() - markBytes);
}

bool CCatalogTextCheck::FeedBytes(const char* data, qsizetype size)
{
    if (IsUtf16())
        return FeedUtf16(data, size);
    // Lines end at CR LF, LF or a lone CR, as the readers split them. The
    // length is looked at before a line is kept whole, so bytes without line
    // ends are refused before they pile up.
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        if (*p == '\n' && m_afterCr) {
            m_afterCr = false;
            ++p;
            continue;
        }
        m_afterCr = false;
        const char* const stop = std::find_if(p, end, IsLineEnd);
        if (m_line.size() + (stop - p) > kMaxCatalogLineBytes) {
            m_refused = true;
            return false;
        }
        m_line.append(p, stop - p);
        if (stop == end)
            break;
        m_afterCr = *stop == '\r';
        p = stop + 1;
        EndLine(QByteArray(stop, 1));
        if (m_refused)
            return false;
    }
    return true;
}

bool CCatalogTextCheck::FeedUtf16(const char* data, qsizetype size)
{
    // The same line rules for code units: a CR or LF unit is always a line
    // end (no character of two units holds one), so the lines can be split
    // before they are decoded. A unit split between pieces waits for its
    // second byte.
    const bool littleEndian = m_mark->encoding == QStringConverter::Utf16LE;
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        char unit[2];
        if (m_halfUnit.isEmpty() && end - p >= 2) {
            unit[0] = p[0];
            unit[1] = p[1];
            p += 2;
        } else {
            m_halfUnit += *p++;
            if (m_halfUnit.size() < 2)
                continue;
            unit[0] = m_halfUnit[0];
            unit[1] = m_halfUnit[1];
            m_halfUnit.clear();
        }
        const auto low = static_cast<unsigned char>(unit[littleEndian ? 0 : 1]);
        const auto high = static_cast<unsigned char>(unit[littleEndian ? 1 : 0]);
        const bool lineEnd = high == 0 && (low == '\n' || low == '\r');
        if (lineEnd && low == '\n' && m_afterCr) {
            m_afterCr = false;
            continue;
        }
        m_afterCr = false;
        if (lineEnd) {
            m_afterCr = low == '\r';
            EndLine(QByteArray(unit, 2));
            if (m_refused)
                return false;
            continue;
        }
        if (m_line.size() + 2 > kMaxCatalogLineBytes) {
            m_refused = true;
            return false;
        }
        m_line.append(unit, 2);
    }
    return true;
}

CCatalogTextCheck::Verdict CCatalogTextCheck::Finish() const
{
    if (m_refused || m_records == 0)
        return Verdict::NotCatalog;
    if (!m_line.isEmpty() || !m_halfUnit.isEmpty())
        return Verdict::CutShort;
    return Verdict::Catalog;
}

QByteArray CCatalogTextCheck::TakeKeptLines()
{
    return std::exchange(m_kept, QByteArray());
}

void CCatalogTextCheck::EndLine(const QByteArray& end)
{
    // The line as the readers take it (ForEachTextLine): decoded as the mark,
    // if any, says, at most kMaxTextLine bytes of it, NULs as blanks.
    QByteArray seen;
    QByteArray lineEnd = kTextLineEnd;
    if (!IsUtf16()) {
        seen = m_line.left(kMaxTextLine);
        seen.replace('\0', ' ');
        if (m_mark)
            seen = TextLineFromUtf8(seen);
    } else {
        // Decoded with its line end, as the readers' decoder meets it.
        QString text = m_decoder.decode(m_line + end);
        if (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n'))
            text.chop(1);
        seen = TextLineFromUtf16(text).left(kMaxTextLine);
        seen.replace('\0', ' ');
        lineEnd = m_mark->encoding == QStringConverter::Utf16LE ? QByteArray("\r\0\n\0", 4)
                                                                 : QByteArray("\0\r\0\n", 4);
    }
    if (CheckLine(seen))
        m_kept += m_line + lineEnd;
    m_line.clear();
}

bool CCatalogTextCheck::CheckLine(const QByteArray& line)
{
    if (m_headerPending) {
        m_headerPending = false;
        return true;
    }
    if (IsBlankLine(line))
        return true;
    if (!IsCatalogRecordLine(m_catalog, line)) {
        m_refused = true;
        return false;
    }
    ++m_records;
    // A record without a name is nobody's repeat.
    const QString name = CatalogRecordName(m_catalog, line);
    if (name.isEmpty())
        return true;
    if (m_names.contains(name)) {
        ++m_duplicates;
        return false;
    }
    m_names.insert(name);
    return true;
}
