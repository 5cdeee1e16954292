#include "MessageBox.h"

#include "StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

// A user's file that is mostly unreadable.
constexpr int kDamagedFileMessage = 16395;

// The three restore questions ask before they throw away the user's settings.
bool IsRestoreQuestion(int id)
{
    return id >= 16392 && id <= 16394;
}

// A list editor asks before a new entry replaces one whose name differs only
// in capital and small letters.
constexpr int kReplaceEntryQuestion = 16616;

} // namespace

SMessage DescribeMessage(int id, const QStringList& args)
{
    SMessage message;
    message.id = id;
    message.text = FormatString(id, args);
    if (IsRestoreQuestion(id) || id == kReplaceEntryQuestion) {
        message.icon = MessageIcon::Warning;
        message.buttons = MessageButtons::YesNoDefaultNo;
    } else if (id == 16386) {
        message.icon = MessageIcon::Information;
    } else if (id == kDamagedFileMessage) {
        // The program goes on with what it could read.
        message.icon = MessageIcon::Warning;
    }
    return message;
}

int ShowMessage(int id, const QStringList& args, QWidget* parent)
{
    const SMessage message = DescribeMessage(id, args);
    if (Sink())
        return Sink()(message);

    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(LoadString(57344));
    box.setText(message.text);
    switch (message.icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (message.buttons == MessageButtons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

MessageSink SetMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
