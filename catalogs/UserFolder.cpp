#include "UserFolder.h"

#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

QString UserDataPath(const QString& relative, bool forWriting)
{
    const QString path = GetUserFolder() + QStringLiteral("Data/") + relative;
    if (forWriting)
        QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool WriteUserFile(const QString& path, const QByteArray& bytes)
{
    int message = 0;
    if (WriteFileAtomically(path, bytes, &message))
        return true;
    ShowMessage(message, {QDir::toNativeSeparators(path)});
    return false;
}
