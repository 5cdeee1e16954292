#include "LogFont.h"

#include "RegistryKey.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LogFont, PointsToPixelsRoundsToNearest)
{
    const int cases[][3] = {
        // points, dots per inch, pixels
        { 10, 96, 13 }, { 8, 96, 11 }, { 9, 72, 9 }, { 10, 600, 83 },
        { 3, 12, 1 },   // exactly half a pixel rounds away from zero
        { -3, 12, -1 }, { 10, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointsToPixels(c[0], c[1]), c[2]) << c[0] << " pt at " << c[1] << " dpi";
    EXPECT_EQ(PixelsToPoints(83, 600), 10);
}

TEST(LogFont, StoredAsOneValue)
{
    QTemporaryDir dir;
    const QString previous = SettingsFile();
    SetSettingsFile(dir.filePath(QStringLiteral("fonts.ini")));

    SLogFont font;
    font.lfHeight = 9;
    font.lfWeight = 400;
    font.lfUnderline = true;
    font.lfFaceName = QStringLiteral("Noto Sans, Condensed");
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Stars")));
        key.Write(QStringLiteral("LabelFont0"), font);
        const char* malformed[] = {
            "", "9,400,0,0", "0,400,0,0,0,Tahoma", "1001,400,0,0,0,Tahoma",
            "9,1001,0,0,0,Tahoma", "9,400,2,0,0,Tahoma", "x,400,0,0,0,Tahoma",
        };
        int i = 0;
        for (const char* text : malformed)
            key.Write(QStringLiteral("Bad%1").arg(i++), QString::fromLatin1(text));
    }
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Stars")));
    SLogFont read;
    EXPECT_TRUE(key.Read(QStringLiteral("LabelFont0"), read));
    EXPECT_EQ(read, font);
    for (int i = 0; i < 7; ++i) {
        SLogFont kept = font;
        EXPECT_FALSE(key.Read(QStringLiteral("Bad%1").arg(i), kept)) << i;
        EXPECT_EQ(kept, font);
    }
    SetSettingsFile(previous);
}
