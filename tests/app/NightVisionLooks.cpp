// Night vision's look beyond the palette: every icon the program shows turns
// to the dim red of the commands' pictures, and back when night vision ends.

#include "AppTestSupport.h"
#include "MessageBox.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr int kNightVision = 32777;
constexpr int kWeather = 32827;

// The night-vision red of the commands' pictures: shades of red alone.
bool IsNightRed(QRgb pixel)
{
    return qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// A shade the night look may show anywhere: red, or the grey of the style's
// faint light edges (never a hue of its own, such as a green tick or a
// yellow triangle).
bool IsNightShade(QRgb pixel)
{
    return qGreen(pixel) == qBlue(pixel) && qGreen(pixel) <= qRed(pixel);
}

// The OK button of a dialog's button box as the desktops that show icons on
// such buttons have it (the box puts the style's icon on it; the offscreen
// platform asks for none): grabbed with its icon, and the pixels that the
// icon paints, found against the same button with a blank icon.
struct SIconGrab {
    QImage button;
    std::vector<QRgb> iconPixels;
};

SIconGrab GrabOkButton(QDialog& dialog)
{
    SIconGrab grab;
    auto* box = dialog.findChild<QDialogButtonBox*>();
    EXPECT_NE(box, nullptr) << qPrintable(dialog.windowTitle());
    QPushButton* ok = box != nullptr ? box->button(QDialogButtonBox::Ok) : nullptr;
    if (ok == nullptr)
        return grab;
    ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ok));
    grab.button = ok->grab().toImage();
    QPixmap blank(ok->iconSize());
    blank.fill(Qt::transparent);
    ok->setIcon(QIcon(blank));
    const QImage without = ok->grab().toImage();
    for (int y = 0; y < grab.button.height(); ++y) {
        for (int x = 0; x < grab.button.width(); ++x) {
            if (grab.button.pixel(x, y) != without.pixel(x, y))
                grab.iconPixels.push_back(grab.button.pixel(x, y));
        }
    }
    return grab;
}

// Pixels of a hue of their own.
int OtherColours(const QImage& image)
{
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            other += IsNightShade(image.pixel(x, y)) ? 0 : 1;
    }
    return other;
}

class NightVisionLooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        f = std::make_unique<SFrameFixture>();
        frame = f->frame.get();
        f->doc.m_prefsShowNightVision = 0;
    }
    void TearDown() override
    {
        if (frame->IsNightVision())
            frame->ToggleNightVision();
        f.reset();
    }

    // Opens the Weather dialog through its command and grabs its OK button.
    SIconGrab WeatherOkButton()
    {
        SIconGrab grab;
        AnswerNextDialog([&grab](QDialog* dialog) {
            grab = GrabOkButton(*dialog);
            dialog->reject();
        });
        EXPECT_TRUE(frame->Commands().Execute(kWeather));
        return grab;
    }

    std::unique_ptr<SFrameFixture> f;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(NightVisionLooks, ADialogsButtonIconsTurnRedAndBack)
{
    const SIconGrab normal = WeatherOkButton();
    ASSERT_FALSE(normal.iconPixels.empty());
    // The tick has a colour of its own.
    EXPECT_TRUE(std::any_of(normal.iconPixels.begin(), normal.iconPixels.end(),
                            [](QRgb pixel) { return !IsNightShade(pixel); }));

    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    ASSERT_TRUE(frame->IsNightVision());
    const SIconGrab night = WeatherOkButton();
    ASSERT_GT(night.iconPixels.size(), normal.iconPixels.size() / 2);
    for (const QRgb pixel : night.iconPixels)
        ASSERT_TRUE(IsNightRed(pixel)) << std::hex << pixel;

    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    ASSERT_FALSE(frame->IsNightVision());
    EXPECT_EQ(WeatherOkButton().button, normal.button);
}

// The pictures of the program's message boxes, one of each kind.
TEST_F(NightVisionLooks, MessageBoxPicturesAreRed)
{
    // The message boxes as the program shows them, not the tests' sink,
    // which comes back however the test ends.
    struct SSinkBack {
        MessageSink sink;
        ~SSinkBack() { SetMessageSink(std::move(sink)); }
    } sinkBack {SetMessageSink({})};
    const auto grabIcon = [](int id) {
        QImage icon;
        AnswerNextDialog([&icon](QDialog* dialog) {
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
            if (label != nullptr)
                icon = label->grab().toImage();
            dialog->reject();
        });
        ShowMessage(id, {QStringLiteral("file")});
        return icon;
    };
    // Information, error, and a question's warning.
    const int ids[] = {16386, 16387, 16628};
    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    for (const int id : ids) {
        const QImage icon = grabIcon(id);
        ASSERT_FALSE(icon.isNull()) << id;
        int lit = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                ASSERT_TRUE(IsNightRed(icon.pixel(x, y))) << id << " " << std::hex << icon.pixel(x, y);
                lit += qRed(icon.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 100) << id;
    }
    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    const QImage normal = grabIcon(16386);
    int coloured = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x)
            coloured += IsNightShade(normal.pixel(x, y)) ? 0 : 1;
    }
    EXPECT_GT(coloured, 100);
}

// The main window's bars and panels, made before night vision began: their
// pictures, the style's buttons of the bars among them, show no colour of
// their own.
TEST_F(NightVisionLooks, TheWindowsBarsAndPanelsShowNoOtherColour)
{
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    QCoreApplication::processEvents();
    std::vector<QWidget*> parts;
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        parts.push_back(bar);
    for (QDockWidget* dock : frame->findChildren<QDockWidget*>())
        parts.push_back(dock);
    ASSERT_FALSE(parts.empty());
    for (QWidget* part : parts) {
        if (!part->isVisible())
            continue;
        EXPECT_EQ(OtherColours(part->grab().toImage()), 0) << qPrintable(part->objectName());
    }
}

// Icons of lists, trees, tabs, buttons and drop-downs, whatever their source
// and made before night vision began, turn red with it and come back after.
TEST_F(NightVisionLooks, TheIconsOfEveryKindOfWidgetFollowNightVision)
{
    QPixmap green(16, 16);
    green.fill(QColor(0, 160, 0));
    QPainter(&green).fillRect(4, 4, 8, 8, QColor(40, 90, 220));
    const QIcon icon(green);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget;
    list->addItem(new QListWidgetItem(icon, QStringLiteral("Vega")));
    auto* tree = new QTreeWidget;
    tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Lyra")}));
    tree->topLevelItem(0)->setIcon(0, icon);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, icon, QStringLiteral("Stars"));
    auto* tool = new QToolButton;
    tool->setIcon(icon);
    auto* push = new QPushButton(icon, QStringLiteral("Center"));
    auto* disabled = new QPushButton(icon, QStringLiteral("Lock"));
    disabled->setEnabled(false);
    auto* combo = new QComboBox;
    combo->addItem(icon, QStringLiteral("Equatorial"));
    const std::vector<QWidget*> widgets = {list, tree, tabs, tool, push, disabled, combo};
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::vector<QImage> before;
    for (QWidget* widget : widgets) {
        before.push_back(widget->grab().toImage());
        EXPECT_GT(OtherColours(before.back()), 20) << widget->metaObject()->className();
    }
    // The new palette reaches the widgets through the event loop.
    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    QCoreApplication::processEvents();
    for (QWidget* widget : widgets)
        EXPECT_EQ(OtherColours(widget->grab().toImage()), 0) << widget->metaObject()->className();
    ASSERT_TRUE(frame->Commands().Execute(kNightVision));
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->grab().toImage(), before[i]) << widgets[i]->metaObject()->className();
}
