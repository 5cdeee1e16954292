#include "SearchHistory.h"

#include "RegistryKey.h"

namespace {

const QString kSection = QStringLiteral("Search");
const QString kTextValue = QStringLiteral("String");

bool ReadEntry(const CRegistryKey& key, const QString& name, QString& text)
{
    QString value;
    if (!key.Read(name, value) || value.isEmpty() || value.size() > CSearchHistory::kMaxTextLength)
        return false;
    text = value;
    return true;
}

} // namespace

void CSearchHistory::Add(const QString& text)
{
    if (text.isEmpty())
        return;
    m_text = text;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].compare(text, Qt::CaseInsensitive) == 0) {
            m_entries.removeAt(i);
            break;
        }
    }
    m_entries.prepend(text);
}

void CSearchHistory::Load()
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kSection))
        return;
    QString text;
    if (ReadEntry(key, kTextValue, text))
        m_text = text;
    m_entries.clear();
    for (int n = 0; n < kLoadedEntries; ++n) {
        QString entry;
        if (ReadEntry(key, kTextValue + QString::number(n), entry))
            m_entries.append(entry);
    }
}

void CSearchHistory::Save() const
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kSection))
        return;
    if (!m_text.isEmpty())
        key.Write(kTextValue, m_text);
    for (qsizetype n = 0; n < m_entries.size(); ++n) {
        if (!m_entries[n].isEmpty())
            key.Write(kTextValue + QString::number(n), m_entries[n]);
    }
}
