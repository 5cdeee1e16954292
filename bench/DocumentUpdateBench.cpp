// The document's whole solar-system update for a new date, as a chart that
// shows every body brings it at each frame of an animation: the Sun, the
// planets with their moons, the Moon, and the shipped asteroid and comet
// catalogues. Every one-entry cache misses, since the date moves each time.

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "DeltaT.h"
#include "OrbeluneDoc.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DocumentSolarSystemUpdate(benchmark::State& state)
{
    static COrbeluneDoc doc;
    static const bool loaded = [] {
        const QString data = QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/");
        doc.m_asteroidCatalog.Reload(data + QStringLiteral("Asteroids/Asteroids.txt"));
        doc.m_cometCatalog.Reload(data + QStringLiteral("Comets/Comets.txt"));
        doc.m_location.Set("Greenwich", 0.0, 0.8984, 0.0, 0.0, 0);
        return true;
    }();
    (void)loaded;
    double jd = 2460325.375;
    for (auto _ : state) {
        jd += 1.0 / 1440.0;
        doc.SetJulianDate(jd);
        doc.UpdateSun();
        doc.UpdatePlanets();
        doc.UpdateMoon();
        doc.UpdateAsteroids();
        doc.UpdateComets();
        benchmark::DoNotOptimize(doc.m_moon.m_ra);
    }
    state.counters["bodies"] = 10 + 28 + doc.m_asteroidCatalog.Count() + doc.m_cometCatalog.Count();
}

} // namespace

BENCHMARK(BM_DocumentSolarSystemUpdate)->Unit(benchmark::kMillisecond);
