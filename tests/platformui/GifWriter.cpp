#include "GifWriter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage ReadGif(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_RGB32);
}

int ChannelError(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(GifWriter, ImageOfFewColoursKeepsEveryPixelExactly)
{
    // Three colours that lie on no fixed palette, in stripes one pixel wide,
    // on a size that is no multiple of anything.
    const QRgb colours[] = {qRgb(13, 27, 201), qRgb(250, 249, 3), qRgb(0, 0, 0)};
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x + 2 * y) % 3]);
    }
    QByteArray bytes;
    ASSERT_TRUE(EncodeGif(image, bytes));
    const QImage back = ReadGif(bytes);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back, image);
}

TEST(GifWriter, ImageOfManyColoursIsReducedToANearbyPalette)
{
    QImage image(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x, 4 * y, 255 - x, 128));
    }
    QByteArray bytes;
    ASSERT_TRUE(EncodeGif(image, bytes));
    const QImage back = ReadGif(bytes);
    ASSERT_EQ(back.size(), image.size());
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            worst = std::max(worst, ChannelError(back.pixel(x, y), qRgb(x, 4 * y, 255 - x)));
    }
    // The fixed palette has six levels per channel, 51 apart.
    EXPECT_LE(worst, 26);
}

TEST(GifWriter, ImagesAGifCannotHoldAreRefused)
{
    const QImage images[] = {QImage(), QImage(65536, 1, QImage::Format_RGB32), QImage(1, 65536, QImage::Format_RGB32)};
    for (const QImage& image : images) {
        QByteArray bytes("stale");
        EXPECT_FALSE(EncodeGif(image, bytes)) << image.width() << " x " << image.height();
        EXPECT_TRUE(bytes.isEmpty());
    }
}
