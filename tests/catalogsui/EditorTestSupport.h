#pragma once

#include "RegularFile.h"
#include "SaveFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <utility>

// What the editor tests share: the user's files written and read as bytes,
// a disk that is full while a CFullDisk lives (the atomic writer's write
// stops short with ENOSPC, as no small filesystem is at hand), and a file the
// user may not read while a CUnreadableFile lives (the tests run with rights
// that no file's permissions keep out).

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CFullDisk {
public:
    CFullDisk()
    {
        m_previous = SetDeviceWriter([](QIODevice&, const QByteArray&) -> qint64 {
            errno = ENOSPC;
            return -1;
        });
    }
    ~CFullDisk() { SetDeviceWriter(std::move(m_previous)); }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

private:
    DeviceWriter m_previous;
};

class CUnreadableFile {
public:
    explicit CUnreadableFile(const QString& path)
    {
        m_previous = SetReadRefusal([path](const QString& opened) { return opened == path; });
    }
    ~CUnreadableFile() { SetReadRefusal(std::move(m_previous)); }
    CUnreadableFile(const CUnreadableFile&) = delete;
    CUnreadableFile& operator=(const CUnreadableFile&) = delete;

private:
    ReadRefusal m_previous;
};
