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
        EndLine();
        if (m_refused)
            return false;
    }
    m_endsWithLineEnd = IsLineEnd(data[size - 1]);
    return true;
}

CCatalogTextCheck::Verdict CCatalogTextCheck::Finish() const
{
    if (m_refused || m_records == 0)
        return Verdict::NotCatalog;
    if (!m_endsWithLineEnd)
        return Verdict::CutShort;
    return Verdict::Catalog;
}

QByteArray CCatalogTextCheck::TakeKeptLines()
{
    return std::exchange(m_kept, QByteArray());
}

void CCatalogTextCheck::EndLine()
{
    // The readers look at the first kMaxTextLine bytes, NULs as blanks.
    QByteArray seen = m_line.left(kMaxTextLine);
    seen.replace('\0', ' ');
    if (CheckLine(seen))
        m_kept += m_line + kTextLineEnd;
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
