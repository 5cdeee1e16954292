#include "CatalogTextCheck.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

#include <algorithm>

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
    : m_catalog(catalog),
      m_splitter([this](const QByteArray& line) { CheckLine(line); }),
      m_headerPending(catalog == DownloadCatalog::MeteorShowers)
{
}

bool CCatalogTextCheck::Feed(const char* data, qsizetype size)
{
    if (m_refused)
        return false;
    if (size <= 0)
        return true;
    // The lengths first, so that bytes without line ends are refused before
    // the splitter has to make a line of them.
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        const char* const stop = std::find_if(p, end, IsLineEnd);
        m_lineBytes += stop - p;
        if (m_lineBytes > kMaxCatalogLineBytes) {
            m_refused = true;
            return false;
        }
        if (stop == end)
            break;
        m_lineBytes = 0;
        p = stop + 1;
    }
    m_endsWithLineEnd = IsLineEnd(data[size - 1]);
    // Only whole lines reach CheckLine: the splitter is never finished, so a
    // last line without its end is never taken for a record.
    m_splitter.Feed(data, size);
    return !m_refused;
}

CCatalogTextCheck::Verdict CCatalogTextCheck::Finish() const
{
    if (m_refused || m_records == 0)
        return Verdict::NotCatalog;
    if (!m_endsWithLineEnd)
        return Verdict::CutShort;
    return Verdict::Catalog;
}

void CCatalogTextCheck::CheckLine(const QByteArray& line)
{
    if (m_refused)
        return;
    if (m_headerPending) {
        m_headerPending = false;
        return;
    }
    if (IsBlankLine(line))
        return;
    if (IsCatalogRecordLine(m_catalog, line))
        ++m_records;
    else
        m_refused = true;
}
