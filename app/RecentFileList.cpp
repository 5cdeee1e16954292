#include "RecentFileList.h"

#include "RegistryKey.h"

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Recent File List");
const QString kFileValue = QStringLiteral("File%1");
const QString kEllipsis = QStringLiteral("...");

} // namespace

QString AbbreviatePath(const QString& path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    // "/maps/a/b.x" splits into "", "maps", "a", "b.x": the top is "/".
    const QStringList parts = path.split(u'/');
    const QString& name = parts.last();
    const QString head = parts.first() + u'/' + kEllipsis + u'/';
    QString tail = name;
    if (parts.size() < 2 || head.size() + tail.size() > maxLength) {
        // The name alone is too long: its two ends, the middle left out.
        const int keep = std::max(maxLength - static_cast<int>(kEllipsis.size()), 2);
        return name.left(keep - keep / 2) + kEllipsis + name.right(keep / 2);
    }
    // The last folders before the name, while they fit.
    for (qsizetype i = parts.size() - 2; i >= 1; --i) {
        const QString longer = parts[i] + u'/' + tail;
        if (head.size() + longer.size() > maxLength)
            break;
        tail = longer;
    }
    return head + tail;
}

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
        const QString name = kFileValue.arg(n);
        if (n <= Count())
            key.Write(name, m_paths[n - 1]);
        else if (key.Contains(name))
            // Contains looks at the value as it stands now: an entry another
            // instance added after this one read the list goes too, so that
            // the list is this one, not a mix of both.
            key.Remove(name);
    }
}

QString CRecentFileList::MenuText(int index) const
{
    QString path = AbbreviatePath(Path(index), kMaxShownLength);
    path.replace(QStringLiteral("&"), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}
