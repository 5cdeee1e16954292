// ephem: the engine's places of the Sun, the Moon and the planets, for the
// accuracy checks and benchmarks.
//
// Reads lines "JD_UT longitude_deg latitude_deg elevation_m" on standard input
// (longitude east positive, geodetic latitude, elevation above sea level) and
// prints, for each line and body (Sun, Moon, Mercury ... Pluto), one line
//   JD body ra_deg dec_deg dist_au az_deg alt_deg
// with the apparent geocentric right ascension and declination of date, the
// geometric distance from the Earth's centre, and the topocentric azimuth
// (from the north through the east) and altitude, without refraction. The
// dynamical time is JD_UT + Delta T. Blank lines and lines starting with '#'
// are skipped; a line that does not parse is reported on standard error and
// skipped, and the exit status is then 1.

#include "Constants.h"
#include "DeltaT.h"
#include "Location.h"
#include "Moon.h"
#include "Planet.h"
#include "Rotation.h"
#include "Sun.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Planets in output order, by PlanetNumber.
constexpr int kPlanetsInOrder[] = { kPlanetMercury, kPlanetVenus, kPlanetMars, kPlanetJupiter,
                                    kPlanetSaturn, kPlanetUranus, kPlanetNeptune, kPlanetPluto };

void PrintBody(double jd, const char* name, double ra, double dec, double distance, double topoRa,
               double topoDec, double latitude, double siderealTime)
{
    SRotation horizon;
    EquToHorMatrix(horizon, latitude, siderealTime);
    double azimuth = 0.0;
    double altitude = 0.0;
    RotateDirection(horizon, azimuth, altitude, topoRa, topoDec);
    std::printf("%.6f %s %.7f %.7f %.9f %.7f %.7f\n", jd, name, ra * kRadToDeg, dec * kRadToDeg, distance,
                azimuth * kRadToDeg, altitude * kRadToDeg);
}

// Parses one input line; false when it is not four finite numbers.
bool ParseLine(const std::string& line, double& jd, double& longitude, double& latitude, double& elevation)
{
    std::istringstream in(line);
    std::string rest;
    if (!(in >> jd >> longitude >> latitude >> elevation) || (in >> rest))
        return false;
    return std::isfinite(jd) && std::isfinite(longitude) && std::isfinite(latitude)
        && std::isfinite(elevation) && std::fabs(latitude) <= 90.0;
}

} // namespace

int main()
{
    int status = 0;
    std::string line;
    int lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        double jd = 0.0;
        double longitude = 0.0;
        double latitude = 0.0;
        double elevation = 0.0;
        if (!ParseLine(line, jd, longitude, latitude, elevation)) {
            std::fprintf(stderr, "ephem: line %d: expected \"JD_UT longitude_deg latitude_deg elevation_m\"\n",
                         lineNumber);
            status = 1;
            continue;
        }
        CLocation place;
        place.Set("ephem", longitude * kDegToRad, latitude * kDegToRad, 0.0, elevation, kElevationMetres);
        const double jde = jd + DeltaT(jd);
        const double lat = place.m_latitude;

        SSun sun;
        SunApparentPosition(sun, jd, jde, place);
        PrintBody(jd, "Sun", sun.m_ra, sun.m_dec, sun.m_geometricDistance, sun.m_topocentricRa,
                  sun.m_topocentricDec, lat, sun.m_siderealTime);

        SMoon moon;
        ComputeMoon(moon, jd, jde, place, sun.m_ra, sun.m_dec, sun.m_distance, sun.m_longitude);
        PrintBody(jd, "Moon", moon.m_ra, moon.m_dec, moon.m_geometricDistance, moon.m_topocentricRa,
                  moon.m_topocentricDec, lat, moon.m_siderealTime);

        for (int number : kPlanetsInOrder) {
            SPlanet planet;
            planet.m_number = number;
            ComputePlanet(planet, jd, jde, place, sun.m_ra, sun.m_dec, sun.m_distance);
            PrintBody(jd, planet.m_name.c_str(), planet.m_ra, planet.m_dec, planet.m_geometricDistance,
                      planet.m_topocentricRa, planet.m_topocentricDec, lat, planet.m_siderealTime);
        }
    }
    return status;
}
