#pragma once

#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// Showing the string table's messages. Every message of the program goes
// through ShowMessage, which picks the icon and buttons that belong to the id.
// The catalogues and the document report through it without depending on a
// user interface; the interface installs the boxes that show the messages.

enum class MessageIcon { Error, Warning, Information };
enum class MessageButtons { Ok, YesNoDefaultNo };
enum MessageAnswer { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct SMessage {
    int id = 0;
    QString text;
    MessageIcon icon = MessageIcon::Error;
    MessageButtons buttons = MessageButtons::Ok;
};

// The icon and buttons of one message id.
SMessage DescribeMessage(int id, const QStringList& args = {});

// Shows message `id` with its placeholders filled from `args` and returns the
// answer (IDOK, IDYES or IDNO). With a sink installed the sink receives the
// message and its result is the answer; otherwise the presenter shows it, as
// a box over `parent` (the program's user interface installs the boxes,
// InstallMessageBoxes). With neither, the text goes to the standard error and
// a question is answered no.
int ShowMessage(int id, const QStringList& args = {}, QWidget* parent = nullptr);

// A message kept to be said later, on the thread that shows messages.
struct SHeldMessage {
    int id = 0;
    QStringList args;
};

// While `held` is set on a thread (one that reads files for the user
// interface's thread, and may not show a box), ShowMessage there adds each
// message to it, in order, and answers as a box nobody can answer would: OK,
// or no to a question. The owner says them later with ShowMessage. nullptr
// ends the holding. Returns what was set before on this thread.
std::vector<SHeldMessage>* HoldMessagesOnThisThread(std::vector<SHeldMessage>* held);

using MessageSink = std::function<int(const SMessage&)>;

// Installs a sink (tests, headless runs); an empty sink restores the
// presenter. Returns the sink that was installed before.
MessageSink SetMessageSink(MessageSink sink);

// The presenter of the messages: how the user interface shows them.
using MessagePresenter = std::function<int(const SMessage&, QWidget* parent)>;
void SetMessagePresenter(MessagePresenter presenter);
