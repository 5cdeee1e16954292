#include "RegistryKey.h"
#include "TestSupport.h"
#include "WindowUtilities.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// An image that reports the given resolution, standing for a device.
QImage Device(int dotsPerInch)
{
    QImage image(10, 10, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

SLogFont TwelvePoints()
{
    SLogFont font;
    font.lfHeight = 12;
    font.lfWeight = 400;
    font.lfFaceName = QStringLiteral("DejaVu Sans");
    return font;
}

} // namespace

TEST(WindowUtilities, FontMeasuresFollowTheDevicesResolution)
{
    const QImage screen = Device(96);
    const QImage printer = Device(600);
    const QSize onScreen = GetFontCellSize(&screen, TwelvePoints());
    const QSize onPaper = GetFontCellSize(&printer, TwelvePoints());
    // 12 points are 16 pixels at 96 dpi and 100 dots at 600 dpi; the letter
    // cell grows with them.
    EXPECT_GT(onScreen.height(), 14);
    EXPECT_LT(onScreen.height(), 24);
    EXPECT_NEAR(static_cast<double>(onPaper.height()) / onScreen.height(), 600.0 / 96.0, 0.6);
    EXPECT_GT(onScreen.width(), 0);

    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog again and again");
    const int oneLine = GetTextSizeInFont(&screen, TwelvePoints(), text, 10000);
    const int wrapped = GetTextSizeInFont(&screen, TwelvePoints(), text, 120);
    EXPECT_GT(oneLine, 0);
    EXPECT_GE(wrapped, 3 * oneLine);
}

TEST(WindowUtilities, AFontHeightWithoutAPrinterIsLeftAlone)
{
    if (DefaultPrinterDotsPerInch() > 0)
        GTEST_SKIP() << "this machine has a default printer";
    const QImage screen = Device(96);
    int height = -100;
    ScalePrinterFontHeight(&screen, &height);
    EXPECT_EQ(height, -100);
}

TEST(WindowUtilities, CustomColoursAreKeptEvenWhenTheChooserIsCancelled)
{
    COLORREF color = RGB(10, 20, 30);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        dialog->reject();
    });
    EXPECT_FALSE(PickColor(&color));
    EXPECT_EQ(color, RGB(10, 20, 30));
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Color")));
    unsigned stored = 0;
    ASSERT_TRUE(key.Read(QStringLiteral("Custom3"), stored));
    EXPECT_EQ(stored, RGB(1, 2, 3));
    // The others are white until chosen.
    ASSERT_TRUE(key.Read(QStringLiteral("Custom4"), stored));
    EXPECT_EQ(stored, RGB(255, 255, 255));

    // OK takes the chosen colour.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(200, 100, 50));
        dialog->accept();
    });
    EXPECT_TRUE(PickColor(&color));
    EXPECT_EQ(color, RGB(200, 100, 50));
}

TEST(WindowUtilities, AWindowsPictureGoesToTheClipboard)
{
    QLabel label(QStringLiteral("sky"));
    label.resize(40, 20);
    ASSERT_TRUE(CopyWindowToClipboard(&label));
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), label.grab().size());
}
