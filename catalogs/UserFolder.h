#pragma once

#include "SaveFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

// The user's own catalogues live below the user's folder (Documents +
// "Orbelune 5/") in "Data/<kind>/<file>". Reading and writing them goes
// through here so that every catalogue reports failures the same way and
// no write can leave a half-written file behind.

// The full path of `relative` below the user's "Data/" folder. With
// `forWriting` the missing folders are created first; when that fails the
// path is returned all the same and the write reports the failure.
QString UserDataPath(const QString& relative, bool forWriting);

// Replaces the file at `path` by `bytes` as a whole: the bytes go to a
// temporary file beside it, which is renamed over the old file only once it
// is complete, so a failed write leaves the old file as it was. A failure
// shows its message with the path and returns false.
bool WriteUserFile(const QString& path, const QByteArray& bytes);

// Shows message 16388 ("Can't write the file %s.") for a user's file that a
// writer refuses to write.
void ReportUnwritableFile(const QString& path);

// The lines of a user's text catalogue (asteroids, comets, meteor showers):
// every non-blank line after the first `headerLines` is handed to `take`,
// NUL bytes and all (the parsers read them as blanks), which keeps a record
// made of it and returns whether the line held one.
// False, after message 16387, when the file cannot be opened. When most lines
// held no record the file is not what it claims to be: `keep` receives each
// line's verdict, for KeepHeldRecords, and message 16395 is shown, once for
// as long as the file stays as it is (the file is read again and again: by
// its editor, after the editor's OK, by the searches); otherwise `keep` is
// left empty and every record stays, the lines without one too, so that a
// writer puts them back as they were.
bool ReadUserCatalogueLines(const QString& path, int headerLines,
                            const std::function<bool(const QByteArray&)>& take, std::vector<bool>& keep);

// The lines a damaged catalogue's reader left out: the false verdicts of
// `keep` as ReadUserCatalogueLines filled it (0 when it left it empty).
int UnreadLineCount(const std::vector<bool>& keep);

// A new start: every damaged catalogue is reported again when next read.
void ForgetSaidDamage();

// Replaces a user's text catalogue by `header` (when not empty) and `count`
// lines, line i from `line(i)`, each with the catalogues' line end; as
// WriteUserFile otherwise. Damage found in the file it wrote is new damage.
bool WriteUserCatalogueLines(const QString& path, const QByteArray& header, std::size_t count,
                             const std::function<QByteArray(std::size_t)>& line);
