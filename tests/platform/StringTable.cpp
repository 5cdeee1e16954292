#include "MessageBox.h"
#include "StringTable.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(StringTable, HoldsTheMessagesVerbatim)
{
    EXPECT_EQ(LoadString(16384), QStringLiteral("Software\\Vantrell\\Orbelune 5"));
    EXPECT_EQ(LoadString(16386), QStringLiteral("Can’t find the text."));
    EXPECT_EQ(LoadString(16387),
              QStringLiteral("Can’t read the file %s.\n\nReinstall Orbelune to restore the file."));
    EXPECT_EQ(LoadString(16391),
              QStringLiteral("There isn’t enough memory. Quit other programs, and then try again."));
    for (int id = 16384; id <= 16394; ++id)
        EXPECT_FALSE(LoadString(id).isEmpty()) << id;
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
    CMessageRecorder recorder(IDYES);
    EXPECT_EQ(ShowMessage(16392), IDYES);
    EXPECT_EQ(ShowMessage(16387, { QStringLiteral("/data/Stars.dat") }), IDYES);
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[1].text,
              QStringLiteral("Can’t read the file /data/Stars.dat.\n\nReinstall Orbelune to restore the file."));
}
