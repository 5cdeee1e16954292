#pragma once

#include "SaveFile.h"

#include <QByteArray>
#include <QString>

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
