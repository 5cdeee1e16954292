#include "MessageBox.h"

#include "StringTable.h"

#include <cstdio>
#include <utility>

namespace {

MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

MessagePresenter& Presenter()
{
    static MessagePresenter presenter;
    return presenter;
}

thread_local std::vector<SHeldMessage>* t_held = nullptr;

// A user's file that is mostly unreadable.
constexpr int kDamagedFileMessage = 16395;

// The three restore questions ask before they throw away the user's settings.
bool IsRestoreQuestion(int id)
{
    return id >= 16392 && id <= 16394;
}

// A list editor asks before a new entry replaces one whose name differs only
// in capital and small letters, and before its OK replaces a file that could
// not be read, drops the lines of a damaged catalogue that could not be
// read or replaces a damaged list of places.
constexpr int kReplaceEntryQuestion = 16616;
constexpr int kReplaceUnreadFileQuestion = 16618;
constexpr int kDropUnreadLinesQuestion = 16619;
constexpr int kReplaceDamagedFileQuestion = 16628;

// A download asks before a catalogue far smaller (16620-16622) or far larger
// (16623-16625) than the user's replaces it.
bool IsCatalogSizeQuestion(int id)
{
    return id >= 16620 && id <= 16625;
}

bool IsQuestion(int id)
{
    return IsRestoreQuestion(id) || id == kReplaceEntryQuestion || id == kReplaceUnreadFileQuestion
        || id == kDropUnreadLinesQuestion || id == kReplaceDamagedFileQuestion || IsCatalogSizeQuestion(id);
}

} // namespace

SMessage DescribeMessage(int id, const QStringList& args)
{
    SMessage message;
    message.id = id;
    message.text = FormatString(id, args);
    if (IsQuestion(id)) {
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
    if (t_held != nullptr) {
        t_held->push_back({id, args});
        return IsQuestion(id) ? IDNO : IDOK;
    }
    const SMessage message = DescribeMessage(id, args);
    if (Sink())
        return Sink()(message);

    if (Presenter())
        return Presenter()(message, parent);
    std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
    return message.buttons == MessageButtons::YesNoDefaultNo ? IDNO : IDOK;
}

std::vector<SHeldMessage>* HoldMessagesOnThisThread(std::vector<SHeldMessage>* held)
{
    return std::exchange(t_held, held);
}

MessageSink SetMessageSink(MessageSink sink)
{
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void SetMessagePresenter(MessagePresenter presenter)
{
    Presenter() = std::move(presenter);
}
