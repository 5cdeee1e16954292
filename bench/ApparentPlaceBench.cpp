// Throughput of bringing one position to its apparent place of date: precession
// from J2000, nutation and annual aberration. "NewDate" computes the precession
// matrix and the nutation series for every position (the cost of a date change);
// "SameDate" reuses them as a catalogue update does for all but its first star.
// "Vector" is the solar-system path through rectangular vectors.

#include "Constants.h"
#include "Corrections.h"
#include "Nutation.h"
#include "Precession.h"
#include "Rotation.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct SPlace
{
    double m_ra;
    double m_dec;
};

SPlace ApparentStarPlace(const SRotation& fromJ2000, double jde, double ra, double dec, double sunLongitude)
{
    SRotation precession = fromJ2000;
    SPlace place{};
    ApplyMatrixToRaDec(precession, place.m_ra, place.m_dec, ra, dec);
    double dRaNutation = 0.0;
    double dDecNutation = 0.0;
    NutateEquatorial(dRaNutation, dDecNutation, jde, place.m_ra, place.m_dec);
    double dRaAberration = 0.0;
    double dDecAberration = 0.0;
    AnnualAberration(dRaAberration, dDecAberration, place.m_ra, place.m_dec, jde, sunLongitude);
    place.m_ra += dRaNutation + dRaAberration;
    place.m_dec += dDecNutation + dDecAberration;
    return place;
}

void BM_StarApparentPlaceNewDate(benchmark::State& state)
{
    double jde = 2460000.5;
    for (auto _ : state) {
        jde += 0.01;
        SRotation fromJ2000;
        PrecessionMatrix(fromJ2000, kJ2000, jde);
        benchmark::DoNotOptimize(ApparentStarPlace(fromJ2000, jde, 1.2, 0.4, 3.0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StarApparentPlaceNewDate);

void BM_StarApparentPlaceSameDate(benchmark::State& state)
{
    const double jde = 2460000.5;
    SRotation fromJ2000;
    PrecessionMatrix(fromJ2000, kJ2000, jde);
    double ra = 0.0;
    for (auto _ : state) {
        ra += 0.001;
        benchmark::DoNotOptimize(ApparentStarPlace(fromJ2000, jde, ra, 0.4, 3.0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StarApparentPlaceSameDate);

void CircularEarth(double jde, double position[3])
{
    const double angle = kTwoPi / 365.25 * (jde - kJ2000);
    position[0] = std::cos(angle);
    position[1] = std::sin(angle);
    position[2] = 0.0;
}

void BM_VectorApparentPlace(benchmark::State& state)
{
    const double jde = 2460000.5;
    double earth[3];
    CircularEarth(jde, earth);
    const HeliocentricPosition earthAt = CircularEarth;
    double lon = 0.0;
    for (auto _ : state) {
        lon += 0.001;
        double direction[3];
        DirectionToVector(lon, 0.3, direction);
        double dLon = 0.0;
        double dLat = 0.0;
        ApplyAberration(earthAt, earth, direction, dLon, dLat, jde);
        PrecessVector(direction, kToDate, jde);
        double dpsi = 0.0;
        double deps = 0.0;
        double dRa = 0.0;
        double dDec = 0.0;
        ApplyNutation(direction, dpsi, deps, dRa, dDec, jde);
        benchmark::DoNotOptimize(direction);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VectorApparentPlace);

}  // namespace
