#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A throw-away data folder ("Data/") for the catalogue readers, filled file by
// file by the tests.
class CTestDataFolder {
public:
    // The folder, ending with '/', as the loaders take it.
    QString Path() const { return m_dir.path() + u'/'; }

    QString FullPath(const QString& relative) const { return Path() + relative; }

    // Writes `bytes` to `relative`, creating its folders.
    void Write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = FullPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};
