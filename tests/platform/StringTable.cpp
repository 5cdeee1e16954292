/*
 * Tests a string table looked up by numeric id, its placeholder filling, and the message boxes
 * built on it. DescribeMessage gives each id an icon and buttons. ShowMessage formats the text and
 * hands it to a sink, here a CMessageRecorder that returns the answer it was built with.
 * HoldMessagesOnThisThread makes one thread queue its messages into a vector instead, and returns
 * the vector set before, so another thread can show them later.
 */
#include "MessageBox.h"
#include "StringTable.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

TEST(StringTable, HoldsTheMessagesVerbatim)
{
    EXPECT_EQ(LoadString(16384), QStringLiteral("Software\\Vantrell\\Orbelune 5"));
    EXPECT_EQ(LoadString(16386), QStringLiteral("Can’t find the text."));
    EXPECT_EQ(LoadString(16387),
              QStringLiteral("Can’t read the file %s.\n\nReinstall Orbelune to restore the file."));
    EXPECT_EQ(LoadString(16391),
              QStringLiteral("There isn’t enough memory. Quit other programs, and then try again."));
    // Every id from 16384 to 16394 must have a text, so a gap in that range fails here.
    for (int id = 16384; id <= 16394; ++id)
        EXPECT_FALSE(LoadString(id).isEmpty()) << id;
    // An id with no entry gives an empty string rather than an error.
    EXPECT_TRUE(LoadString(1).isEmpty());
}

TEST(StringTable, FormatFillsPlaceholdersInOrder)
{
    EXPECT_EQ(FormatString(16388, { QStringLiteral("/tmp/a b.txt") }),
              QStringLiteral("Can’t write the file /tmp/a b.txt."));
    // A path that itself holds a placeholder is not expanded again.
    EXPECT_EQ(FormatString(16388, { QStringLiteral("%s%d") }),
              QStringLiteral("Can’t write the file %s%d."));
    // Without an argument the placeholder stays.
    EXPECT_EQ(FormatString(16388, {}), QStringLiteral("Can’t write the file %s."));
}

TEST(MessageBox, IconsAndButtonsFollowTheMessage)
{
    struct Case {
        int id;
        MessageIcon icon;
        MessageButtons buttons;
    };
    const Case cases[] = {
        { 16385, MessageIcon::Error, MessageButtons::Ok },
        { 16386, MessageIcon::Information, MessageButtons::Ok },
        { 16387, MessageIcon::Error, MessageButtons::Ok },
        { 16390, MessageIcon::Error, MessageButtons::Ok },
        { 16392, MessageIcon::Warning, MessageButtons::YesNoDefaultNo },
        { 16394, MessageIcon::Warning, MessageButtons::YesNoDefaultNo },
    };
    for (const Case& c : cases) {
        const SMessage message = DescribeMessage(c.id);
        EXPECT_EQ(message.icon, c.icon) << c.id;
        EXPECT_EQ(message.buttons, c.buttons) << c.id;
    }
}

TEST(MessageBox, SinkReceivesTheMessageAndGivesTheAnswer)
{
    // While the recorder exists, ShowMessage passes each message to it and returns IDYES.
    CMessageRecorder recorder(IDYES);
    EXPECT_EQ(ShowMessage(16392), IDYES);
    EXPECT_EQ(ShowMessage(16387, { QStringLiteral("/data/Stars.dat") }), IDYES);
    ASSERT_EQ(recorder.Messages().size(), 2u);
    // The second message reaches the recorder with its %s already filled by the path.
    EXPECT_EQ(recorder.Messages()[1].text,
              QStringLiteral("Can’t read the file /data/Stars.dat.\n\nReinstall Orbelune to restore the file."));
}

// A thread that may not show boxes holds its messages for the thread that
// shows them: nothing reaches the sink, a question is answered no, and the
// messages wait, in order, with their arguments. Other threads are not held.
TEST(MessageBox, MessagesHeldOnAThreadWaitForTheirOwner)
{
    CMessageRecorder recorder(IDYES);
    std::vector<SHeldMessage> held;
    int errorAnswer = 0;
    int questionAnswer = 0;
    std::thread reader([&] {
        // Getting nullptr back shows that nothing was held on this thread before.
        EXPECT_EQ(HoldMessagesOnThisThread(&held), nullptr);
        errorAnswer = ShowMessage(16387, {QStringLiteral("/data/Stars.dat")});
        questionAnswer = ShowMessage(16392);
        EXPECT_EQ(HoldMessagesOnThisThread(nullptr), &held);
        ShowMessage(16386);
    });
    // Joining first is needed because the lambda writes errorAnswer and questionAnswer by
    // reference.
    reader.join();
    // With no one to answer a held message, an error gets IDOK and a question gets IDNO.
    EXPECT_EQ(errorAnswer, IDOK);
    EXPECT_EQ(questionAnswer, IDNO);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].id, 16387);
    EXPECT_EQ(held[0].args, QStringList{QStringLiteral("/data/Stars.dat")});
    EXPECT_EQ(held[1].id, 16392);
    EXPECT_EQ(recorder.Ids(), std::vector<int>{16386}) << "said once the holding ended";
    EXPECT_EQ(ShowMessage(16392), IDYES) << "this thread was never held";
}
