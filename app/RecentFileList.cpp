#include "RecentFileList.h"

#include "RegistryKey.h"

namespace {

const QString kSection = QStringLiteral("Recent File List");
const QString kFileValue = QStringLiteral("File%1");

} // namespace

QString CRecentFileList::Path(int index) const
{
    return index >= 0 && index < Count() ? m_paths[index] : QString();
}

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    m_paths.removeAll(path);
    m_paths.prepend(path);
    while (m_paths.size() > kSize)
        m_paths.removeLast();
    Save();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_paths.removeAt(index);
    Save();
}

void CRecentFileList::Load()
{
    m_paths.clear();
    CRegistryKey key;
    if (!CreateRegistryKey(key, kSection))
        return;
    for (int n = 1; n <= kSize; ++n) {
        QString path;
        if (key.Read(kFileValue.arg(n), path) && !path.isEmpty() && !m_paths.contains(path))
            m_paths.append(path);
    }
}

void CRecentFileList::Save() const
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kSection))
        return;
    for (int n = 1; n <= kSize; ++n) {
        if (n <= Count())
            key.Write(kFileValue.arg(n), m_paths[n - 1]);
        else
            key.Remove(kFileValue.arg(n));
    }
}

QString CRecentFileList::MenuText(int index) const
{
    QString path = Path(index);
    path.replace(QStringLiteral("&"), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}
