#include "Location.h"

#include "Constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The WGS84 ellipsoid: equatorial radius in metres, and 1 - e² (the squared
// ratio of the polar to the equatorial radius).
constexpr double kEarthEquatorialRadius = 6378137.0;
constexpr double kWgs84OneMinusE2 = 0.993305619974836;

// The international foot.
constexpr double kMetresPerFoot = 0.3048;

// Degrees, minutes and seconds to radians; negative when any part is.
double DmsToRadiansSigned(int degrees, int minutes, int seconds)
{
    const double magnitude =
        std::abs(degrees) + std::abs(minutes) / 60.0 + std::abs(seconds) / 3600.0;
    const bool negative = degrees < 0 || minutes < 0 || seconds < 0;
    return (negative ? -magnitude : magnitude) * kDegToRad;
}

} // namespace

void CLocation::Set(std::string name, double longitude, double latitude, double timeZone,
                    double elevation, int elevationUnit)
{
    m_name = std::move(name);
    m_longitude = longitude;
    m_latitude = latitude;
    m_timeZone = timeZone;
    m_elevation = elevation;
    m_elevationUnit = elevationUnit;
    DeriveGeocentric();
}

void CLocation::SetFromDms(std::string name, int longitudeDeg, int longitudeMin, int longitudeSec,
                           int latitudeDeg, int latitudeMin, int latitudeSec, double timeZone,
                           double elevation, int elevationUnit)
{
    Set(std::move(name), DmsToRadiansSigned(longitudeDeg, longitudeMin, longitudeSec),
        DmsToRadiansSigned(latitudeDeg, latitudeMin, latitudeSec), timeZone, elevation,
        elevationUnit);
}

double CLocation::ElevationInMetres() const
{
    return m_elevationUnit == kElevationFeet ? m_elevation * kMetresPerFoot : m_elevation;
}

// The place's distance from the Earth's centre and the angle of that line with
// the equator, from the geodetic latitude and the height above the ellipsoid.
void CLocation::DeriveGeocentric()
{
    const double h = ElevationInMetres();
    const double cosPhi = std::cos(m_latitude);
    const double sinPhi = std::sin(m_latitude);
    const double c = 1.0 / std::sqrt(cosPhi * cosPhi + kWgs84OneMinusE2 * sinPhi * sinPhi);
    const double p = kEarthEquatorialRadius * c + h;
    const double q = kEarthEquatorialRadius * kWgs84OneMinusE2 * c + h;
    const double rho = std::sqrt(p * p * cosPhi * cosPhi + q * q * sinPhi * sinPhi);
    m_geocentricRadius = rho / kEarthEquatorialRadius;
    // Only an elevation of minus one Earth radius puts the place at the centre,
    // where the direction is undefined; keep the geodetic latitude there.
    if (!(rho > 0.0)) {
        m_geocentricLatitude = m_latitude;
        return;
    }
    const double cosine = std::clamp(p * cosPhi / rho, -1.0, 1.0);
    const double phi = std::acos(cosine);
    m_geocentricLatitude = m_latitude < 0.0 ? -phi : phi;
}
