// Reading the shipped fixed catalogues as the document does at start-up: the
// stars (Stars.dat with its designation and name files) and the deep-sky
// objects, each into a fresh catalogue, and the stars' sky cells.

#include "DsoCatalog.h"
#include "StarCatalog.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

QString DataFolder()
{
    return QStringLiteral(ORBELUNE_SOURCE_DIR "/Data");
}

void BM_LoadStars(benchmark::State& state)
{
    for (auto _ : state) {
        CStarCatalog catalog;
        catalog.Load(DataFolder());
        benchmark::DoNotOptimize(catalog.m_stars.data());
    }
}

void BM_LoadStarsAndSkyCells(benchmark::State& state)
{
    for (auto _ : state) {
        CStarCatalog catalog;
        catalog.Load(DataFolder());
        catalog.AssignSkyCells();
        benchmark::DoNotOptimize(catalog.m_stars.data());
    }
}

void BM_LoadDeepSkyObjects(benchmark::State& state)
{
    for (auto _ : state) {
        CDsoCatalog catalog;
        catalog.Load(DataFolder());
        benchmark::DoNotOptimize(catalog.Count());
    }
}

} // namespace

BENCHMARK(BM_LoadStars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStarsAndSkyCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDeepSkyObjects)->Unit(benchmark::kMillisecond);
