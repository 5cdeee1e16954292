// Map > Copy through the real main window: the clipboard gets the chart the
// window shows, whichever way the window's paint drew it.

#include "AppTestSupport.h"
#include "CommandTable.h"
#include "OrbeluneApp.h"
#include "OrbeluneView.h"

#include <QBackingStore>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kMapCopy = 32790;
// How long a test waits for something the event loop brings, at most.
constexpr int kPatienceMs = 10000;

COrbeluneApp* App()
{
    return qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
}

// The chart as the window shows it: the view's part of the image the window
// is painted into.
QImage ShownChart(CMainFrame& frame)
{
    COrbeluneView* view = frame.GetActiveView();
    QBackingStore* store = frame.backingStore();
    if (view == nullptr || store == nullptr || store->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto* window = static_cast<const QImage*>(store->paintDevice());
    const QRect area(view->mapTo(&frame, QPoint(0, 0)), view->size());
    return window->copy(area).convertToFormat(QImage::Format_RGB32);
}

QImage CopiedChart()
{
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// How two pictures of one size differ: in how many pixels, and by how many
// levels of a colour channel at most.
struct SDifference {
    int pixels = 0;
    int levels = 0;
};

SDifference Compare(const QImage& a, const QImage& b)
{
    SDifference difference;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            ++difference.pixels;
            difference.levels = std::max({difference.levels, std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                                          std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                          std::abs(qBlue(rowA[x]) - qBlue(rowB[x]))});
        }
    }
    return difference;
}

// The colours of an image, at most a few: an image of one colour only (a
// black picture) has one.
int ColourCount(const QImage& image)
{
    QList<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < 3; y += 7) {
        for (int x = 0; x < image.width() && seen.size() < 3; x += 7) {
            if (!seen.contains(image.pixel(x, y)))
                seen.append(image.pixel(x, y));
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace

// The start draws its first chart straight into the window's image; Map >
// Copy, from the menu's command and from Ctrl+C, still puts that very chart
// on the clipboard (not a black picture of the window's size), and asks the
// window for no new chart.
TEST(MapCopy, TheClipboardGetsTheChartTheStartShows)
{
    ResetStore();
    COrbeluneApp* app = App();
    ASSERT_TRUE(app->InitInstance({QStringLiteral("orbelune")}));
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    COrbeluneView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    int charts = 0;
    frame->AddRenderListener([&charts] { ++charts; });
    // The first chart is painted as the start paints it: by the event loop.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return charts > 0 && !view->NeedsRender(); }, kPatienceMs));
    QCoreApplication::processEvents();

    const QImage shown = ShownChart(*frame);
    ASSERT_EQ(shown.size(), view->size());
    ASSERT_GE(ColourCount(shown), 2) << "the window shows no chart to compare with";

    const int chartsShown = charts;
    struct SWay {
        const char* name;
        std::function<void()> copy;
    };
    const SWay ways[] = {
        {"Map > Copy", [frame] { EXPECT_TRUE(frame->Commands().Execute(kMapCopy)); }},
        {"Ctrl+C", [frame] { QTest::keyClick(frame, Qt::Key_C, Qt::ControlModifier); }},
    };
    for (const SWay& way : ways) {
        QGuiApplication::clipboard()->clear();
        way.copy();
        const QImage copied = CopiedChart();
        ASSERT_EQ(copied.size(), shown.size()) << way.name;
        // The same chart. The window's own was drawn moved to the chart's
        // place in the window, where the rasteriser may round an anti-aliased
        // edge pixel or two one level apart.
        const SDifference difference = Compare(copied, shown);
        EXPECT_LE(difference.pixels, shown.width() * shown.height() / 10000) << way.name;
        EXPECT_LE(difference.levels, 2) << way.name;
        EXPECT_GE(ColourCount(copied), 2) << way.name;
    }
    // The copy took what was there: no new chart, none asked for.
    EXPECT_EQ(charts, chartsShown);
    EXPECT_FALSE(view->NeedsRender());
    frame->close();
}
