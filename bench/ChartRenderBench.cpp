// One full render of a 1920 x 1080 chart with the shipped catalogues: the
// whole sky (a horizontal chart of the widest field, centred on the zenith)
// and a 60 degree equatorial field on Orion; the stars culled at the chart's
// magnitude limit (the default) and with every star of the catalogue. Each
// render brings what it shows to the date inside the visible sky cells, as
// the program does; the date stays, so the precession matrices stay cached.

#include "Asterisms.h"
#include "BenchApplication.h"
#include "Constants.h"
#include "Constellations.h"
#include "DeltaT.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "MilkyWayLevel.h"
#include "Obliquity.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "SiderealTime.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

namespace {

// 2024 January 15, 21:00 UT.
constexpr double kJd = 2460325.375;

// The catalogues of the Data folder and a document and view that draw them.
struct SChartBench {
    SChartBench()
    {
        const QString data = QStringLiteral(ORBELUNE_SOURCE_DIR "/Data");
        doc.m_starCatalog.Load(data);
        doc.m_starCatalog.AssignSkyCells();
        doc.m_dsoCatalog.Load(data);
        doc.m_dsoCatalog.AssignSkyCells();
        doc.m_dsoOutlines.Load(data);
        doc.m_dsoOutlines.AssignSkyCells();
        doc.m_constellations.LoadBoundaries(data);
        doc.m_constellations.LoadFigures(data);
        doc.m_constellations.LoadNames(data);
        doc.m_constellations.LoadCoordinates(data);
        doc.m_asterisms.LoadFigures(data);
        doc.m_asterisms.LoadNames(data);
        doc.m_asterisms.LoadCoordinates(data);
        for (int i = 0; i < kMilkyWayLevelCount; ++i) {
            CMilkyWayLevel& level = doc.m_milkyWayLevels[i];
            level.m_level = i + 1;
            level.Load(data);
            level.AssignSkyCells();
        }

        doc.SetDefaults();
        doc.SetDefaultPreferences();
        doc.SetDefaultColors();
        doc.SetDefaultFonts();
        doc.m_location.Set("Greenwich", 0.0, 51.4769 * kPi / 180.0, 0.0, 0.0, 0);
        doc.m_jd = kJd;
        doc.m_jde = kJd + DeltaT(kJd);
        doc.m_siderealTime = SiderealTime(kJd, doc.m_jde, doc.m_location.m_longitude);
        doc.m_obliquity = TrueObliquity(doc.m_jde);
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

} // namespace

BENCHMARK(BM_ChartWholeSky)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartField60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartWholeSkyEveryStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartField60EveryStar)->Unit(benchmark::kMillisecond);
