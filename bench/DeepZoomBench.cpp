// Deep zooms into the largest figures of the deep-sky layer: one full render
// of a 1920 x 1080 equatorial chart with the shipped catalogues, at the
// fields the mouse wheel passes on its way down to the smallest: 1 degree,
// 3', 26", 11" and 1" (the argument, in arcseconds). Each figure is put on
// the chart as the program puts it there:
// - Praesepe (M 44, an open cluster 70' across: a dashed circle), centred as
//   the search box finds and centres it, seen from Greenwich;
// - the Large Magellanic Cloud (ESO 56-115, the largest galaxy of the
//   catalogue: 10.8 degrees), centred, with its outline (the default) and,
//   outlines off, with its ellipse, seen from 30 degrees south;
// - M 31's ellipse (outlines off) with the chart centred on the end of its
//   major axis, so that the ellipse's edge runs through the chart; from 26"
//   down its centre lies farther than the ten chart sizes within which the
//   layer takes objects, and the chart has none.
// The date stays, so what was brought to the date stays current, as while
// the wheel turns.

#include "BenchApplication.h"
#include "BenchChart.h"
#include "Constants.h"
#include "DeepSkyLayer.h"
#include "DsoCatalog.h"
#include "FindByText.h"
#include "ObjectRef.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "Precession.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// 2024 January 15, 21:00 UT.
constexpr double kJd = 2460325.375;
constexpr double kGreenwichLatitude = 51.4769 * kDegToRad;
constexpr double kSouthLatitude = -30.0 * kDegToRad;

struct SDeepZoomBench {
    SDeepZoomBench()
    {
        LoadBenchSky(doc, kJd);
        doc.m_timeUseClock = false;
        ShowBenchChart(view, doc, kWidth, kHeight);
    }

    COrbeluneDoc doc;
    COrbeluneView view;
    QImage target{kWidth, kHeight, QImage::Format_RGB32};
};

SDeepZoomBench& Bench()
{
    return PaintingFixture<SDeepZoomBench>();
}

// One render, kept out of line so that a profiler can take the renders alone
// (valgrind --toggle-collect='*RenderZoomFrame*').
[[gnu::noinline]] void RenderZoomFrame(SDeepZoomBench& b)
{
    b.view.RenderToImage(b.target);
    benchmark::DoNotOptimize(b.target.constBits());
}

enum class EPlace { Centred, MajorAxisEnd };

void Zoom(benchmark::State& state, const char* designation, double latitude, bool outlines, EPlace place)
{
    SDeepZoomBench& b = Bench();
    b.doc.m_location.Set("Bench", 0.0, latitude, 0.0, 0.0, 0);
    b.doc.m_dsosOutlines = outlines;
    b.doc.m_viewOrientation = 0;
    b.doc.m_viewFov = kDegToRad;
    // Found as the search box finds it, and centred as the search centres it.
    SFoundObject found;
    if (!FindObjectByText(b.doc, QString::fromLatin1(designation), found) || found.object.type != ObjectDeepSky) {
        state.SkipWithError("the object is not in the catalogue");
        return;
    }
    const int index = found.object.index;
    b.view.CenterObject(found.object);
    // The first chart brings the object to the date.
    b.view.RenderToImage(b.target);
    if (place == EPlace::MajorAxisEnd) {
        // The point at the semi-major axis from the centre along the position
        // angle (from the north through the east).
        const CDsoEntry& o = b.doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
        const double d = DsoAxisRadians(o.m_majorAxis, o.m_majorAxisUnit) / 2.0;
        const double pa = PrecessPositionAngle(b.doc.m_jde, o.m_raOfDate, o.m_decOfDate, o.m_positionAngle * kDegToRad);
        const double dec = std::asin(std::sin(o.m_decOfDate) * std::cos(d)
                                     + std::cos(o.m_decOfDate) * std::sin(d) * std::cos(pa));
        const double ra = o.m_raOfDate
            + std::atan2(std::sin(pa) * std::sin(d) * std::cos(o.m_decOfDate),
                         std::cos(d) - std::sin(o.m_decOfDate) * std::sin(dec));
        b.view.SetEquatorialCenter(ra, dec);
    }
    b.doc.m_viewFov = static_cast<double>(state.range(0)) * kArcsecToRad;
    b.view.RenderToImage(b.target);
    for (auto _ : state)
        RenderZoomFrame(b);
    state.counters["dsos"] = b.view.Hits().m_dsoHits.count;
}

void BM_DeepZoomM44(benchmark::State& state)
{
    Zoom(state, "M 44", kGreenwichLatitude, true, EPlace::Centred);
}

void BM_DeepZoomLmcOutline(benchmark::State& state)
{
    Zoom(state, "ESO 56-115", kSouthLatitude, true, EPlace::Centred);
}

void BM_DeepZoomLmcEllipse(benchmark::State& state)
{
    Zoom(state, "ESO 56-115", kSouthLatitude, false, EPlace::Centred);
}

void BM_DeepZoomM31EllipseEdge(benchmark::State& state)
{
    Zoom(state, "M 31", kGreenwichLatitude, false, EPlace::MajorAxisEnd);
}

// The fields of the wheel's way down, in arcseconds.
void Fields(benchmark::internal::Benchmark* b)
{
    for (const int field : {3600, 180, 26, 11, 1})
        b->Arg(field);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_DeepZoomM44)->Apply(Fields);
BENCHMARK(BM_DeepZoomLmcOutline)->Apply(Fields);
BENCHMARK(BM_DeepZoomLmcEllipse)->Apply(Fields);
BENCHMARK(BM_DeepZoomM31EllipseEdge)->Apply(Fields);
