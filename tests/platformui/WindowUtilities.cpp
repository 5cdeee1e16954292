#include "RegistryKey.h"
#include "TestSupport.h"
#include "WindowUtilities.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Readable font records in test failures.
void PrintTo(const SLogFont& font, std::ostream* out)
{
    *out << '"' << font.lfFaceName.toStdString() << "\" " << font.lfHeight << " weight " << font.lfWeight
         << (font.lfItalic ? " italic" : "") << (font.lfUnderline ? " underline" : "")
         << (font.lfStrikeOut ? " strikeout" : "");
}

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
    // The others are white until chosen: a built-in white is not written.
    EXPECT_FALSE(key.Contains(QStringLiteral("Custom4")));
    LoadCustomColors();
    EXPECT_EQ(QColorDialog::customColor(4), QColor(255, 255, 255));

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

// The font chooser takes only what the user changed in it. A face that is
// not installed is shown as another face in another style; OK without a
// change keeps the stored font exactly, a new size alone keeps the face and
// style, and a new face comes with the style the chooser shows for it.
// (The face name is made up, so that no machine has it.)
TEST(WindowUtilities, TheFontChooserTakesOnlyWhatTheUserChanged)
{
    SLogFont missing;
    missing.lfHeight = 9;
    missing.lfWeight = 700;
    missing.lfItalic = true;
    missing.lfFaceName = QStringLiteral("Orbelune Missing Face");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing.lfFaceName));
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")));

    struct SCase {
        const char* what;
        std::function<void(QFontDialog&)> change;
        bool accept;
        // The stored font expected from the one before and what the chooser
        // handed back.
        std::function<SLogFont(SLogFont, const QFont&)> expected;
    };
    const SCase cases[] = {
        {"OK without a change", [](QFontDialog&) {}, true, [](SLogFont f, const QFont&) { return f; }},
        {"Cancel after a change",
         [](QFontDialog& chooser) { chooser.setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20)); }, false,
         [](SLogFont f, const QFont&) { return f; }},
        {"a new size",
         [](QFontDialog& chooser) {
             QFont font = chooser.currentFont();
             font.setPointSize(14);
             chooser.setCurrentFont(font);
         },
         true,
         [](SLogFont f, const QFont&) {
             f.lfHeight = 14;
             return f;
         }},
        {"underlined",
         [](QFontDialog& chooser) {
             QFont font = chooser.currentFont();
             font.setUnderline(true);
             chooser.setCurrentFont(font);
         },
         true,
         [](SLogFont f, const QFont&) {
             f.lfUnderline = true;
             return f;
         }},
        {"a new face",
         [](QFontDialog& chooser) {
             QFont font(QStringLiteral("DejaVu Serif"));
             font.setPointSize(chooser.currentFont().pointSize());
             chooser.setCurrentFont(font);
         },
         true,
         [](SLogFont f, const QFont& chosen) {
             // The face with the style the chooser shows for it.
             f.lfFaceName = QStringLiteral("DejaVu Serif");
             f.lfWeight = chosen.weight();
             f.lfItalic = chosen.italic();
             return f;
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SLogFont font = missing;
        bool shown = false;
        QFont chosen;
        QTimer::singleShot(0, [&c, &shown, &chosen] {
            auto* chooser = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            shown = true;
            c.change(*chooser);
            auto* buttons = chooser->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            buttons->button(c.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            chosen = chooser->selectedFont();
        });
        EXPECT_EQ(PickFont(&font, true), c.accept);
        EXPECT_TRUE(shown);
        EXPECT_EQ(font, c.expected(missing, chosen));
    }
}

TEST(WindowUtilities, AWindowsPictureGoesToTheClipboard)
{
    QLabel label(QStringLiteral("sky"));
    label.resize(40, 20);
    ASSERT_TRUE(CopyWindowToClipboard(&label));
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), label.grab().size());
}

// A window opens at the size it would like where its screen's work area holds
// that size with a frame like its parent's (Qt alone would stop at two
// thirds of the screen), else as much as the work area holds, and never
// smaller than its least size.
TEST(WindowUtilities, AWindowOpensAtItsPreferredSizeAsFarAsTheScreenHoldsIt)
{
    QWidget parent;
    parent.show();
    const QSize frame = parent.frameGeometry().size() - parent.size();
    const QSize room = parent.screen()->availableGeometry().size() - frame;
    ASSERT_GT(room.width(), 300);
    ASSERT_GT(room.height(), 300);
    const struct {
        QSize preferred;
        QSize least;
        QSize opened;
    } cases[] = {
        {room - QSize(10, 10), QSize(100, 100), room - QSize(10, 10)},
        {room + QSize(200, 0), QSize(100, 100), room},
        {room + QSize(200, 300), QSize(100, room.height() + 50), QSize(room.width(), room.height() + 50)},
    };
    for (const auto& c : cases) {
        struct CWindow : QWidget {
            QSize preferred, least;
            QSize sizeHint() const override { return preferred; }
            QSize minimumSizeHint() const override { return least; }
        };
        CWindow window;
        window.setParent(&parent, Qt::Dialog);
        window.preferred = c.preferred;
        window.least = c.least;
        FitPreferredSizeToScreen(&window);
        window.show();
        EXPECT_EQ(window.width(), c.opened.width()) << c.preferred.width() << " x " << c.preferred.height();
        EXPECT_EQ(window.height(), c.opened.height()) << c.preferred.width() << " x " << c.preferred.height();
    }
}
