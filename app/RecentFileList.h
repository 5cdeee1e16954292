#pragma once

#include <QString>
#include <QStringList>

// The File menu's recent maps: at most nine paths, the most recent first, kept
// in the settings section "Recent File List" as "File1" to "File9". Every change
// is written at once.
class CRecentFileList {
public:
    static constexpr int kSize = 9;

    int Count() const { return static_cast<int>(m_paths.size()); }
    // The path of entry `index` (0 the most recent); empty outside the list.
    QString Path(int index) const;
    const QStringList& Paths() const { return m_paths; }

    // Puts the path first, taking it out of its old place; the oldest entry
    // drops out beyond nine.
    void Add(const QString& path);
    // Takes out entry `index`; the entries after it move up.
    void Remove(int index);

    void Load();
    void Save() const;

    // The menu text of entry `index`: "&1 " and the path, its "&" doubled.
    QString MenuText(int index) const;

private:
    QStringList m_paths;
};
