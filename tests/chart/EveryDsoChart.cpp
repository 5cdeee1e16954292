// Charts of every deep-sky object of the shipped catalogue, as the program
// starts them: the objects drawn by several painters side by side, each in a
// band of rows of the same image, give the very pixels of one painter that
// draws them one after the other, in an image and in the window.

#include "StartedChart.h"

#include "ChartTestSupport.h"
#include "Constants.h"
#include "DeepSkyLayer.h"
#include "DsoCatalog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr double kDeg = kDegToRad;

// Every object with every part of its label and the outlines, nothing else.
void ShowEveryObject(SStartedChart& c)
{
    c.SetUniversalTime(2024, 1, 15, 21, 0);
    c.HideEverything();
    c.doc.m_showDsos = true;
    c.doc.m_dsosMagLimMode = 0;
    c.doc.m_dsosOutlines = true;
    c.doc.m_dsosLabels = true;
    c.doc.m_dsosLabelName = c.doc.m_dsosLabelCatNum = c.doc.m_dsosLabelMag = true;
    c.doc.m_dsosLabelMagLimMode = 0;
}

} // namespace

// The chart as rendered (its objects shared out in bands) against the same
// objects drawn over the same chart without them by one painter of a clip
// of its own (which keeps the layer to one painter), on a whole-sky chart,
// a 60 degree field and the field mirrored.
TEST(EveryDsoChart, ObjectsDrawnInBandsAreTheOnePaintersPixels)
{
    SStartedChart c;
    ShowEveryObject(c);
    struct SCase {
        const char* name;
        bool wholeSky;
        bool flip;
    };
    const SCase cases[] = {{"whole sky", true, false}, {"60 degrees", false, false}, {"mirrored", false, true}};
    for (const SCase& k : cases) {
        c.doc.m_viewFlipX = c.doc.m_viewFlipY = k.flip;
        if (k.wholeSky) {
            c.doc.m_viewOrientation = 1;
            c.doc.m_viewFov = c.doc.m_viewFovMax;
            c.view.SetHorizontalCenter(kPi, kHalfPi);
        } else {
            c.doc.m_viewOrientation = 0;
            c.doc.m_viewFov = 60.0 * kDeg;
            c.view.SetEquatorialCenter(85.0 * kDeg, 0.0);
        }
        const QImage rendered = c.Render(960, 640);
        const SHitList<SDsoHitEntry> hits = c.view.Hits().m_dsoHits;
        ASSERT_GT(hits.count, 2000) << k.name;

        c.doc.m_showDsos = false;
        QImage expected = c.Render(960, 640);
        c.doc.m_showDsos = true;
        ASSERT_NE(expected, rendered) << k.name;
        SLayerBench bench(c.doc);
        bench.geometry = c.view.Geometry();
        bench.projector = c.view.Projector();
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(expected.rect());
        DrawDeepSkyObjects(painter, bench.Context(painter), hits);
        painter.end();
        EXPECT_TRUE(rendered == expected) << k.name;
    }
}

// The chart painted on the screen straight into the window's image, its
// objects in bands: the window shows the pixels that one painter of the
// window gives, clipped to the view, when it draws the same objects over the
// window's chart without them; objects at the view's edges leave the widgets
// around it as they were.
TEST(EveryDsoChart, TheWindowShowsTheOnePaintersPixelsAndNothingBesideThem)
{
    SStartedChart c;
    ShowEveryObject(c);
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 60.0 * kDeg;
    c.view.SetEquatorialCenter(85.0 * kDeg, 0.0);

    constexpr int kMargin = 20;
    constexpr int kWidth = 900;
    constexpr int kHeight = 700;
    const QColor around(10, 200, 30);
    QWidget frame;
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, around);
    frame.setPalette(palette);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    c.view.setParent(&frame);
    layout->addWidget(&c.view);
    frame.resize(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
    // The view goes back to the fixture before the frame is gone, whatever
    // the test's outcome.
    struct SGiveBack {
        COrbeluneView& view;
        QWidget& frame;
        ~SGiveBack()
        {
            frame.hide();
            view.setParent(nullptr);
        }
    } giveBack{c.view, frame};
    frame.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(c.view.size(), QSize(kWidth, kHeight));
    const auto paintWindow = [&] {
        c.view.RequestRender();
        frame.repaint();
        return frame.screen()->grabWindow(frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };

    c.doc.m_showDsos = false;
    QImage expected = paintWindow();
    c.doc.m_showDsos = true;
    const QImage shown = paintWindow();
    ASSERT_EQ(shown.size(), frame.size());
    const SHitList<SDsoHitEntry> hits = c.view.Hits().m_dsoHits;
    ASSERT_GT(hits.count, 2000);
    ASSERT_NE(shown, expected);

    SLayerBench bench(c.doc);
    bench.geometry = c.view.Geometry();
    bench.projector = c.view.Projector();
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(kMargin, kMargin);
    painter.setClipRect(QRect(0, 0, kWidth, kHeight));
    DrawDeepSkyObjects(painter, bench.Context(painter), hits);
    painter.end();
    EXPECT_TRUE(shown == expected);
    int foreign = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inView = x >= kMargin && x < kMargin + kWidth && y >= kMargin && y < kMargin + kHeight;
            if (!inView && shown.pixel(x, y) != around.rgb())
                ++foreign;
        }
    }
    EXPECT_EQ(foreign, 0);
}
