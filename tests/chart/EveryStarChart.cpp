// Charts of every star of the shipped catalogue, as the program starts them:
// a known faint star is drawn and answers the pointer where it stands, and
// the stars drawn straight into the image in bands of rows give the very
// pixels the painter gives when it draws them one by one.

#include "StartedChart.h"

#include "Constants.h"
#include "StarCatalog.h"

#include <QPainter>
#include <QCoreApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDeg = kDegToRad;

// The catalogue index of the star of V (thousandths) nearest the J2000 place
// (degrees) within a tenth of a degree; -1 when there is none.
int FindStar(const CStarCatalog& catalog, double raDegrees, double decDegrees, int v)
{
    for (int i = 0; i < catalog.Count(); ++i) {
        const SStar& star = catalog.m_stars[static_cast<std::size_t>(i)];
        if (star.v == v && std::abs(star.ra - raDegrees * kDeg) < 0.1 * kDeg
            && std::abs(star.dec - decDegrees * kDeg) < 0.1 * kDeg)
            return i;
    }
    return -1;
}

void ShowEveryStar(SStartedChart& c)
{
    c.SetUniversalTime(2024, 1, 15, 21, 0);
    c.HideEverything();
    c.doc.m_showStars = true;
    c.doc.m_starsMagLimMode = 0;
}

} // namespace

// Proxima Centauri (V 11.01), far fainter than the limit of a 10 degree
// field (9.5): an every-star chart centred on it draws it at the centre, and
// the pointer finds it there; the culled chart leaves it out.
TEST(EveryStarChart, AFaintStarIsDrawnAndFoundWhereItStands)
{
    SStartedChart c;
    ShowEveryStar(c);
    const int proxima = FindStar(c.doc.m_starCatalog, 217.448, -62.681, 11010);
    ASSERT_GE(proxima, 0);
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 10.0 * kDeg;
    c.view.Target().m_target = {ObjectStar, proxima};
    c.view.Target().m_centerPending = true;
    const QImage stars = c.Render(1920, 1080);
    const QPoint centre(960, 540);

    const SHitEntry* entry = nullptr;
    for (int i = 0; i < c.view.Hits().m_starHits.count; ++i) {
        if (c.view.Hits().m_starHits[i].index == proxima)
            entry = &c.view.Hits().m_starHits[i];
    }
    ASSERT_NE(entry, nullptr) << "every star is listed";
    EXPECT_GT(c.view.Hits().m_starHits.count, 5000);
    QPoint projected;
    const SStar& star = c.doc.m_starCatalog.m_stars[static_cast<std::size_t>(proxima)];
    ASSERT_TRUE(c.view.Projector().ToChart(star.raOfDate, star.decOfDate, projected));
    EXPECT_EQ(QPoint(entry->x, entry->y), projected);
    EXPECT_LE((projected - centre).manhattanLength(), 1);
    EXPECT_EQ(entry->radius, 2) << "the smallest size, and the 2 the pointer gets";

    const SObjectRef hit = c.view.HitTestStars(projected.x(), projected.y());
    ASSERT_NE(hit.type, ObjectNone);
    EXPECT_EQ(hit.type, ObjectStar);
    EXPECT_EQ(hit.index, proxima);
    EXPECT_NE(stars.pixel(projected), c.view.SkyColor() | 0xff000000u) << "drawn";

    c.doc.m_starsMagLimMode = 1;
    const QImage culled = c.Render(1920, 1080);
    for (int i = 0; i < c.view.Hits().m_starHits.count; ++i)
        EXPECT_NE(c.view.Hits().m_starHits[i].index, proxima);
    EXPECT_EQ(culled.pixel(projected), c.view.SkyColor() | 0xff000000u);
}

// The whole sky with every star, in the star colours and in one colour: the
// image the layer writes itself equals the one the painter draws (a clip
// makes the layer draw through the painter).
TEST(EveryStarChart, StarsWrittenInBandsAreThePaintersPixels)
{
    SStartedChart c;
    ShowEveryStar(c);
    c.doc.m_viewOrientation = 1;
    c.doc.m_viewFov = c.doc.m_viewFovMax;
    c.view.SetHorizontalCenter(kPi, kHalfPi);
    for (int colourMode : {1, 0}) {
        c.doc.m_starsStarColorMode = colourMode;
        const QImage direct = c.Render(900, 700);
        ASSERT_GT(c.view.Hits().m_starHits.count, 100000);
        QImage painted(900, 700, QImage::Format_RGB32);
        {
            QPainter painter(&painted);
            painter.setClipRect(painted.rect());
            c.view.RenderChart(painter, painted.width(), painted.height());
        }
        EXPECT_EQ(direct, painted) << colourMode;
    }
}

// Every star with its proper-motion vector and every named star's label, in
// the star colours and in the vectors' own: the stars, short vectors and
// labels the layer writes band by band with the painter's part after them
// equal what the painter draws one after the other (a clip makes the layer
// draw through the painter), on a wide field of short vectors and on a narrow
// one, where many are long and the painter draws them.
TEST(EveryStarChart, VectorsAndLabelsWrittenInBandsAreThePaintersPixels)
{
    SStartedChart c;
    ShowEveryStar(c);
    c.doc.m_starsVectors = true;
    c.doc.m_starsLabels = true;
    c.doc.m_starsLabelMagLimMode = 0;
    c.doc.m_starsLabelBayer = true;
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewBelowHorizon = true;
    const struct {
        double fovDegrees;
        double raDegrees;
        double decDegrees;
        int vectorColourMode;
    } charts[] = {{60.0, 85.0, 0.0, 1}, {60.0, 85.0, 0.0, 0}, {8.0, 269.45, 4.69, 1}};
    for (const auto& chart : charts) {
        c.doc.m_viewFov = chart.fovDegrees * kDeg;
        c.doc.m_starsVectorColorMode = chart.vectorColourMode;
        c.view.SetEquatorialCenter(chart.raDegrees * kDeg, chart.decDegrees * kDeg);
        const QImage direct = c.Render(900, 700);
        ASSERT_GT(c.view.Hits().m_starHits.count, 1000);
        QImage painted(900, 700, QImage::Format_RGB32);
        {
            QPainter painter(&painted);
            painter.setClipRect(painted.rect());
            c.view.RenderChart(painter, painted.width(), painted.height());
        }
        EXPECT_EQ(direct, painted) << chart.fovDegrees << " " << chart.vectorColourMode;
    }
}

// The chart painted on the screen, each new chart straight into the window's
// image: the view shows the very pixels of the chart rendered into an image,
// stars at its edges leave the widgets around it as they were, and a later
// paint of a part of the view shows the same chart again.
TEST(EveryStarChart, TheWindowShowsTheChartAndNothingBesideIt)
{
    SStartedChart c;
    ShowEveryStar(c);
    // Stars over the whole view, up to its edges: Orion, below the horizon
    // or not.
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewBelowHorizon = true;
    c.doc.m_viewFov = 60.0 * kDeg;
    c.view.SetEquatorialCenter(85.0 * kDeg, 0.0);
    c.doc.m_starsSymbolMode = 1;
    const QImage expected = c.Render(900, 700);

    constexpr int kMargin = 20;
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
    frame.resize(900 + 2 * kMargin, 700 + 2 * kMargin);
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
    ASSERT_EQ(c.view.size(), QSize(900, 700));
    const auto windowImage = [&] {
        return frame.screen()->grabWindow(frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const bool part : {false, true}) {
        if (part)
            c.view.repaint(QRect(0, 0, 300, 200));
        else {
            c.view.RequestRender();
            frame.repaint();
        }
        const QImage shown = windowImage();
        ASSERT_EQ(shown.size(), frame.size());
        EXPECT_EQ(shown.copy(kMargin, kMargin, 900, 700), expected) << part;
        int foreign = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool inView = x >= kMargin && x < kMargin + 900 && y >= kMargin && y < kMargin + 700;
                if (!inView && shown.pixel(x, y) != around.rgb())
                    ++foreign;
            }
        }
        EXPECT_EQ(foreign, 0) << part;
    }
}

