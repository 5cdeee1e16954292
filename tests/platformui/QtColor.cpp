#include "QtColor.h"

#include <gtest/gtest.h>

TEST(QtColor, ConvertsToAndFromQColor)
{
    constexpr COLORREF color = RGB(0x12, 0x34, 0x56);
    EXPECT_EQ(ToQColor(color), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(QStringLiteral("#123456"))), color);
    EXPECT_EQ(FromQColor(QColor::fromHsv(0, 255, 255)), ColorFromHex(0xFF0000));
}
