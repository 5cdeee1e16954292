// The deep-sky layer at its heaviest: every object of the shipped catalogue
// (Deep-sky objects > "None; show all deep-sky objects"), with and without
// labels, on a 1920 x 1080 chart of the whole sky (a horizontal chart of the
// widest field, centred on the zenith) and of a 60 degree equatorial field on
// Orion, the stars culled at the chart's limit or every star shown. Each
// render is the whole chart, as the program draws it; the date stays, so
// what was brought to the date stays current, as while the chart is turned.
// The drag steps turn the chart through the view's own mouse handler, as a
// user does, so that each frame brings new sky into view.

#include "BenchApplication.h"
#include "BenchChart.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"
#include "ViewEvents.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// 2024 January 15, 21:00 UT.
constexpr double kJd = 2460325.375;
// Pixels per drag step: a brisk drag at 60 frames per second.
constexpr int kStep = 12;
constexpr int kMargin = 200;

// The catalogues of the Data folder and a document and view that draw them
// at the program's defaults, with every deep-sky object.
struct SDeepSkyBench {
    SDeepSkyBench()
    {
        LoadBenchSky(doc, kJd);
        doc.m_timeUseClock = false;
        doc.m_dsosMagLimMode = 0;

        ShowBenchChart(view, doc, kWidth, kHeight);
    }

    COrbeluneDoc doc;
    COrbeluneView view;
    QImage target{kWidth, kHeight, QImage::Format_RGB32};
};

SDeepSkyBench& Bench()
{
    return PaintingFixture<SDeepSkyBench>();
}

enum class EField { WholeSky, Field60 };

// One render, kept out of line so that instruction counts can be taken of
// the renders alone (valgrind --toggle-collect='*RenderFrame*').
[[gnu::noinline]] void RenderFrame(SDeepSkyBench& b)
{
    b.view.RenderToImage(b.target);
    benchmark::DoNotOptimize(b.target.constBits());
}

[[gnu::noinline]] void PaintFrame(SDeepSkyBench& b)
{
    PaintView(b.view, b.target);
    benchmark::DoNotOptimize(b.target.constBits());
}

void SetUp(SDeepSkyBench& b, EField field, bool labels, bool everyStar)
{
    b.doc.m_dsosLabels = labels;
    b.doc.m_starsMagLimMode = everyStar ? 0 : 1;
    if (field == EField::WholeSky) {
        b.doc.m_viewOrientation = 1;
        b.doc.m_viewFov = b.doc.m_viewFovMax;
        b.view.SetHorizontalCenter(kPi, kHalfPi);
    } else {
        b.doc.m_viewOrientation = 0;
        b.doc.m_viewFov = 60.0 * kDegToRad;
        b.view.SetEquatorialCenter(83.8 * kDegToRad, -5.4 * kDegToRad);
    }
}

void Render(benchmark::State& state, EField field, bool labels, bool everyStar)
{
    SDeepSkyBench& b = Bench();
    SetUp(b, field, labels, everyStar);
    // The first chart of a setting loads its fonts and brings its sky to the
    // date: the renders measured are those that follow.
    b.view.RenderToImage(b.target);
    for (auto _ : state)
        RenderFrame(b);
    state.counters["dsos"] = b.view.Hits().m_dsoHits.count;
    state.counters["stars"] = b.view.Hits().m_starHits.count;
}

// A drag across the chart and back, one render per step.
void Drag(benchmark::State& state, EField field, bool labels, bool everyStar)
{
    SDeepSkyBench& b = Bench();
    SetUp(b, field, labels, everyStar);
    b.view.RequestRender();
    PaintView(b.view, b.target);
    const QPointF start(kMargin, kHeight / 2);
    int x = kMargin;
    int direction = 1;
    SendMouse(b.view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (auto _ : state) {
        if (x + direction * kStep > kWidth - kMargin || x + direction * kStep < kMargin)
            direction = -direction;
        x += direction * kStep;
        SendMouse(b.view, QEvent::MouseMove, QPointF(x, kHeight / 2), Qt::NoButton, Qt::LeftButton);
        PaintFrame(b);
    }
    SendMouse(b.view, QEvent::MouseButtonRelease, QPointF(x, kHeight / 2), Qt::LeftButton, Qt::NoButton);
    state.counters["dsos"] = b.view.Hits().m_dsoHits.count;
    state.counters["stars"] = b.view.Hits().m_starHits.count;
}

void BM_DeepSkyWholeSky(benchmark::State& state) { Render(state, EField::WholeSky, false, false); }
void BM_DeepSkyWholeSkyLabels(benchmark::State& state) { Render(state, EField::WholeSky, true, false); }
void BM_DeepSkyWholeSkyLabelsEveryStar(benchmark::State& state) { Render(state, EField::WholeSky, true, true); }
void BM_DeepSkyField60(benchmark::State& state) { Render(state, EField::Field60, false, false); }
void BM_DeepSkyField60Labels(benchmark::State& state) { Render(state, EField::Field60, true, false); }
void BM_DeepSkyField60LabelsEveryStar(benchmark::State& state) { Render(state, EField::Field60, true, true); }
void BM_DeepSkyDragField60LabelsEveryStar(benchmark::State& state) { Drag(state, EField::Field60, true, true); }
void BM_DeepSkyDragWholeSkyLabelsEveryStar(benchmark::State& state) { Drag(state, EField::WholeSky, true, true); }

} // namespace

BENCHMARK(BM_DeepSkyWholeSky)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyWholeSkyLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyWholeSkyLabelsEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyField60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyField60Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyField60LabelsEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyDragField60LabelsEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSkyDragWholeSkyLabelsEveryStar)->Unit(benchmark::kMillisecond);
