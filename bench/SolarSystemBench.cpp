// The document's per-frame update of the solar system: the Sun, the Moon and
// the eight planets brought to their apparent and topocentric places for a new
// date (every one-entry cache missing, as when the clock runs).

#include "Location.h"
#include "Moon.h"
#include "Planet.h"
#include "Sun.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlanets[] = { 1, 2, 4, 5, 6, 7, 8, 9 };

void BM_SolarSystemUpdate(benchmark::State& state)
{
    CLocation place;
    place.Set("bench", 0.2, 0.9, 1.0, 100.0, 0);
    double jde = 2460000.5;
    SSun sun;
    SMoon moon;
    SPlanet planets[8];
    for (int k = 0; k < 8; ++k)
        planets[k].m_number = kPlanets[k];
    for (auto _ : state) {
        jde += 0.001;
        SunApparentPosition(sun, jde, jde, place);
        ComputeMoon(moon, jde, jde, place, sun.m_ra, sun.m_dec, sun.m_distance, sun.m_longitude);
        for (SPlanet& planet : planets)
            ComputePlanet(planet, jde, jde, place, sun.m_ra, sun.m_dec, sun.m_distance);
        benchmark::DoNotOptimize(planets[7].m_ra);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolarSystemUpdate);

} // namespace
