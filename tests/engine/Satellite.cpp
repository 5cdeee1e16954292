#include "Satellite.h"

#include "Constants.h"
#include "DeltaT.h"
#include "GalileanMoons.h"
#include "Location.h"
#include "MarsMoons.h"
#include "Saturn.h"
#include "Triton.h"
#include "UranusMoons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The centre of the Earth: topocentric and geocentric places coincide.
CLocation Geocentre()
{
    CLocation place;
    place.Set("Geocentre", 0.0, 0.0, 0.0, 0.0, kElevationMetres);
    place.m_geocentricRadius = 0.0;
    return place;
}

// jde for a universal jd, with Delta T close enough for the moons' offsets.
double Tt(double jd)
{
    return jd + 64.0 / kSecondsPerDay;
}

// Every moon of a planet by its own theory (Jupiter's set 0).
std::vector<SSatellite> ComputeMoons(int planet, double jd, double jde, const CLocation& place)
{
    std::vector<SSatellite> moons;
    switch (planet) {
    case kPlanetMars:
        moons.resize(2);
        ComputeMarsMoons(moons.data(), place, jd, jde);
        break;
    case kPlanetJupiter:
        moons.resize(4);
        ComputeGalileanMoons(moons.data(), place, kGalileanSetObserver, jd, jde);
        break;
    case kPlanetSaturn: {
        CSaturn saturn;
        saturn.ComputeSatellites(jd, jde, place);
        moons.assign(saturn.m_moons, saturn.m_moons + CSaturn::kMoonCount);
        break;
    }
    case kPlanetUranus:
        moons.resize(5);
        ComputeUranusSatellites(moons.data(), jd, jde, place);
        break;
    default:
        moons.resize(1);
        ComputeTriton(moons.data(), place, jd, jde);
        break;
    }
    return moons;
}

TEST(Satellite, NewRecordIsEmptyNeitherInDiskNorBehind)
{
    const SSatellite moon;
    EXPECT_EQ(moon.m_planet, 0);
    EXPECT_EQ(moon.m_index, 0);
    EXPECT_TRUE(moon.m_name.empty());
    EXPECT_TRUE(moon.m_numeral.empty());
    for (double value : { moon.m_x, moon.m_y, moon.m_z, moon.m_projectedDistance, moon.m_distance, moon.m_ra,
                          moon.m_dec, moon.m_magnitude, moon.m_angularRadius })
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(moon.m_inDisk + moon.m_inFront + moon.m_behind, 0);
}

TEST(Satellite, DiskAndSideFlags)
{
    struct Case {
        double x, y, z, flattening;
        int inDisk, inFront;
    };
    const Case cases[] = {
        { 0.0, 0.0, 5.0, 1.0, 1, 0 },          // straight behind the centre
        { 0.0, 0.0, -5.0, 1.0, 1, 1 },         // straight in front
        { 0.6, 0.8, 3.0, 1.0, 0, 0 },          // on the edge of a round disk: outside
        { 0.0, 0.9771, 0.0, 0.9771, 0, 1 },    // on the edge of a flattened disk; z = 0 is in front
        { 0.0, 0.99, 1.0, 0.9829, 0, 0 },      // beyond the pole of a flattened disk
        { 0.99, 0.0, 1.0, 0.9829, 1, 0 },      // inside at the equator
    };
    for (const Case& c : cases) {
        SSatellite moon;
        moon.m_x = c.x;
        moon.m_y = c.y;
        moon.m_z = c.z;
        SetSatelliteGeometry(moon, c.flattening);
        EXPECT_EQ(moon.m_inDisk, c.inDisk) << c.x << " " << c.y;
        EXPECT_EQ(moon.m_inFront, c.inFront) << c.z;
        EXPECT_EQ(moon.m_behind, 1 - c.inFront);
        EXPECT_DOUBLE_EQ(moon.m_projectedDistance, std::hypot(c.x, c.y));
        EXPECT_DOUBLE_EQ(moon.m_distance, std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z));
    }
}

TEST(Satellite, SolarSystemIndexNamesMoonsAndShadows)
{
    struct Case {
        int index, planet, moon, set;
    };
    const Case cases[] = {
        { 12, kPlanetMars, 0, 0 },    { 13, kPlanetMars, 1, 0 },    { 14, kPlanetJupiter, 0, 0 },
        { 17, kPlanetJupiter, 3, 0 }, { 18, kPlanetSaturn, 0, 0 },  { 25, kPlanetSaturn, 7, 0 },
        { 26, kPlanetUranus, 0, 0 },  { 30, kPlanetUranus, 4, 0 },  { 31, kPlanetNeptune, 0, 0 },
        { 32, kPlanetJupiter, 0, 1 }, { 35, kPlanetJupiter, 3, 1 },
    };
    for (const Case& c : cases) {
        SSatelliteRef ref;
        ASSERT_TRUE(SatelliteFromSolarSystemIndex(c.index, ref)) << c.index;
        EXPECT_EQ(ref.m_planet, c.planet) << c.index;
        EXPECT_EQ(ref.m_index, c.moon) << c.index;
        EXPECT_EQ(ref.m_set, c.set) << c.index;
    }
    for (int index : { -1, 0, 9, 11, 36, 1000 }) {
        SSatelliteRef ref;
        EXPECT_FALSE(SatelliteFromSolarSystemIndex(index, ref)) << index;
        EXPECT_EQ(ref.m_planet, 0);
    }
}

TEST(Satellite, LightTimeShiftStaysFiniteOnTheEastWestLine)
{
    const double r = 8.7;
    const double past = r * (1.0 + 4.0 * std::numeric_limits<double>::epsilon());
    EXPECT_EQ(SatelliteLightTimeShift(past, r, 3.0, 35313.0), 0.0);
    EXPECT_EQ(SatelliteLightTimeShift(-past, r, -3.0, 35313.0), 0.0);
    // On the line of sight the whole depth counts, whichever side it is on.
    EXPECT_DOUBLE_EQ(SatelliteLightTimeShift(0.0, r, -r, 35313.0), r / 35313.0);
}

// Offsets of each moon from its planet, arcseconds east (the difference of
// right ascension times cos dec) and north, from the Swiss Ephemeris moon
// files (swetest 2.10, JPL satellite ephemerides), geocentric apparent places
// at 2000 January 1.5 and 2023 February 25.75 UT.
struct SReference {
    int planet;
    double jd;
    int index;
    double east, north;
};
constexpr SReference kReferences[] = {
    { 4, 2451545.0, 0, -6.840, -1.443 },     { 4, 2451545.0, 1, -7.209, -7.222 },
    { 4, 2460000.25, 0, 2.945, 3.165 },      { 4, 2460000.25, 1, 21.453, 11.229 },
    { 5, 2451545.0, 0, -27.586, -4.848 },    { 5, 2451545.0, 1, -10.876, -14.522 },
    { 5, 2451545.0, 2, -62.220, -42.578 },   { 5, 2451545.0, 3, 413.774, 190.023 },
    { 5, 2460000.25, 0, 87.041, 38.695 },    { 5, 2460000.25, 1, -18.835, -17.212 },
    { 5, 2460000.25, 2, 166.551, 69.561 },   { 5, 2460000.25, 3, -371.614, -162.302 },
    { 6, 2451545.0, 0, -28.769, 1.342 },     { 6, 2451545.0, 1, -37.312, 2.004 },
    { 6, 2451545.0, 2, -46.957, -0.535 },    { 6, 2451545.0, 3, -59.464, 2.885 },
    { 6, 2451545.0, 4, 54.037, 21.270 },     { 6, 2451545.0, 5, 197.497, 10.750 },
    { 6, 2451545.0, 6, 157.835, -51.789 },   { 6, 2451545.0, 7, 4.660, 152.876 },
    { 6, 2460000.25, 0, -6.196, -3.311 },    { 6, 2460000.25, 1, -22.777, -1.437 },
    { 6, 2460000.25, 2, -33.355, 7.303 },    { 6, 2460000.25, 3, 47.889, -4.812 },
    { 6, 2460000.25, 4, 66.740, -5.905 },    { 6, 2460000.25, 5, -152.995, 8.403 },
    { 6, 2460000.25, 6, -120.138, -17.626 }, { 6, 2460000.25, 7, 438.474, 30.052 },
    { 7, 2451545.0, 0, 6.598, 1.864 },       { 7, 2451545.0, 1, 7.850, -12.581 },
    { 7, 2451545.0, 2, 4.745, -28.558 },     { 7, 2451545.0, 3, -17.453, -16.540 },
    { 7, 2451545.0, 4, -0.387, -8.392 },     { 7, 2460000.25, 0, -3.414, 12.601 },
    { 7, 2460000.25, 1, 15.045, -3.860 },    { 7, 2460000.25, 2, 25.126, 1.337 },
    { 7, 2460000.25, 3, 33.339, 5.278 },     { 7, 2460000.25, 4, -1.507, -8.821 },
    { 8, 2451545.0, 0, -9.695, 8.823 },      { 8, 2460000.25, 0, -10.221, -10.403 },
};

// The largest difference allowed, arcseconds: each theory's accuracy, with
// Saturn's two outer mean-element theories apart.
double Tolerance(int planet, int index)
{
    switch (planet) {
    case kPlanetMars: return 0.3;
    case kPlanetJupiter: return 0.5;
    case kPlanetSaturn: return index == 6 ? 4.0 : index == 7 ? 0.5 : 0.3;
    default: return 0.1;
    }
}

TEST(Satellite, OffsetsAgreeWithAnIndependentEphemeris)
{
    const CLocation place = Geocentre();
    for (const SReference& ref : kReferences) {
        const std::vector<SSatellite> moons = ComputeMoons(ref.planet, ref.jd, Tt(ref.jd), place);
        SSatelliteParent parent;
        ComputeSatelliteParent(parent, ref.planet, ref.jd, Tt(ref.jd), place);
        const SSatellite& moon = moons[ref.index];
        const double east = std::remainder(moon.m_ra - parent.m_ra, kTwoPi) * std::cos(parent.m_dec) * kRadToArcsec;
        const double north = (moon.m_dec - parent.m_dec) * kRadToArcsec;
        EXPECT_NEAR(east, ref.east, Tolerance(ref.planet, ref.index)) << moon.m_name << " " << ref.jd;
        EXPECT_NEAR(north, ref.north, Tolerance(ref.planet, ref.index)) << moon.m_name << " " << ref.jd;
    }
}

TEST(Satellite, EveryTheoryFillsWholeRecordsInItsFixedOrder)
{
    struct Case {
        int planet;
        std::vector<const char*> names;
        std::vector<const char*> numerals;
        double radiusKm;
    };
    const Case cases[] = {
        { kPlanetMars, { "Phobos", "Deimos" }, { "I", "II" }, 3396.2 },
        { kPlanetJupiter, { "Io", "Europa", "Ganymede", "Callisto" }, { "I", "II", "III", "IV" }, 71492.0 },
        { kPlanetSaturn, { "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus" },
          { "I", "II", "III", "IV", "V", "VI", "VII", "VIII" }, 60436.83 },
        { kPlanetUranus, { "Ariel", "Umbriel", "Titania", "Oberon", "Miranda" }, { "I", "II", "III", "IV", "V" },
          25559.0 },
        { kPlanetNeptune, { "Triton" }, { "I" }, 24764.0 },
    };
    CLocation place;
    place.Set("Paris", 2.35 * kDegToRad, 48.85 * kDegToRad, 1.0, 35.0, kElevationMetres);
    for (const Case& c : cases) {
        for (double jd : { 2440000.5, 2460310.5 }) {
            const std::vector<SSatellite> moons = ComputeMoons(c.planet, jd, Tt(jd), place);
            SSatelliteParent parent;
            ComputeSatelliteParent(parent, c.planet, jd, Tt(jd), place);
            const double delta = parent.m_retarded.m_distance;
            ASSERT_EQ(moons.size(), c.names.size());
            for (size_t i = 0; i < moons.size(); ++i) {
                const SSatellite& moon = moons[i];
                EXPECT_EQ(moon.m_planet, c.planet);
                EXPECT_EQ(moon.m_index, static_cast<int>(i));
                EXPECT_EQ(moon.m_name, c.names[i]);
                EXPECT_EQ(moon.m_numeral, c.numerals[i]);
                EXPECT_EQ(moon.m_behind, 1 - moon.m_inFront);
                EXPECT_EQ(moon.m_inFront, moon.m_z <= 0.0 ? 1 : 0);
                EXPECT_DOUBLE_EQ(moon.m_distance, std::sqrt(moon.m_x * moon.m_x + moon.m_y * moon.m_y
                                                            + moon.m_z * moon.m_z));
                // The sky offset in radians is the offset in the theory's radius
                // unit seen at the planet's distance.
                const double offset = std::hypot(std::remainder(moon.m_ra - parent.m_ra, kTwoPi) * std::cos(parent.m_dec),
                                 moon.m_dec - parent.m_dec);
                EXPECT_NEAR(offset, moon.m_projectedDistance * c.radiusKm / (delta * kKilometresPerAu),
                            0.01 * offset + 2e-8) << moon.m_name;
                EXPECT_GT(moon.m_angularRadius, 0.0);
            }
        }
    }
}

// The unit of each theory's offsets in planet radii, km.
double TheoryRadiusKm(int planet)
{
    switch (planet) {
    case kPlanetMars: return 3396.2;
    case kPlanetJupiter: return 71492.0;
    case kPlanetSaturn: return 60436.83;
    case kPlanetUranus: return 25559.0;
    default: return 24764.0;
    }
}

// Denver, 39 44' N 104 59' W, 1609 m, seven hours west of Greenwich.
CLocation Denver()
{
    CLocation place;
    place.Set("Denver", -(104.0 + 59.0 / 60.0) * kDegToRad, (39.0 + 44.0 / 60.0) * kDegToRad, -7.0, 1609.0,
              kElevationMetres);
    return place;
}

// One line of planet_moons.txt: where PyEphem puts a moon relative to its planet.
struct SPyEphemMoon {
    double jd = 0.0;
    std::string planet;
    std::string moon;
    double east = 0.0;      // arcseconds
    double north = 0.0;     // arcseconds
    double distance = 0.0;  // km from the planet's centre
    double depth = 0.0;     // km along the line of sight, beyond the planet positive
    double earth = 0.0;     // AU from the observer along the line of sight
};

std::vector<SPyEphemMoon> ReadPyEphemMoons()
{
    std::vector<SPyEphemMoon> rows;
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/planet_moons.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        SPyEphemMoon row;
        if (fields >> row.jd >> row.planet >> row.moon >> row.east >> row.north >> row.distance >> row.depth >> row.earth)
            rows.push_back(row);
    }
    return rows;
}

int PlanetNumberOf(const std::string& name)
{
    const std::map<std::string, int> numbers = {
        { "Mars", kPlanetMars }, { "Jupiter", kPlanetJupiter }, { "Saturn", kPlanetSaturn }, { "Uranus", kPlanetUranus } };
    return numbers.at(name);
}

// Every moon of Mars, Jupiter, Saturn and Uranus at ten instants from 2001 to
// 2039 seen from Denver, against PyEphem (the Bureau des Longitudes
// ephemerides; tests/fixtures/ephemeris/README.md): the distance from the
// planet's centre in km, the depth along the line of sight, which side of the
// planet the moon is on, and the offsets on the sky. Distance and depth test
// the whole turn of each offset onto the line of sight: a turn that is not a
// rotation stretches or shrinks them, by up to a third of the orbit when the
// planet stands far from the equator, while the offsets on the sky may still
// be right. The tolerances are each theory's own differences from PyEphem
// with some room: the mean-element theories of Mars's moons and of Saturn's
// outer moons are simpler than the ephemerides PyEphem carries, and a moon's
// depth follows its place along the orbit, which the theories know less well
// than its distance.
TEST(Satellite, DistancesFromThePlanetAgreeWithPyEphem)
{
    struct STolerance {
        double km;      // distance and depth
        double arcsec;  // east and north
    };
    const std::map<std::string, STolerance> tolerances = {
        { "Phobos", { 200.0, 0.35 } },    { "Deimos", { 250.0, 0.35 } },
        { "Io", { 2000.0, 0.5 } },        { "Europa", { 2000.0, 0.5 } },      { "Ganymede", { 3000.0, 0.8 } },
        { "Callisto", { 4000.0, 1.2 } },
        { "Mimas", { 2000.0, 0.3 } },     { "Enceladus", { 2000.0, 0.35 } },  { "Tethys", { 1500.0, 0.2 } },
        { "Dione", { 2000.0, 0.3 } },     { "Rhea", { 2000.0, 0.3 } },        { "Titan", { 3000.0, 0.6 } },
        { "Hyperion", { 22000.0, 4.5 } }, { "Iapetus", { 10000.0, 1.8 } },
        { "Ariel", { 2000.0, 0.3 } },     { "Umbriel", { 4500.0, 0.25 } },    { "Titania", { 2500.0, 0.35 } },
        { "Oberon", { 4500.0, 0.5 } },    { "Miranda", { 3500.0, 0.35 } },
    };
    const std::vector<SPyEphemMoon> rows = ReadPyEphemMoons();
    ASSERT_EQ(rows.size(), 190u);
    const CLocation place = Denver();
    for (const SPyEphemMoon& row : rows) {
        const int planet = PlanetNumberOf(row.planet);
        const double jde = row.jd + DeltaT(row.jd);
        const std::vector<SSatellite> moons = ComputeMoons(planet, row.jd, jde, place);
        const auto it = std::find_if(moons.begin(), moons.end(), [&](const SSatellite& m) { return m.m_name == row.moon; });
        ASSERT_NE(it, moons.end()) << row.moon;
        SSatelliteParent parent;
        ComputeSatelliteParent(parent, planet, row.jd, jde, place);
        const SSatellite& moon = *it;
        const double radius = TheoryRadiusKm(planet);
        const double distance = moon.m_distance * radius;
        const double depth = moon.m_z * radius;
        const double east = std::remainder(moon.m_ra - parent.m_ra, kTwoPi) * std::cos(parent.m_dec) * kRadToArcsec;
        const double north = (moon.m_dec - parent.m_dec) * kRadToArcsec;
        const STolerance& tolerance = tolerances.at(row.moon);
        EXPECT_NEAR(distance, row.distance, tolerance.km) << row.moon << " " << row.jd;
        EXPECT_NEAR(depth, row.depth, tolerance.km) << row.moon << " " << row.jd;
        EXPECT_NEAR(east, row.east, tolerance.arcsec) << row.moon << " " << row.jd;
        EXPECT_NEAR(north, row.north, tolerance.arcsec) << row.moon << " " << row.jd;
        // Nearer than the planet exactly when PyEphem has it nearer.
        if (std::fabs(row.depth) > tolerance.km) {
            EXPECT_EQ(moon.m_inFront, row.depth < 0.0 ? 1 : 0) << row.moon << " " << row.jd;
        }
    }
}

// Triton against its published orbit: JPL's mean orbital elements of the
// planetary satellites give a = 354,759 km and an eccentricity below 0.0001,
// so its distance from Neptune's centre hardly changes. At ten instants from
// 1985 to 2039, with Neptune between declinations -22 and +11 degrees, the
// distance must stay within 0.1% of a.
TEST(Satellite, TritonKeepsItsPublishedDistanceFromNeptune)
{
    constexpr double kSemiMajorAxisKm = 354759.0;
    const CLocation place = Denver();
    for (int k = 0; k < 10; ++k) {
        const double jd = 2446066.5 + k * 2222.7;
        const std::vector<SSatellite> moons = ComputeMoons(kPlanetNeptune, jd, jd + DeltaT(jd), place);
        const double distance = moons[0].m_distance * TheoryRadiusKm(kPlanetNeptune);
        EXPECT_NEAR(distance, kSemiMajorAxisKm, 0.001 * kSemiMajorAxisKm) << jd;
    }
}

// The theories build their own Sun and planet at the instant and at the
// instant less the light time; neither the planet routine's cache nor the
// caller's records may be changed by them, and the same inputs give
// bit-identical records.
TEST(Satellite, TheoriesLeaveThePlanetRecordsAloneAndRepeatExactly)
{
    const CLocation place = Geocentre();
    const double jd = 2459000.5;
    for (int planet : { kPlanetMars, kPlanetJupiter, kPlanetSaturn, kPlanetUranus, kPlanetNeptune }) {
        SSatelliteParent before;
        ComputeSatelliteParent(before, planet, jd, Tt(jd), place);
        const std::vector<SSatellite> first = ComputeMoons(planet, jd, Tt(jd), place);
        ComputeMoons(planet, jd + 3.7, Tt(jd + 3.7), place);
        const std::vector<SSatellite> again = ComputeMoons(planet, jd, Tt(jd), place);
        SSatelliteParent after;
        ComputeSatelliteParent(after, planet, jd, Tt(jd), place);
        EXPECT_EQ(before.m_retarded.m_ra, after.m_retarded.m_ra);
        EXPECT_EQ(before.m_retarded.m_longitude, after.m_retarded.m_longitude);
        EXPECT_EQ(before.m_ra, after.m_ra);
        EXPECT_EQ(before.m_lightTime, after.m_lightTime);
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].m_ra, again[i].m_ra) << first[i].m_name;
            EXPECT_EQ(first[i].m_dec, again[i].m_dec) << first[i].m_name;
            EXPECT_EQ(first[i].m_x, again[i].m_x) << first[i].m_name;
            EXPECT_EQ(first[i].m_magnitude, again[i].m_magnitude) << first[i].m_name;
        }
    }
}

} // namespace
