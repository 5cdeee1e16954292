#include "UserFolder.h"

#include "CatalogFile.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TextFile.h"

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

bool ReadUserCatalogueLines(const QString& path, int headerLines,
                            const std::function<bool(const QByteArray&)>& take, std::vector<bool>& keep)
{
    keep.clear();
    std::vector<bool> held;
    int skip = headerLines;
    const bool opened = ForEachTextLine(path, [&](const QByteArray& line) {
        if (skip > 0) {
            --skip;
            return;
        }
        if (!IsBlankLine(line))
            held.push_back(take(line));
    });
    if (!opened) {
        ReportUnreadableFile(path);
        return false;
    }
    if (IsMostlyUnreadable(held)) {
        ReportDamagedFile(path);
        keep = std::move(held);
    }
    return true;
}

bool WriteUserCatalogueLines(const QString& path, const QByteArray& header, std::size_t count,
                             const std::function<QByteArray(std::size_t)>& line)
{
    QByteArray text;
    if (!header.isEmpty())
        text += header + kTextLineEnd;
    for (std::size_t i = 0; i < count; ++i)
        text += line(i) + kTextLineEnd;
    return WriteUserFile(path, text);
}
