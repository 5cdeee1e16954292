#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ReadRefusal& Refusal()
{
    static ReadRefusal refusal;
    return refusal;
}

} // namespace

ReadRefusal SetReadRefusal(ReadRefusal refusal)
{
    ReadRefusal previous = std::move(Refusal());
    Refusal() = std::move(refusal);
    return previous;
}

bool IsRegularFile(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool OpenRegularFile(QFile& file, const QString& path)
{
    file.close();
    file.setFileName(path);
    if (path.isEmpty())
        return false;
    if (Refusal() && Refusal()(path)) {
        errno = EACCES;
        return false;
    }
    // O_NONBLOCK makes the open of a pipe return at once instead of waiting
    // for a writer; for a regular file it changes nothing and is cleared
    // before the file is handed on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
