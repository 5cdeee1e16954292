#include "UnreadLinesQuestion.h"

#include "MessageBox.h"

#include <QDir>

namespace {

// "The file %s is damaged: %s of its lines can't be read, and saving the
// catalog removes them from the file. ..."
constexpr int kMessageDropUnreadLines = 16619;

} // namespace

bool MaySaveOverUnreadLines(QWidget* parent, const QString& path, int unreadLines)
{
    if (unreadLines <= 0)
        return true;
    return ShowMessage(kMessageDropUnreadLines,
                       {QDir::toNativeSeparators(path), QString::number(unreadLines)}, parent)
        == IDYES;
}
