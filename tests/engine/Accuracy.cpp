// The apparent geocentric places of the Sun, the Moon and the planets against
// an independent high-accuracy ephemeris (DE431 through the Swiss Ephemeris) at
// 101 instants from 1900 to 2100. The series match their own numerical
// ephemeris to about 0.1", so anything near the limits here would be a fault
// in the corrections or the frames, not in the theory.
//
// One exception is the theory's own: the series were fitted to an ephemeris of
// the 1990s, whose orbits of Neptune and Pluto (fixed by little more than a
// century of observation) drift from the current one after about 2020, by up
// to 2.4" (Neptune) and 1.6" (Pluto) by 2100. Up to 2020 both agree within 1"
// like the other planets.

#include "Constants.h"
#include "Location.h"
#include "Moon.h"
#include "Planet.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SReferencePlace {
    double jde;
    std::string body;
    double ra;       // degrees
    double dec;      // degrees
    double distance; // AU, geometric
};

std::vector<SReferencePlace> ReadReference()
{
    std::vector<SReferencePlace> places;
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/apparent_places.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        SReferencePlace place {};
        if (fields >> place.jde >> place.body >> place.ra >> place.dec >> place.distance)
            places.push_back(place);
    }
    return places;
}

// Angle between two directions, arcseconds (haversine form, exact for small angles).
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double sDec = std::sin(0.5 * (dec2 - dec1));
    const double sRa = std::sin(0.5 * (ra2 - ra1));
    const double h = sDec * sDec + std::cos(dec1) * std::cos(dec2) * sRa * sRa;
    return 2.0 * std::asin(std::sqrt(h)) / kArcsecToRad;
}

struct SComputed {
    double ra;
    double dec;
    double distance;
};

SComputed Compute(const std::string& body, double jde, const CLocation& place, const SSun& sun)
{
    if (body == "Sun")
        return { sun.m_ra, sun.m_dec, sun.m_geometricDistance };
    if (body == "Moon") {
        SMoon moon;
        ComputeMoon(moon, jde, jde, place, sun.m_ra, sun.m_dec, sun.m_distance, sun.m_longitude);
        return { moon.m_ra, moon.m_dec, moon.m_geometricDistance };
    }
    static const std::map<std::string, int> numbers = {
        { "Mercury", kPlanetMercury }, { "Venus", kPlanetVenus },     { "Mars", kPlanetMars },
        { "Jupiter", kPlanetJupiter }, { "Saturn", kPlanetSaturn },   { "Uranus", kPlanetUranus },
        { "Neptune", kPlanetNeptune }, { "Pluto", kPlanetPluto },
    };
    SPlanet planet;
    planet.m_number = numbers.at(body);
    ComputePlanet(planet, jde, jde, place, sun.m_ra, sun.m_dec, sun.m_distance);
    return { planet.m_ra, planet.m_dec, planet.m_geometricDistance };
}

// Julian ephemeris date of 2020 January 1.5, after which the outermost two
// planets of the series extrapolate their fit.
constexpr double kEndOfOuterFit = 2458850.0;

// The largest separation allowed, arcseconds.
double Limit(const std::string& body, double jde)
{
    if (body == "Moon")
        return 3.0;
    if (jde > kEndOfOuterFit && (body == "Neptune" || body == "Pluto"))
        return 2.5;
    return 1.0;
}

// The largest relative difference of the geometric distance.
constexpr double kDistanceLimit = 1e-5;

TEST(Accuracy, ApparentPlacesAgreeWithTheReferenceEphemeris)
{
    const std::vector<SReferencePlace> reference = ReadReference();
    ASSERT_EQ(reference.size(), 1010u);

    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDegToRad, 0.0, 46.0, kElevationMetres);

    std::map<std::string, double> worstAngle;
    std::map<std::string, double> worstDistance;
    SSun sun;
    double sunDate = 0.0;
    for (const SReferencePlace& ref : reference) {
        if (ref.jde != sunDate) {
            SunApparentPosition(sun, ref.jde, ref.jde, place);
            sunDate = ref.jde;
        }
        const SComputed ours = Compute(ref.body, ref.jde, place, sun);
        const double angle = SeparationArcsec(ours.ra, ours.dec, ref.ra * kDegToRad, ref.dec * kDegToRad);
        const double distance = std::fabs(ours.distance - ref.distance) / ref.distance;
        worstAngle[ref.body] = std::max(worstAngle[ref.body], angle);
        worstDistance[ref.body] = std::max(worstDistance[ref.body], distance);

        EXPECT_LT(angle, Limit(ref.body, ref.jde)) << ref.body << " at JDE " << ref.jde;
        EXPECT_LT(distance, kDistanceLimit) << ref.body << " at JDE " << ref.jde;
    }
    for (const auto& [body, angle] : worstAngle)
        std::cout << "largest difference " << body << ": " << angle << "\", distance "
                  << worstDistance[body] << " relative\n";
}

} // namespace
