#include "ApparentPlace.h"

#include "Constants.h"
#include "Earth.h"
#include "Location.h"
#include "Orbit.h"
#include "Planet.h"
#include "Rotation.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kJde = 2460000.5;

CLocation Place()
{
    CLocation place;
    place.Set("test", 0.2, 0.9, 1.0, 100.0, 0);
    return place;
}

SObservation Seen(const CLocation& place, double jde)
{
    SSun sun;
    SunApparentPosition(sun, jde, jde, place);
    return { jde, jde, &place, sun.m_ra, sun.m_dec, sun.m_distance };
}

// A planet goes through the same chain as any orbit: its record computed
// through ComputePlanet and through the chain directly give the same place.
TEST(ApparentPlace, PlanetsGoThroughTheChain)
{
    const CLocation place = Place();
    const SObservation seen = Seen(place, kJde);
    SPlanet mars;
    mars.m_number = kPlanetMars;
    ComputePlanet(mars, seen.m_jd, seen.m_jde, place, seen.m_sunRa, seen.m_sunDec, seen.m_sunDistance);
    SApparentPlace body;
    ComputeApparentPlace(body, *PlanetOrbit(kPlanetMars), seen);
    EXPECT_EQ(body.m_ra, mars.m_ra);
    EXPECT_EQ(body.m_dec, mars.m_dec);
    EXPECT_EQ(body.m_topocentricRa, mars.m_topocentricRa);
    EXPECT_EQ(body.m_diameter, mars.m_diameter);
    EXPECT_GT(body.m_diameter, 0.0);
    // The light-time distance is the length of the geocentric vector; the
    // geometric one differs by the motion during the light time.
    EXPECT_NEAR(body.m_distance, VectorLength(body.m_geocentric), 1e-12);
    EXPECT_NEAR(body.m_geometricDistance, body.m_distance, 1e-3);
}

// Orbits that put the body at the Sun or on the Earth give finite numbers.
TEST(ApparentPlace, DegenerateOrbitsGiveFinitePlaces)
{
    const CLocation place = Place();
    const SObservation seen = Seen(place, kJde);
    const SEarthAtDate& earth = EarthAtDate(kJde);
    SOrbit atSun{};
    atSun.epoch = kJde;
    atSun.axis = 0.0;
    atSun.equinox = kJ2000;
    SOrbit nearEarth = atSun;
    nearEarth.axis = earth.m_polar[2];
    for (SOrbit orbit : { atSun, nearEarth }) {
        SApparentPlace body;
        ComputeApparentPlace(body, orbit, seen);
        for (double value : { body.m_ra, body.m_dec, body.m_topocentricRa, body.m_topocentricDec, body.m_longitude,
                              body.m_latitude, body.m_phaseAngle, body.m_illumination, body.m_elongation,
                              body.m_brightLimb })
            EXPECT_TRUE(std::isfinite(value)) << orbit.axis;
        EXPECT_EQ(body.m_diameter, 0.0);
    }
}

} // namespace
