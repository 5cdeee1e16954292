#include "QtFont.h"

#include <gtest/gtest.h>

TEST(QtFont, ConvertsToAndFromQFont)
{
    SLogFont record;
    record.lfHeight = 12;
    record.lfWeight = 700;
    record.lfItalic = true;
    record.lfStrikeOut = true;
    record.lfFaceName = QStringLiteral("DejaVu Sans");

    const QFont font = ToQFont(record);
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(FromQFont(font), record);

    const QFont printer = ToQFont(record, 600);
    EXPECT_EQ(printer.pixelSize(), 100);
    EXPECT_EQ(FromQFont(printer, 600), record);
}
