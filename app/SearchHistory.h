#pragma once

#include <QString>
#include <QStringList>

// The search box's text and its history: every text searched there and the
// name of every object found through the Search menu, most recent first, each
// once. Kept in the settings section "Search": "String" for the box's text,
// "String0", "String1" ... for the history.
//
// Two instances of the program may run at once. An instance whose history
// did not change does not write it back, so that what the other one saved
// meanwhile stays; where both changed theirs, the later one written is the
// history of the next start.
class CSearchHistory {
public:
    // Entries read at start: String0 to String99.
    static constexpr int kLoadedEntries = 100;
    // A stored text longer than this is not read (and its entry is skipped).
    static constexpr int kMaxTextLength = 127;

    const QStringList& Entries() const { return m_entries; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }

    // Puts `text` into the box and at the top of the history, as written, in
    // place of an entry equal to it without regard to case. An empty text
    // changes nothing.
    void Add(const QString& text);

    // Replaces the text and entries by the stored ones; a value that is
    // missing, empty or too long is skipped, and the entries after it move up.
    void Load();
    // Writes the text (when not empty) and, when the history changed since
    // Load or the last Save, every entry (when not empty): the stored history
    // then becomes this one, the stored entries after it removed, so that
    // none of an older or another instance's history is read after it.
    void Save();

private:
    QString m_text;
    QStringList m_entries;
    // The entries differ from what was read or last written.
    bool m_changed = false;
};
