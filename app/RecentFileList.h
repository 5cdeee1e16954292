#pragma once

#include <QString>
#include <QStringList>

// The File menu's recent maps: at most nine paths, the most recent first, kept
// in the settings section "Recent File List" as "File1" to "File9". Every change
// is written at once, and only a change: an instance of the program that does
// not change its list leaves what another instance wrote meanwhile; where
// both change theirs, the list written last is the next start's.
class CRecentFileList {
public:
    static constexpr int kSize = 9;
    // The longest path a menu item shows whole.
    static constexpr int kMaxShownLength = 60;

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
    // Writes the whole list: the stored one becomes this one, entries
    // beyond it removed.
    void Save() const;

    // The menu text of entry `index`: "&1 " and the path, its "&" doubled. A
    // path longer than kMaxShownLength is shortened (AbbreviatePath): a menu
    // wider than the screen would push the other items' keys out of sight.
    QString MenuText(int index) const;

private:
    QStringList m_paths;
};

// A path shortened to at most `maxLength` characters for a menu: the top of
// the path, "...", and the file's name whole with as many of the last folders
// before it as fit ("/.../Sample Maps/Orion.orbelunemap"); a name too long by
// itself loses its middle instead. A path that fits is left as it is.
QString AbbreviatePath(const QString& path, int maxLength);
