#include "Orbit.h"
#include "Series.h"

#include <benchmark/benchmark.h>

// Evaluations per second of each series table. The date moves on by a little
// every iteration, so the fundamental arguments are recomputed each time, as
// they are for a new chart date.

namespace {

constexpr double kStartDate = 2451545.0;
constexpr double kDateStep = 0.013;

void PlanetTable(benchmark::State& state, const SSeriesTable* table)
{
    double out[3];
    double jde = kStartDate;
    for (auto _ : state) {
        PlanetSeries(*table, out, jde);
        benchmark::DoNotOptimize(out);
        jde += kDateStep;
    }
    state.SetItemsProcessed(state.iterations());
}

void EarthMoonBarycentreTable(benchmark::State& state)
{
    double out[3];
    double jde = kStartDate;
    for (auto _ : state) {
        EarthSeries(kEarthMoonBarycentreSeries, out, jde);
        benchmark::DoNotOptimize(out);
        jde += kDateStep;
    }
    state.SetItemsProcessed(state.iterations());
}

void MoonLongitudeDistanceTable(benchmark::State& state)
{
    double out[3];
    double jde = kStartDate;
    for (auto _ : state) {
        TwoCoordinateSeries(kMoonLongitudeDistanceSeries, out, jde);
        benchmark::DoNotOptimize(out);
        jde += kDateStep;
    }
    state.SetItemsProcessed(state.iterations());
}

void MoonLatitudeTable(benchmark::State& state)
{
    double jde = kStartDate;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoonLatitudeSeries(jde));
        jde += kDateStep;
    }
    state.SetItemsProcessed(state.iterations());
}

// The Earth as the Sun and every planet ask for it: barycentre, Moon and
// precession of the Moon's offset.
void EarthPosition(benchmark::State& state)
{
    double equatorial[3];
    double polar[3];
    double jde = kStartDate;
    for (auto _ : state) {
        OrbitPosition(*PlanetOrbit(3), equatorial, jde, polar);
        benchmark::DoNotOptimize(polar);
        jde += kDateStep;
    }
    state.SetItemsProcessed(state.iterations());
}

// A comet on a nearly parabolic orbit, through Kepler's equation.
void NearParabolicComet(benchmark::State& state)
{
    SOrbit comet {};
    comet.epoch = kStartDate;
    comet.axis = 0.9;
    comet.eccentricity = 0.99995;
    comet.usesPerihelionDistance = 1;
    comet.inclination = 70.0;
    comet.node = 120.0;
    comet.perihelion = 30.0;
    comet.equinox = 2451545.0;
    double equatorial[3];
    double polar[3];
    double jde = kStartDate - 400.0;
    for (auto _ : state) {
        OrbitPosition(comet, equatorial, jde, polar);
        benchmark::DoNotOptimize(polar);
        jde += kDateStep;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(PlanetTable, Mercury, &kMercurySeries);
BENCHMARK_CAPTURE(PlanetTable, Venus, &kVenusSeries);
BENCHMARK(EarthMoonBarycentreTable);
BENCHMARK_CAPTURE(PlanetTable, Mars, &kMarsSeries);
BENCHMARK_CAPTURE(PlanetTable, Jupiter, &kJupiterSeries);
BENCHMARK_CAPTURE(PlanetTable, Saturn, &kSaturnSeries);
BENCHMARK_CAPTURE(PlanetTable, Uranus, &kUranusSeries);
BENCHMARK_CAPTURE(PlanetTable, Neptune, &kNeptuneSeries);
BENCHMARK_CAPTURE(PlanetTable, Pluto, &kPlutoSeries);
BENCHMARK(MoonLongitudeDistanceTable);
BENCHMARK(MoonLatitudeTable);
BENCHMARK(EarthPosition);
BENCHMARK(NearParabolicComet);
