#include "Earth.h"

#include "Constants.h"
#include "Orbit.h"
#include "Planet.h"

namespace {

// The Earth of the last date asked for. Relies on the single UI thread.
struct SEarthCache {
    double m_jde = kEmptyCacheKey;
    SEarthAtDate m_earth;
};
SEarthCache g_earthCache;

} // namespace

void EarthPosition(double jde, double position[3])
{
    double polar[3];
    OrbitPosition(*PlanetOrbit(kPlanetEarth), position, jde, polar);
}

const SEarthAtDate& EarthAtDate(double jde)
{
    SEarthCache& cache = g_earthCache;
    if (jde != cache.m_jde) {
        cache.m_jde = jde;
        cache.m_earth.m_jde = jde;
        OrbitPosition(*PlanetOrbit(kPlanetEarth), cache.m_earth.m_position, jde, cache.m_earth.m_polar);
    }
    return cache.m_earth;
}
