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
    // Searching again for the text at the top, as written, leaves the
    // history as it was.
    if (!m_entries.isEmpty() && m_entries.first() == text)
        return;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].compare(text, Qt::CaseInsensitive) == 0) {
            m_entries.removeAt(i);
            break;
        }
    }
    m_entries.prepend(text);
    m_changed = true;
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
    m_changed = false;
    for (int n = 0; n < kLoadedEntries; ++n) {
        QString entry;
        if (ReadEntry(key, kTextValue + QString::number(n), entry))
            m_entries.append(entry);
    }
}

void CSearchHistory::Save()
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kSection))
        return;
    if (!m_text.isEmpty())
        key.Write(kTextValue, m_text);
    // A history read and left as it was is not written back: the entries
    // were read skipping the unreadable ones, so this one's places need not
    // be the stored ones, and another instance may have saved its own since.
    if (!m_changed)
        return;
    for (qsizetype n = 0; n < m_entries.size(); ++n) {
        if (!m_entries[n].isEmpty())
            key.Write(kTextValue + QString::number(n), m_entries[n]);
    }
    // Whatever follows in the file, this process's own older entries or
    // another instance's, would be read after this history. Contains looks
    // at the value as it stands now, so that Remove takes away one this
    // process found missing at its start, too.
    for (qsizetype n = m_entries.size(); n < kLoadedEntries; ++n) {
        const QString name = kTextValue + QString::number(n);
        if (key.Contains(name))
            key.Remove(name);
    }
    m_changed = false;
}
