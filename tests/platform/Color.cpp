#include "Color.h"

#include <gtest/gtest.h>

TEST(Color, RedInTheLowByte)
{
    constexpr COLORREF color = RGB(0x12, 0x34, 0x56);
    static_assert(color == 0x00563412u);
    static_assert(ColorFromHex(0x123456) == color);
    static_assert(GetRValue(color) == 0x12 && GetGValue(color) == 0x34 && GetBValue(color) == 0x56);
}
