// Throughput of setting a time: calendar fields -> Julian date -> Delta T ->
// apparent sidereal time. Each iteration takes a new minute, so the nutation
// behind the equation of the equinoxes is computed every time, as it is when
// the clock or the animation moves the chart's time.

#include "DateTime.h"
#include "DeltaT.h"
#include "SiderealTime.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalendarToSiderealTime(benchmark::State& state)
{
    CDateTime time{CDateTime::kUniversal, 2024, 3, 20, 0, 0, 0};
    const double longitude = 0.2;
    for (auto _ : state) {
        ++time.m_minute;  // out-of-range minutes add up linearly
        const double jd = time.GetJulianDate();
        const double jde = jd + DeltaT(jd);
        benchmark::DoNotOptimize(SiderealTime(jd, jde, longitude));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalendarToSiderealTime);

// The same chain back to the fields, as the time setters do to show the time.
void BM_JulianDateToCalendar(benchmark::State& state)
{
    double jd = 2460000.5;
    CDateTime time;
    for (auto _ : state) {
        jd += 0.000694;
        time.SetJulianDate(jd);
        benchmark::DoNotOptimize(time.m_second);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JulianDateToCalendar);

}  // namespace
