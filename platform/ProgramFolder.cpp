#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ORBELUNE_SHARE_DIR
#define ORBELUNE_SHARE_DIR "/usr/local/share/orbelune/"
#endif

namespace {

QString WithSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

QString GetProgramFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ORBELUNE_DATA");
    if (!fromEnvironment.isEmpty())
        return WithSlash(QDir(fromEnvironment).absolutePath());

    if (QCoreApplication::instance()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        if (QFileInfo(executableFolder + QStringLiteral("/Data")).isDir())
            return WithSlash(executableFolder);
    }
    return WithSlash(QStringLiteral(ORBELUNE_SHARE_DIR));
}

QString GetUserFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return WithSlash(documents) + QStringLiteral("Orbelune 5/");
}
