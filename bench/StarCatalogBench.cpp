// The stars' positions of date at each render: 200 000 stars spread over the
// sky and sorted by V as the catalogue is, brought to the date through the
// sky-cell cull. "Chart" computes the places of a 60-degree chart at an
// unchanged date (the cached matrix and nutation; the record of current
// places is cleared before each update, so every place the chart shows is
// computed again); "NewDate" moves the date at every update (animation),
// which also precesses the sub-cell centres; "WholeSky" turns the cull off
// (the searches); "MagnitudeStop" limits a whole-sky chart to magnitude 6,
// where the walk ends early. "ChartCacheHit" repeats the 60-degree update at
// the same date without clearing the record, as a chart that is drawn again
// unmoved: no place is computed, only the check that all are current.
#include "Constants.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int kStarCount = 200000;
constexpr double kSunLongitude = 4.9;

CStarCatalog& Catalogue()
{
    static CStarCatalog catalog = [] {
        CStarCatalog c;
        std::mt19937 random(1991);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        c.m_stars.resize(kStarCount);
        for (int i = 0; i < kStarCount; ++i) {
            SStar& star = c.m_stars[static_cast<std::size_t>(i)];
            star.ra = kTwoPi * unit(random);
            star.dec = std::asin(2.0 * unit(random) - 1.0);
            star.pmRa = static_cast<float>(0.01 * (unit(random) - 0.5));
            star.pmDec = static_cast<float>(0.1 * (unit(random) - 0.5));
            // Sorted by V, from -1.46 to about 12.5 as a real catalogue.
            star.v = static_cast<std::int16_t>(-1460 + 14000.0 * std::pow(static_cast<double>(i) / kStarCount, 0.3));
        }
        c.AssignSkyCells();
        return c;
    }();
    return catalog;
}

// What an update finds of the places the previous one computed.
enum class Places {
    Cleared, // nothing: every place the update reaches is computed
    Kept,    // the record of current places, as the program keeps it
};

void Update(benchmark::State& state, bool newDate, bool cull, double span, bool magnitudeLimit, Places places)
{
    CStarCatalog& catalog = Catalogue();
    CSkyCellIndex cells;
    cells.Build();
    double jde = 2460676.5;
    cells.UpdateVisibleCells(jde, 1.0, 0.3, span);
    catalog.InvalidatePositions();
    catalog.UpdatePositions(magnitudeLimit, cull, cells, false, jde, 6.0, kSunLongitude);
    for (auto _ : state) {
        if (newDate) {
            jde += 1.0 / 1440.0;
            cells.UpdateVisibleCells(jde, 1.0, 0.3, span);
        }
        if (places == Places::Cleared)
            catalog.InvalidatePositions();
        catalog.UpdatePositions(magnitudeLimit, cull, cells, false, jde, 6.0, kSunLongitude);
        benchmark::DoNotOptimize(catalog.m_stars.data());
    }
    // Items: the catalogue's stars that the walk goes through (none when it
    // finds every place current).
    if (places == Places::Cleared || newDate)
        state.SetItemsProcessed(state.iterations() * kStarCount);
}

void BM_StarsChart(benchmark::State& state)
{
    Update(state, false, true, 60.0 * kDegToRad, false, Places::Cleared);
}
void BM_StarsChartNewDate(benchmark::State& state)
{
    Update(state, true, true, 60.0 * kDegToRad, false, Places::Kept);
}
void BM_StarsWholeSky(benchmark::State& state) { Update(state, false, false, kPi, false, Places::Cleared); }
void BM_StarsMagnitudeStop(benchmark::State& state) { Update(state, false, true, kPi, true, Places::Cleared); }
void BM_StarsChartCacheHit(benchmark::State& state)
{
    Update(state, false, true, 60.0 * kDegToRad, false, Places::Kept);
}

} // namespace

BENCHMARK(BM_StarsChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarsChartNewDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarsWholeSky)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarsMagnitudeStop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarsChartCacheHit)->Unit(benchmark::kMillisecond);
