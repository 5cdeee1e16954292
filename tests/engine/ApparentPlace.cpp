#include "ApparentPlace.h"

#include "Constants.h"
#include "Earth.h"
#include "Location.h"
#include "Orbit.h"
#include "Planet.h"
#include "Rotation.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

// Asteroids and comets on every kind of orbit against PyEphem's two-body
// solution of the same elements (tests/fixtures/ephemeris/minor_bodies.txt):
// an asteroid on a wide orbit and one near the Earth, and comets on an
// ellipse, a nearly parabolic ellipse, a parabola and two hyperbolas. Both
// are given the same instant in each time scale (the reference's Delta T).
namespace {

std::map<std::string, std::string> ReadMinorBodyReference()
{
    std::map<std::string, std::string> values;
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/minor_bodies.txt");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        if (!line.empty() && line[0] != '#' && space != std::string::npos)
            values[line.substr(0, space)] = line.substr(space + 1);
    }
    return values;
}

// Great-circle distance between two directions, degrees in, arcseconds out.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1 * kDegToRad) * std::sin(dec2 * kDegToRad)
        + std::cos(dec1 * kDegToRad) * std::cos(dec2 * kDegToRad) * std::cos((ra1 - ra2) * kDegToRad);
    return std::acos(std::min(1.0, c)) * kRadToArcsec;
}

} // namespace

TEST(ApparentPlace, MinorBodiesAgreeWithAnIndependentTwoBodySolution)
{
    const std::map<std::string, std::string> reference = ReadMinorBodyReference();
    const auto number = [&](const std::string& key) {
        const auto found = reference.find(key);
        EXPECT_NE(found, reference.end()) << key;
        return found == reference.end() ? 0.0 : std::stod(found->second);
    };
    for (const std::string body : { "ceres", "phaethon", "encke", "neowise", "p1", "borisov" }) {
        SCOPED_TRACE(body);
        SOrbit orbit {};
        std::istringstream elements(reference.count(body + ".elements") ? reference.at(body + ".elements") : "");
        ASSERT_TRUE(elements >> orbit.epoch >> orbit.inclination >> orbit.node >> orbit.perihelion >> orbit.axis
                    >> orbit.eccentricity >> orbit.meanAnomaly >> orbit.usesPerihelionDistance);
        orbit.equinox = kJ2000;
        CLocation place;
        place.Set("reference", number(body + ".longitude") * kDegToRad, number(body + ".latitude") * kDegToRad, 0.0,
                  number(body + ".elevation"), kElevationMetres);
        const double jd = number(body + ".jd_ut");
        const double jde = number(body + ".jd_tt");
        SSun sun;
        SunApparentPosition(sun, jd, jde, place);
        SApparentPlace p;
        ComputeApparentPlace(p, orbit, { jd, jde, &place, sun.m_ra, sun.m_dec, sun.m_distance });
        const struct {
            const char* place;
            double ra;
            double dec;
        } places[] = {
            { "astrometric", p.m_astrometricRa, p.m_astrometricDec },
            { "apparent", p.m_ra, p.m_dec },
            { "topocentric", p.m_topocentricRa, p.m_topocentricDec },
        };
        for (const auto& q : places) {
            EXPECT_LT(SeparationArcsec(q.ra * kRadToDeg, q.dec * kRadToDeg, number(body + "." + q.place + "_ra"),
                                       number(body + "." + q.place + "_dec")),
                      1.0)
                << q.place;
        }
        // The reference keeps distances in single precision.
        EXPECT_NEAR(p.m_distance / number(body + ".distance"), 1.0, 2e-6);
    }
}
