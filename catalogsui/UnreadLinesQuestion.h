#pragma once

#include <QString>

class QWidget;

// What the list editors (the catalogues' and the places') ask before their
// OK writes over a file they could not read whole. A save writes the list
// and nothing else, so what the reader left out would go: all of a file that
// could not be read at all, or the lines of a damaged catalogue that hold no
// record (the rest may be another program's text, or this one's in an
// encoding gone wrong). It is the user's data, and the user decides.

// What an editor learnt of its file when it opened: what a save would lose.
struct SFileAsRead {
    // Something stands at the path that could not be read (a file the user
    // may not read, a folder, a pipe): a save replaces all of it.
    bool unreadable = false;
    // Lines of a damaged catalogue the reader left out, which a save drops.
    int unreadLines = 0;
    // A binary file whose size does not fit its count (the places): only
    // `recordsRead` of what it holds could be read, and a save replaces the
    // rest.
    bool damaged = false;
    int recordsRead = 0;
};

// The file at `path` as a reader left it that returned `read`, having counted
// `unreadLines`. The readers fail on a missing file too, of which a save
// loses nothing: only a file that is there counts as unreadable.
SFileAsRead FileAsRead(const QString& path, bool read, int unreadLines = 0);

// True when a save over the file at `path` loses nothing or the user chose
// to save anyway. An unreadable file is asked about with message 16618, one
// with unread lines with message 16619 (the file and the number of lines), a
// damaged list of places with message 16628 (the file and the places read);
// the default answer, No, leaves the file as it is.
bool MaySaveOver(QWidget* parent, const QString& path, const SFileAsRead& file);
