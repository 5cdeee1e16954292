#include "StarSprites.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

TEST(StarSprites, SourceDiscs)
{
    // The sides, and the middle rows that fix the shape of the discs.
    struct Case {
        int size;
        std::vector<int> middleRow;
    };
    const Case cases[] = {
        {0, {121, 255, 121}},
        {1, {224, 255, 224}},
        {2, {148, 255, 255, 255, 148}},
        {3, {106, 231, 255, 255, 255, 231, 106}},
        {11, {31, 76, 128, 180, 224, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 224, 180, 128, 76, 31}},
    };
    for (const Case& c : cases) {
        const QImage image = MakeStarSourceImage(c.size);
        const int side = kStarImageSide[static_cast<std::size_t>(c.size)];
        ASSERT_EQ(image.width(), side);
        ASSERT_EQ(image.height(), side);
        for (int x = 0; x < side; ++x) {
            EXPECT_EQ(qAlpha(image.pixel(x, side / 2)), c.middleRow[static_cast<std::size_t>(x)]) << c.size << " " << x;
            EXPECT_EQ(image.pixel(x, side / 2) & 0xFFFFFFu, 0xFFFFFFu); // white
        }
    }
    // The plus sign has empty corners, the dot does not.
    EXPECT_EQ(qAlpha(MakeStarSourceImage(0).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(MakeStarSourceImage(1).pixel(0, 0)), 124);
    EXPECT_TRUE(MakeStarSourceImage(12).isNull());
}

TEST(StarSprites, TintMultipliesAndPremultiplies)
{
    CStarBitmap sprite;
    EXPECT_FALSE(sprite.Tint(RGB(255, 255, 255))); // no image yet
    ASSERT_TRUE(sprite.CreateFromBitmap(MakeStarSourceImage(1)));
    ASSERT_TRUE(sprite.Tint(RGB(255, 128, 0)));
    // Corner: alpha 124; red 255 -> 124, green 128 -> 62, blue 0, kept
    // premultiplied.
    const QRgb raw = reinterpret_cast<const QRgb*>(sprite.Image().constScanLine(0))[0];
    EXPECT_EQ(qAlpha(raw), 124);
    EXPECT_EQ(qRed(raw), 124);
    EXPECT_EQ(qGreen(raw), 62);
    EXPECT_EQ(qBlue(raw), 0);

    // Black keeps the alpha: a black star darkens what lies under it.
    CStarBitmap black;
    black.CreateFromBitmap(MakeStarSourceImage(2));
    black.Tint(RGB(0, 0, 0));
    const QRgb centre = reinterpret_cast<const QRgb*>(black.Image().constScanLine(2))[2];
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_EQ(centre & 0xFFFFFFu, 0u);
}

TEST(StarSprites, DrawnCentredFromTheirSet)
{
    CStarSpriteSet set;
    set.BuildScreenSprites(RGB(255, 0, 0));
    set.BuildNightSprites(RGB(0, 255, 0));
    set.BuildSpectralSprites();
    struct Case {
        int colour;
        QRgb centre;
    };
    const Case cases[] = {{-2, qRgb(255, 0, 0)}, {-1, qRgb(0, 255, 0)}, {0, qRgb(255, 141, 11)}, {11, qRgb(161, 183, 255)}};
    for (const Case& c : cases) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        set.DrawSprite(painter, 30, 30, c.colour, 11);
        painter.end();
        EXPECT_EQ(image.pixel(30, 30) & 0xFFFFFFu, c.centre & 0xFFFFFFu) << c.colour;
        // Side 23: from (19, 19) to (41, 41); the middle row's ends are faint.
        EXPECT_NE(image.pixel(19, 30) & 0xFFFFFFu, 0u);
        EXPECT_NE(image.pixel(41, 30) & 0xFFFFFFu, 0u);
        EXPECT_EQ(image.pixel(18, 30) & 0xFFFFFFu, 0u);
        EXPECT_EQ(image.pixel(42, 30) & 0xFFFFFFu, 0u);
    }
    // Out of range: nothing drawn, no crash.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    set.DrawSprite(painter, 5, 5, 12, 0);
    set.DrawSprite(painter, 5, 5, -3, 0);
    set.DrawSprite(painter, 5, 5, 0, 12);
    painter.end();
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFFu, 0u);
}

TEST(StarSprites, ColourKeyLabels)
{
    EXPECT_EQ(GetColorKeyLabel(0), QStringLiteral("2"));
    EXPECT_EQ(GetColorKeyLabel(7), QStringLiteral("10"));
    EXPECT_EQ(GetColorKeyLabel(11), QStringLiteral("40"));
    EXPECT_TRUE(GetColorKeyLabel(12).isEmpty());
}
