#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes goes through here, so that no write can
// leave a half-written file behind.

// The message for a write that failed with the C library's error `error`:
// 16389 when access was denied, 16390 when the disk (or the file size
// limit) is full, else 16388.
int WriteFailureMessageId(int error);

// Replaces the file at `path` by `bytes` as a whole: the bytes go to a
// temporary file beside it, which is renamed over the old file only once it
// is complete, so a failed write leaves the old file as it was. Returns false
// on failure, with the id of the message that describes it in
// `failureMessage` when that is given. Shows nothing.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, int* failureMessage = nullptr);
