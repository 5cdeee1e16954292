#pragma once

#include <string>

// The unit of a place's elevation: feet; every other value means metres.
inline constexpr int kElevationFeet = 1;
inline constexpr int kElevationMetres = 0;

// An observing place: where on the Earth the sky is seen from, its time zone
// and its height. Every position, rise and set and every conversion between
// local and universal time is made for one of these.
//
// The geocentric latitude and radius are what the topocentric corrections
// need; they are derived once, by Set or SetFromDms, and copied with the rest
// of the place (a plain copy takes all eight members and recomputes nothing).
class CLocation {
public:
    // Stores the place and derives the geocentric latitude and radius.
    //   longitude  radians, east positive
    //   latitude   geodetic, radians, north positive
    //   timeZone   hours east of Greenwich (GMT -05:00 is -5.0)
    //   elevation  above sea level, in `elevationUnit`; kept as given
    void Set(std::string name, double longitude, double latitude, double timeZone,
             double elevation, int elevationUnit);

    // The same with the angles in whole degrees, minutes and seconds. Each
    // angle is negative when any one of its three parts is negative, so that
    // 0° -30′ 0″ is half a degree south or west.
    void SetFromDms(std::string name, int longitudeDeg, int longitudeMin, int longitudeSec,
                    int latitudeDeg, int latitudeMin, int latitudeSec, double timeZone,
                    double elevation, int elevationUnit);

    // The elevation in metres, whatever unit it was entered in.
    double ElevationInMetres() const;

    std::string m_name;                // UTF-8
    double m_longitude = 0.0;          // radians, east positive
    double m_latitude = 0.0;           // geodetic, radians, north positive
    double m_geocentricLatitude = 0.0; // radians, derived
    double m_timeZone = 0.0;           // hours east of Greenwich
    double m_elevation = 0.0;          // in m_elevationUnit
    int m_elevationUnit = kElevationMetres;
    double m_geocentricRadius = 0.0;   // in equatorial radii of the Earth, derived

private:
    void DeriveGeocentric();
};
