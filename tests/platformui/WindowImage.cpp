#include "WindowImage.h"

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The image made and brought in before the window is shown is the one its
// first paint draws into, and what it shows is that paint's.
TEST(WindowImage, TheFirstPaintDrawsIntoTheWarmedImage)
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(12, 34, 56));
    window.setPalette(palette);
    window.resize(640, 480);
    CWindowImageWarmUp warmUp;
    warmUp.Start(window);
    ASSERT_NE(window.backingStore(), nullptr);
    ASSERT_EQ(window.backingStore()->size(), QSize(640, 480));
    const auto* image = static_cast<const QImage*>(window.backingStore()->paintDevice());
    const uchar* warmed = image->constBits();
    EXPECT_FALSE(window.isVisible());
    warmUp.Wait();

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    image = static_cast<const QImage*>(window.backingStore()->paintDevice());
    EXPECT_EQ(image->constBits(), warmed);
    EXPECT_EQ(image->pixelColor(320, 240), QColor(12, 34, 56));
    EXPECT_EQ(image->pixelColor(639, 479), QColor(12, 34, 56));
}

// Nothing for a window already shown, whose image its paints own.
TEST(WindowImage, AShownWindowIsLeftAlone)
{
    QWidget window;
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    const QPaintDevice* device = window.backingStore()->paintDevice();
    window.resize(400, 300);
    CWindowImageWarmUp warmUp;
    warmUp.Start(window);
    warmUp.Wait();
    EXPECT_EQ(window.backingStore()->paintDevice(), device);
    EXPECT_EQ(window.backingStore()->size(), QSize(320, 200)) << "resized by its next paint, not here";
}
