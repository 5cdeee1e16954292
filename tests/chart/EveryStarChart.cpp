// Charts of every star of the shipped catalogue, as the program starts them:
// a known faint star is drawn and answers the pointer where it stands, and
// the stars drawn straight into the image in bands of rows give the very
// pixels the painter gives when it draws them one by one.

#include "StartedChart.h"

#include "Constants.h"
#include "RegistryKey.h"
#include "StarCatalog.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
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

// The chart as one plain painter draws it at `place` in an image of `size`:
// a clip to the chart makes every layer draw through the painter, and the
// painter's viewport (which the chart's own mapping leaves as it is) puts the
// chart in its place, where the painter rounds its lines as it rounds them
// in the window.
QImage PaintedChart(SStartedChart& c, QSize size, const QRect& place)
{
    QImage painted(size, QImage::Format_RGB32);
    painted.fill(Qt::black);
    QPainter painter(&painted);
    painter.setViewport(place);
    painter.setWindow(QRect(QPoint(0, 0), place.size()));
    painter.setClipRect(QRect(QPoint(0, 0), place.size()));
    c.view.RenderChart(painter, place.width(), place.height());
    return painted;
}

// The view of `c` in a window of its own, away from the window's corner, as
// the main window's toolbars and docks lie around the chart: other pixels
// (of one colour) on every side, `margins` wide, so that the view's paint
// of a new chart goes straight into the window's image at an offset. The
// view goes back to the fixture when this is gone, whatever the test's
// outcome.
class CFramedView {
public:
    CFramedView(SStartedChart& c, QSize viewSize, const QMargins& margins)
        : m_view(c.view), m_viewRect(QPoint(margins.left(), margins.top()), viewSize)
    {
        m_frame.setAutoFillBackground(true);
        QPalette palette = m_frame.palette();
        palette.setColor(QPalette::Window, kAround);
        m_frame.setPalette(palette);
        auto* layout = new QVBoxLayout(&m_frame);
        layout->setContentsMargins(margins);
        m_view.setParent(&m_frame);
        layout->addWidget(&m_view);
        m_frame.resize(viewSize.grownBy(margins));
        m_frame.show();
        QCoreApplication::processEvents();
    }
    ~CFramedView()
    {
        m_frame.hide();
        m_view.setParent(nullptr);
    }
    CFramedView(const CFramedView&) = delete;
    CFramedView& operator=(const CFramedView&) = delete;

    // The view where it should be.
    bool Placed() const { return m_view.geometry() == m_viewRect; }
    // The whole window painted, then a new chart painted by the view alone
    // (as each step of a drag paints it): what the view's paint leaves
    // beside it stays in the window's image, whichever of the window's
    // widgets the first paint drew last.
    void PaintNewChart()
    {
        m_frame.repaint();
        m_view.RequestRender();
        m_view.repaint();
    }
    // A paint of a part of the view over the chart already drawn.
    void PaintPart(const QRect& part) { m_view.repaint(part); }

    // What the window shows, and of it the view's part.
    QImage Shown() const
    {
        return m_frame.screen()->grabWindow(m_frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage ViewPart(const QImage& shown) const { return shown.copy(m_viewRect); }
    // The window's pixels beside the view that are not the colour around it.
    int Foreign(const QImage& shown) const
    {
        int foreign = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (!m_viewRect.contains(x, y) && shown.pixel(x, y) != kAround.rgb())
                    ++foreign;
            }
        }
        return foreign;
    }

private:
    static inline const QColor kAround{10, 200, 30};
    COrbeluneView& m_view;
    QRect m_viewRect;
    QWidget m_frame;
};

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
    CFramedView framed(c, QSize(900, 700), QMargins(kMargin, kMargin, kMargin, kMargin));
    ASSERT_TRUE(framed.Placed());
    for (const bool part : {false, true}) {
        if (part)
            framed.PaintPart(QRect(0, 0, 300, 200));
        else
            framed.PaintNewChart();
        const QImage shown = framed.Shown();
        EXPECT_EQ(framed.ViewPart(shown), expected) << part;
        EXPECT_EQ(framed.Foreign(shown), 0) << part;
    }
}

// The drag tool's heaviest load (every layer, every star with its vector and
// label) on a small field, where vectors run hundreds of pixels and many
// cross each edge of the chart, painted in a window that holds the chart
// away from its corner, as the main window holds it below its toolbars and
// beside its dock: nothing lands beside the chart, and on it the window shows
// what one plain painter draws there.
TEST(EveryStarChart, LongVectorsLeaveTheWindowBesideTheChartAsItWas)
{
    CScratchSettingsFile settings;
    ASSERT_TRUE(QFile::copy(ShippedProgramFolder() + QStringLiteral("bench/loads/everything.ini"), SettingsFile()));
    SStartedChart c;
    ASSERT_TRUE(c.doc.m_starsVectors && c.doc.m_starsLabels && c.doc.m_showDsos);
    c.SetUniversalTime(2024, 1, 15, 21, 0);
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewBelowHorizon = true;
    // Around Barnard's Star, the fastest, in a 4 degree field.
    c.doc.m_viewFov = 4.0 * kDeg;
    c.view.SetEquatorialCenter(269.45 * kDeg, 4.69 * kDeg);
    // Uneven margins, none a whole number of 32-row bands: the toolbars'
    // height above, a dock's edge to the left.
    const QSize size(900, 700);
    const QMargins margins(6, 108, 13, 21);
    const QRect place(QPoint(margins.left(), margins.top()), size);
    const QImage expected = PaintedChart(c, size.grownBy(margins), place).copy(place);

    // The vectors that cross each edge (left, top, right, bottom), from
    // their stars to where the proper motion carries them.
    int crossing[4] = {};
    const SHitList<SHitEntry>& hits = c.view.Hits().m_starHits;
    for (int e = 0; e < hits.count; ++e) {
        const double* end = c.doc.m_starCatalog.ProperMotionEndOfDate(
            hits[e].index, c.doc.m_jde, c.doc.m_starsVectorFactor * 1000.0, c.view.Projector().J2000ToDate());
        QPoint to;
        if (end == nullptr || !c.view.Projector().ToChart(end, to))
            continue;
        const QPoint from(hits[e].x, hits[e].y);
        crossing[0] += (from.x() < 0) != (to.x() < 0);
        crossing[1] += (from.y() < 0) != (to.y() < 0);
        crossing[2] += (from.x() < size.width()) != (to.x() < size.width());
        crossing[3] += (from.y() < size.height()) != (to.y() < size.height());
    }
    for (int edge = 0; edge < 4; ++edge)
        ASSERT_GE(crossing[edge], 3) << edge;

    CFramedView framed(c, size, margins);
    ASSERT_TRUE(framed.Placed());
    framed.PaintNewChart();
    const QImage shown = framed.Shown();
    EXPECT_EQ(framed.Foreign(shown), 0);
    EXPECT_EQ(framed.ViewPart(shown), expected);
}
