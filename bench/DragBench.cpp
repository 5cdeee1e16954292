// A drag across a 1920 x 1080 chart of 60 degrees with every layer a new
// chart shows (the program's defaults on the shipped data and the default
// user catalogues, at a fixed instant): each step is one mouse move through
// the view's own handler and the paint that renders the new chart, as on the
// screen, on the new chart's horizontal view to the south and on an
// equatorial chart around the zenith. The date stands still, so only what the turn
// brings into view is brought to the date; the FullUpdate variants render the
// same steps with everything brought to the date again, for comparison; the
// EveryStar variants drag the chart of every star of the catalogue.

#include "BenchApplication.h"
#include "ViewEvents.h"
#include "Constants.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <memory>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Pixels per step: a brisk drag at 60 frames per second.
constexpr int kStep = 12;
constexpr int kMargin = 200;

// The program as it starts: the document built from the shipped data with
// the default user catalogues (copied into a private home, as the first run
// copies them), made new, and its view sized as a full-HD window.
struct SDragBench {
    SDragBench()
        : doc([] {
              InstallDefaultUserCatalogues();
              return QStringLiteral(ORBELUNE_SOURCE_DIR "/");
          }())
    {
        doc.OnNewDocument();
        // A fixed instant, so that runs compare: 2024 January 15, 21:00 UT.
        doc.m_timeUseClock = false;
        doc.SetJulianDate(2460325.375);
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        doc.m_viewFov = 60.0 * kDegToRad;
        QResizeEvent resize(QSize(kWidth, kHeight), QSize());
        QApplication::sendEvent(&view, &resize);
        Paint();
    }

    // The paint that the window system would ask for.
    void Paint() { PaintView(view, target); }

    void Mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        SendMouse(view, type, QPointF(x, kHeight / 2), button, buttons);
    }

    COrbeluneDoc doc;
    COrbeluneView view;
    QImage target{1, 1, QImage::Format_RGB32};
};

SDragBench& Bench()
{
    UsePrivateHome();
    return PaintingFixture<SDragBench>();
}

void Drag(benchmark::State& state, bool fullUpdate, bool equatorial, bool everyStar = false)
{
    SDragBench& b = Bench();
    // Every star of the catalogue (Stars > "None; show all stars"), or those
    // under the chart's magnitude limit (the default).
    b.doc.m_starsMagLimMode = everyStar ? 0 : 1;
    // The new chart's horizontal view to the south, or an equatorial one
    // around the zenith, all sky.
    b.doc.m_viewOrientation = equatorial ? 0 : 1;
    b.view.SetHorizontalCenter(kPi, equatorial ? kHalfPi : 42.5 * kDegToRad);
    b.view.RequestRender();
    b.Paint();
    int x = kMargin;
    int direction = 1;
    b.Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    for (auto _ : state) {
        // Across the chart and back, so the drag never leaves it.
        if (x + direction * kStep > kWidth - kMargin || x + direction * kStep < kMargin)
            direction = -direction;
        x += direction * kStep;
        b.Mouse(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
        if (fullUpdate)
            b.view.RequestRender();
        b.Paint();
        benchmark::DoNotOptimize(b.view.Geometry().m_equSpan.centerLon);
    }
    b.Mouse(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
    state.counters["stars"] = b.view.Hits().m_starHits.count;
    state.counters["bodies"] = b.view.Hits().m_solarHits.count;
}

void BM_DragStep(benchmark::State& state) { Drag(state, false, false); }
void BM_DragStepFullUpdate(benchmark::State& state) { Drag(state, true, false); }
void BM_DragStepEquatorial(benchmark::State& state) { Drag(state, false, true); }
void BM_DragStepEquatorialFullUpdate(benchmark::State& state) { Drag(state, true, true); }
void BM_DragStepEveryStar(benchmark::State& state) { Drag(state, false, false, true); }
void BM_DragStepEquatorialEveryStar(benchmark::State& state) { Drag(state, false, true, true); }

} // namespace

BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepFullUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepEquatorial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepEquatorialFullUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepEquatorialEveryStar)->Unit(benchmark::kMillisecond);
