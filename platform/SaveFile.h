#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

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

// How WriteFileAtomically puts the bytes on its file: one write of them all,
// returning the count written or -1, with errno telling why it stopped short.
// Tests put in a writer that stops part way with ENOSPC, the way a full disk
// does, since no small filesystem is at hand. An empty function restores the
// plain write; the writer that was in place is returned.
using DeviceWriter = std::function<qint64(QIODevice& device, const QByteArray& bytes)>;
DeviceWriter SetDeviceWriter(DeviceWriter writer);

// One write of `bytes` to `device` through the writer WriteFileAtomically
// uses (the plain write unless a test put one in), for the writers that fill
// a file of their own piece by piece (a download); errno tells why it stopped
// short.
qint64 WriteThroughDeviceWriter(QIODevice& device, const QByteArray& bytes);
