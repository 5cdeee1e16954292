#include "SaveFile.h"

#include <QSaveFile>

#include <cerrno>

namespace {

constexpr int kMessageWriteFailed = 16388;
constexpr int kMessageWriteDenied = 16389;
constexpr int kMessageDiskFull = 16390;

DeviceWriter& Writer()
{
    static DeviceWriter writer;
    return writer;
}

} // namespace

DeviceWriter SetDeviceWriter(DeviceWriter writer)
{
    DeviceWriter previous = std::move(Writer());
    Writer() = std::move(writer);
    return previous;
}

qint64 WriteThroughDeviceWriter(QIODevice& device, const QByteArray& bytes)
{
    return Writer() ? Writer()(device, bytes) : device.write(bytes);
}

int WriteFailureMessageId(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kMessageWriteDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kMessageDiskFull;
    default:
        return kMessageWriteFailed;
    }
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, int* failureMessage)
{
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, and flushed by hand before the commit: a buffered write that
    // fails only when the buffer is flushed inside commit() would still be
    // renamed over the old file, cut short.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    int error = errno;
    if (written) {
        const qint64 count = WriteThroughDeviceWriter(file, bytes);
        written = count == bytes.size() && file.flush()
            && file.error() == QFileDevice::NoError;
        error = errno;
        if (written) {
            written = file.commit();
            error = errno;
        } else {
            file.cancelWriting();
        }
    }
    if (written)
        return true;

    // Qt keeps no errno of its own; the one left by the failing call tells
    // the permission and full-disk cases apart. Qt's own verdict on
    // permissions counts too, as errno may have been overwritten since.
    if (failureMessage) {
        *failureMessage = file.error() == QFileDevice::PermissionsError ? kMessageWriteDenied
                                                                        : WriteFailureMessageId(error);
    }
    return false; // an uncommitted QSaveFile discards its temporary file
}
