#include "UnreadLinesQuestion.h"

#include "MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "The file %s can't be read (...), and saving the list replaces all of it.
// ..."
constexpr int kMessageReplaceUnreadFile = 16618;
// "The file %s is damaged: %s of its lines can't be read, and saving the
// catalog removes them from the file. ..."
constexpr int kMessageDropUnreadLines = 16619;
// "The file %s is damaged: only %s of its places can be read, and saving the
// list replaces all of it. ..."
constexpr int kMessageReplaceDamagedFile = 16628;

} // namespace

SFileAsRead FileAsRead(const QString& path, bool read, int unreadLines)
{
    SFileAsRead file;
    file.unreadable = !read && QFileInfo::exists(path);
    file.unreadLines = read ? unreadLines : 0;
    return file;
}

bool MaySaveOver(QWidget* parent, const QString& path, const SFileAsRead& file)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (file.unreadable)
        return ShowMessage(kMessageReplaceUnreadFile, {shown}, parent) == IDYES;
    if (file.unreadLines > 0)
        return ShowMessage(kMessageDropUnreadLines, {shown, QString::number(file.unreadLines)}, parent) == IDYES;
    if (file.damaged)
        return ShowMessage(kMessageReplaceDamagedFile, {shown, QString::number(file.recordsRead)}, parent) == IDYES;
    return true;
}
