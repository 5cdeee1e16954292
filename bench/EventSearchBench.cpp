// The six Sun and Moon searches the time menu runs each time it opens (rise,
// transit and set of each for the current date), and one season's instant of
// the seasons dialog, which shows twelve of them.

#include "Constants.h"
#include "EventSearch.h"
#include "Seasons.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SunAndMoonEvents(benchmark::State& state)
{
    SEventContext context;
    context.location.Set("bench", 11.0 * kDegToRad, 48.0 * kDegToRad, 1.0, 500.0, kElevationMetres);
    CDateTime date { CDateTime::kLocal, 2024, 1, 1, 0, 0, 0 };
    for (auto _ : state) {
        date.AddDays(1);
        for (int event : { kRiseEvent, kTransitEvent, kSetEvent }) {
            CDateTime sun = date;
            CDateTime moon = date;
            benchmark::DoNotOptimize(FindSunRiseTransitSet(context, sun, event));
            benchmark::DoNotOptimize(FindMoonRiseTransitSet(context, moon, event));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SunAndMoonEvents);

void BM_SeasonInstant(benchmark::State& state)
{
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeasonInstant(year, kJuneSolstice));
        year = year == 2100 ? 1900 : year + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeasonInstant);

} // namespace
