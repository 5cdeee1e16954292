// The document's per-date update of the planets' moons: Mars's two, Jupiter's
// two sets of four, Saturn's eight, Uranus's five and Triton, for a new date
// each time (every one-entry cache missing, as when the clock runs). Each
// theory computes the Sun and its planet twice.

#include "GalileanMoons.h"
#include "Location.h"
#include "MarsMoons.h"
#include "Satellite.h"
#include "Saturn.h"
#include "Triton.h"
#include "UranusMoons.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MoonsUpdate(benchmark::State& state)
{
    CLocation place;
    place.Set("bench", 0.2, 0.9, 1.0, 100.0, 0);
    double jde = 2460000.5;
    SSatellite mars[2];
    SSatellite jupiter[2][4];
    CSaturn saturn;
    SSatellite uranus[5];
    SSatellite neptune[1];
    for (auto _ : state) {
        jde += 0.001;
        ComputeMarsMoons(mars, place, jde, jde);
        ComputeGalileanMoons(jupiter[0], place, kGalileanSetObserver, jde, jde);
        ComputeGalileanMoons(jupiter[1], place, kGalileanSetSun, jde, jde);
        saturn.ComputeSatellites(jde, jde, place);
        ComputeUranusSatellites(uranus, jde, jde, place);
        ComputeTriton(neptune, place, jde, jde);
        benchmark::DoNotOptimize(neptune[0].m_ra);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoonsUpdate);

} // namespace
