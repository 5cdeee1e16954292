/*
 * Tests three preview widgets by grabbing what they paint and checking pixels. The canvas
 * control's image follows every resize, emits Resized once per resize, and is refilled with the
 * background colour each time. The colour swatch fills its inside with the colour and draws a
 * one-pixel frame in the palette's WindowText colour. The font sample keeps that frame whole even
 * when the font is far taller than the widget.
 */
#include "CanvasCtrl.h"
#include "ColorPreviewCtrl.h"
#include "FontPreviewCtrl.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// QColor built from a QRgb drops the alpha channel, so only the red, green and blue values are
// compared; an image with no pixels passes.
bool AllPixels(const QImage& image, QColor color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) != color)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(CanvasCtrl, AResizedCanvasShowsItsBackgroundUntilDrawnAgain)
{
    CCanvasCtrl canvas;
    canvas.SetBackground(QColor(20, 30, 40));
    canvas.resize(10, 10);
    canvas.show();
    // The spy is made after the first resize and show, so it counts only the resizes below.
    QSignalSpy resized(&canvas, &CCanvasCtrl::Resized);
    canvas.resize(50, 40);
    ASSERT_EQ(resized.count(), 1);
    ASSERT_EQ(canvas.Canvas().size(), QSize(50, 40));
    // Right after a resize the whole image is the background colour.
    EXPECT_TRUE(AllPixels(canvas.Canvas(), QColor(20, 30, 40)));

    {
        // The painter is scoped so that it finishes before the widget is grabbed.
        QPainter painter(&canvas.Canvas());
        painter.fillRect(canvas.Canvas().rect(), Qt::red);
    }
    // The widget paints its Canvas image, so the grab shows the red fill.
    EXPECT_TRUE(AllPixels(canvas.grab().toImage(), Qt::red));

    // A new size: a new image of that size, in the background colour, never
    // leftover memory nor the old picture.
    canvas.resize(120, 90);
    EXPECT_EQ(resized.count(), 2);
    ASSERT_EQ(canvas.Canvas().size(), QSize(120, 90));
    EXPECT_TRUE(AllPixels(canvas.Canvas(), QColor(20, 30, 40)));
    EXPECT_TRUE(AllPixels(canvas.grab().toImage(), QColor(20, 30, 40)));
}

TEST(ColorPreviewCtrl, AFramedSwatchOfTheColour)
{
    CColorPreviewCtrl swatch;
    swatch.resize(40, 16);
    swatch.SetColor(RGB(0x12, 0x34, 0x56));
    const QImage image = swatch.grab().toImage();
    // Pixel (1,1) already holds the colour and the corners (0,0) and (39,15) the frame, so the
    // frame is one pixel wide on a 40 by 16 swatch.
    EXPECT_EQ(QColor(image.pixel(20, 8)), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(0x12, 0x34, 0x56));
    const QColor frame = swatch.palette().color(QPalette::WindowText);
    EXPECT_EQ(QColor(image.pixel(0, 0)), frame);
    EXPECT_EQ(QColor(image.pixel(39, 15)), frame);
}

TEST(FontPreviewCtrl, ALargeFontIsCutAtTheFrameNotShrunk)
{
    CFontPreviewCtrl sample;
    sample.resize(80, 20);
    SLogFont font;
    // A negative height of -200 gives a pixel size of 200 below, far taller than the 20-pixel
    // widget.
    font.lfHeight = -200;
    font.lfWeight = 700;
    font.lfFaceName = QStringLiteral("DejaVu Sans");
    sample.SetLogFont(font);
    EXPECT_EQ(CFontPreviewCtrl::PixelFont(font).pixelSize(), 200);
    const QImage image = sample.grab().toImage();
    const QColor frame = sample.palette().color(QPalette::WindowText);
    // The frame is whole on every side although the text overflows.
    for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(QColor(image.pixel(x, 0)), frame) << x;
        EXPECT_EQ(QColor(image.pixel(x, image.height() - 1)), frame) << x;
    }
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(QColor(image.pixel(0, y)), frame) << y;
        EXPECT_EQ(QColor(image.pixel(image.width() - 1, y)), frame) << y;
    }
    EXPECT_EQ(CFontPreviewCtrl::SampleText(), QStringLiteral("Orbelune"));
}
