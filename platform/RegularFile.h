#pragma once

#include <QString>

#include <functional>

class QFile;

// Reading the user's files (charts, catalogues, settings) only when they are
// plain files. A named pipe in a file's place would hold an ordinary open
// until some other program writes to it, and a device or socket may never
// end, so the program would hang before or while showing its window; these
// are refused as files that cannot be read.

// Whether `path` (after symbolic links) is a regular file.
bool IsRegularFile(const QString& path);

// Opens the file at `path` for reading when it is a regular file. The open
// itself never waits: the file is opened without blocking and checked before
// anything is read, so that a pipe put in its place between a check and the
// open cannot hang the program either. False, with `file` closed, for a
// missing file, one that may not be read, a folder, a pipe, a device or a
// socket.
bool OpenRegularFile(QFile& file, const QString& path);

// Whether OpenRegularFile refuses the file at `path` the way it refuses one
// the user may not read. Tests run with rights no file's permissions keep
// out, so they put in a refusal of their own to stand for such a file. An
// empty function (the default) refuses nothing; the one in place is
// returned.
using ReadRefusal = std::function<bool(const QString& path)>;
ReadRefusal SetReadRefusal(ReadRefusal refusal);
