// One full render of a 1920 x 1080 chart with the shipped catalogues: the
// whole sky (a horizontal chart of the widest field, centred on the zenith)
// and a 60 degree equatorial field on Orion; the stars culled at the chart's
// magnitude limit (the default) and with every star of the catalogue. Each
// render brings what it shows to the date inside the visible sky cells, as
// the program does; the date stays, so the precession matrices stay cached.
//
// Then the loads of the drag tool: a drag step across a 1920 x 1080 chart of
// 60 degrees (a mouse move through the view's own handler and the paint of
// the new chart, as BM_DragStep) with the program's settings read from the
// load's file in bench/loads, the one `bench/xvfb_drag.py --settings` starts
// the program with: the defaults, every star, the Milky Way, the Milky Way
// and every star, every deep-sky object, every star with every grid, line
// and the other line-like layers, and everything at once.

#include "BenchApplication.h"
#include "BenchChart.h"
#include "ViewEvents.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "RegistryKey.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QResizeEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

// 2024 January 15, 21:00 UT.
constexpr double kJd = 2460325.375;

// The catalogues of the Data folder and a document and view that draw them.
struct SChartBench {
    SChartBench()
    {
        LoadBenchSky(doc, kJd);
        doc.m_showMilkyWay = true;

        view.SetDocument(&doc);
        view.OnInitialUpdate();
    }

    COrbeluneDoc doc;
    COrbeluneView view;
};

SChartBench& Bench()
{
    return PaintingFixture<SChartBench>();
}

void RenderChart(benchmark::State& state, bool wholeSky, int magLimMode)
{
    SChartBench& b = Bench();
    b.doc.m_starsMagLimMode = magLimMode;
    if (wholeSky) {
        b.doc.m_viewOrientation = 1;
        b.doc.m_viewFov = b.doc.m_viewFovMax;
        b.view.SetHorizontalCenter(kPi, kHalfPi);
    } else {
        b.doc.m_viewOrientation = 0;
        b.doc.m_viewFov = 60.0 * kPi / 180.0;
        b.view.SetEquatorialCenter(83.8 * kPi / 180.0, -5.4 * kPi / 180.0);
    }
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        b.view.RenderToImage(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["stars"] = b.view.Hits().m_starHits.count;
    state.counters["dsos"] = b.view.Hits().m_dsoHits.count;
}

void BM_ChartWholeSky(benchmark::State& state) { RenderChart(state, true, 1); }
void BM_ChartField60(benchmark::State& state) { RenderChart(state, false, 1); }
void BM_ChartWholeSkyEveryStar(benchmark::State& state) { RenderChart(state, true, 0); }
void BM_ChartField60EveryStar(benchmark::State& state) { RenderChart(state, false, 0); }

constexpr int kLoadWidth = 1920;
constexpr int kLoadHeight = 1080;
// Pixels per drag step, and the drag's distance from the chart's sides.
constexpr int kLoadStep = 12;
constexpr int kLoadMargin = 200;

// The program as the drag tool starts it: the document built from the shipped
// data with the default user catalogues, its view sized as a full-HD window.
// Each load is a New chart made with the load's settings file.
struct SLoadBench {
    SLoadBench()
        : doc([] {
              InstallDefaultUserCatalogues();
              return QStringLiteral(ORBELUNE_SOURCE_DIR "/");
          }())
    {
        view.SetDocument(&doc);
    }

    // A New chart of the load's settings (none: the built-in ones) at a fixed
    // instant, 2024 January 15, 21:00 UT, with a 60 degree field, painted
    // once.
    void NewChart(const char* load)
    {
        const QString settings = settingsHome.filePath(QStringLiteral("Orbelune 5.ini"));
        QFile::remove(settings);
        if (load != nullptr)
            QFile::copy(QStringLiteral(ORBELUNE_SOURCE_DIR "/bench/loads/") + QLatin1String(load), settings);
        SetSettingsFile(settings);
        doc.OnNewDocument();
        view.OnInitialUpdate();
        doc.m_timeUseClock = false;
        doc.SetJulianDate(2460325.375);
        if (!sized) {
            QResizeEvent resize(QSize(kLoadWidth, kLoadHeight), QSize());
            QApplication::sendEvent(&view, &resize);
            sized = true;
        }
        doc.m_viewFov = 60.0 * kDegToRad;
        view.RequestRender();
        PaintView(view, target);
    }

    void Mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        SendMouse(view, type, QPointF(x, kLoadHeight / 2), button, buttons);
    }

    QTemporaryDir settingsHome;
    COrbeluneDoc doc;
    COrbeluneView view;
    QImage target{kLoadWidth, kLoadHeight, QImage::Format_RGB32};
    bool sized = false;
};

// One step of the drag: the move and the paint of the new chart. Kept out of
// line, so that a profiler can collect these steps alone (valgrind
// --toggle-collect='*LoadDragStep*'), without the New chart's first render.
[[gnu::noinline]] void LoadDragStep(SLoadBench& b, int x)
{
    b.Mouse(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    PaintView(b.view, b.target);
}

void DragLoad(benchmark::State& state, const char* load)
{
    UsePrivateHome();
    SLoadBench& b = PaintingFixture<SLoadBench>();
    b.NewChart(load);
    int x = kLoadMargin;
    int direction = 1;
    b.Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    for (auto _ : state) {
        // Across the chart and back, so the drag never leaves it.
        if (x + direction * kLoadStep > kLoadWidth - kLoadMargin || x + direction * kLoadStep < kLoadMargin)
            direction = -direction;
        x += direction * kLoadStep;
        LoadDragStep(b, x);
        benchmark::DoNotOptimize(b.target.constBits());
    }
    b.Mouse(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
    state.counters["stars"] = b.view.Hits().m_starHits.count;
    state.counters["dsos"] = b.view.Hits().m_dsoHits.count;
}

void BM_ChartLoadDefault(benchmark::State& state) { DragLoad(state, nullptr); }
void BM_ChartLoadEveryStar(benchmark::State& state) { DragLoad(state, "every-star.ini"); }
void BM_ChartLoadMilkyWay(benchmark::State& state) { DragLoad(state, "milky-way.ini"); }
void BM_ChartLoadMilkyWayEveryStar(benchmark::State& state) { DragLoad(state, "milky-way-every-star.ini"); }
void BM_ChartLoadEveryDso(benchmark::State& state) { DragLoad(state, "every-dso.ini"); }
void BM_ChartLoadEveryDsoEveryStar(benchmark::State& state) { DragLoad(state, "every-dso-every-star.ini"); }
void BM_ChartLoadEveryLine(benchmark::State& state) { DragLoad(state, "every-line.ini"); }
void BM_ChartLoadEverything(benchmark::State& state) { DragLoad(state, "everything.ini"); }

} // namespace

BENCHMARK(BM_ChartWholeSky)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartField60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartWholeSkyEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartField60EveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadMilkyWay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadMilkyWayEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadEveryDso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadEveryDsoEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLoadEverything)->Unit(benchmark::kMillisecond);
