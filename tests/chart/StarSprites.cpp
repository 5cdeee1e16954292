#include "StarSprites.h"

#include "QtColor.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <random>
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

// Star images and star pixels put straight into the image come out exactly as
// the painter draws them: every image of the set, over stars already drawn,
// across the edges, on a moved painter.
TEST(StarSprites, DirectDrawingGivesThePaintersPixels)
{
    CStarSpriteSet sprites;
    sprites.BuildScreenSprites(RGB(255, 255, 255));
    sprites.BuildNightSprites(RGB(190, 20, 20));
    sprites.BuildSpectralSprites();
    for (const QPoint shift : {QPoint(0, 0), QPoint(5, -3)}) {
        QImage painted(64, 48, QImage::Format_RGB32);
        painted.fill(qRgb(12, 24, 70));
        QImage direct = painted.copy();
        {
            QPainter painter(&painted);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(shift);
            QPainter other(&direct);
            other.setRenderHint(QPainter::Antialiasing);
            other.translate(shift);
            CDirectStarPainter stars(other);
            ASSERT_TRUE(stars.Usable());
            std::mt19937 random(1991);
            for (int i = 0; i < 600; ++i) {
                const int colour = static_cast<int>(random() % 14) - 2;
                const int size = static_cast<int>(random() % 12);
                const int x = static_cast<int>(random() % 90) - 16;
                const int y = static_cast<int>(random() % 74) - 16;
                sprites.DrawSprite(painter, x, y, colour, size);
                stars.Draw(x, y, CDirectStarPainter::Stamp(sprites.Sprite(colour, size).Image()));
                if (i % 7 == 0) {
                    const QColor colour(static_cast<int>(random() % 256), 90, 200);
                    painter.fillRect(QRect(x, y, 1, 1), colour);
                    stars.SetPixel(x, y, colour.rgb());
                }
            }
        }
        EXPECT_EQ(painted, direct) << shift.x();
    }
}

// Where the painter's own drawing would differ, nothing goes straight into the
// image: the caller draws through the painter.
TEST(StarSprites, DirectDrawingOnlyWhereItIsThePaintersOwn)
{
    const struct {
        const char* name;
        QImage::Format format;
        std::function<void(QPainter&)> set;
        bool usable;
    } cases[] = {
        {"plain", QImage::Format_RGB32, [](QPainter&) {}, true},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, [](QPainter&) {}, true},
        {"whole-pixel move", QImage::Format_RGB32, [](QPainter& p) { p.translate(3, 4); }, true},
        {"straight alpha", QImage::Format_ARGB32, [](QPainter&) {}, false},
        {"16-bit", QImage::Format_RGB16, [](QPainter&) {}, false},
        {"half-pixel move", QImage::Format_RGB32, [](QPainter& p) { p.translate(0.5, 0.0); }, false},
        {"scaled", QImage::Format_RGB32, [](QPainter& p) { p.scale(2.0, 2.0); }, false},
        {"clipped", QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(0, 0, 5, 5); }, false},
        {"faded", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }, false},
        {"other mode", QImage::Format_RGB32,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }, false},
    };
    for (const auto& c : cases) {
        QImage image(16, 16, c.format);
        QPainter painter(&image);
        c.set(painter);
        EXPECT_EQ(CDirectStarPainter(painter).Usable(), c.usable) << c.name;
    }
}

// Lines put straight into the image come out exactly as the painter draws the
// proper-motion vectors: every shape within reach in both formats, over stars
// and lines already drawn, in the vectors' colours, near and across the
// edges (where the painter draws them) and wholly off the image, on a moved
// painter; what the direct painter declines it leaves untouched.
TEST(StarSprites, DirectLinesGiveThePaintersPixels)
{
    CStarSpriteSet sprites;
    sprites.BuildSpectralSprites();
    constexpr int reach = CDirectStarPainter::kMostLineReach;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QPoint shift : {QPoint(0, 0), QPoint(7, -4)}) {
            QImage painted(160, 120, format);
            painted.fill(qRgb(12, 24, 70));
            QImage direct = painted.copy();
            int declined = 0;
            int drawn = 0;
            {
                QPainter painter(&painted);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.translate(shift);
                QPainter other(&direct);
                other.setRenderHint(QPainter::Antialiasing);
                other.translate(shift);
                CDirectStarPainter stars(other);
                ASSERT_TRUE(stars.Usable());
                std::mt19937 random(2024);
                // Every shape once, then lines at random, some far off.
                int n = 0;
                for (int dy = -reach - 1; dy <= reach + 1; ++dy) {
                    for (int dx = -reach - 1; dx <= reach + 1; ++dx, ++n) {
                        const int colour = n % kStarColorClasses;
                        const int x = n < 600 ? static_cast<int>(random() % 220) - 30 : 20 + static_cast<int>(random() % 100);
                        const int y = static_cast<int>(random() % 180) - 30;
                        const QRgb rgb = ToQColor(StarColorClassColor(colour)).rgba();
                        sprites.DrawSprite(painter, x, y, colour, n % 12);
                        stars.Draw(x, y, CDirectStarPainter::Stamp(sprites.Sprite(colour, n % 12).Image()));
                        painter.setPen(QPen(QColor::fromRgba(rgb), 1));
                        painter.drawLine(QLine(x, y, x + dx, y + dy));
                        if (stars.DrawLine(x, y, x + dx, y + dy, rgb)) {
                            ++drawn;
                        } else {
                            ++declined;
                            other.setPen(QPen(QColor::fromRgba(rgb), 1));
                            other.drawLine(QLine(x, y, x + dx, y + dy));
                        }
                    }
                }
                EXPECT_FALSE(stars.DrawLine(40, 40, 40 + reach + 1, 40, 0xffffffffu)) << "out of reach";
            }
            EXPECT_EQ(painted, direct) << format << " " << shift.x();
            EXPECT_GT(drawn, 800) << "most lines go straight into the image";
            EXPECT_GT(declined, 60) << "those out of reach or at the edges do not";
        }
    }
}
