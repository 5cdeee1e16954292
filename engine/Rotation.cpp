#include "Rotation.h"

#include "Angles.h"
#include "Constants.h"

#include <cmath>

void DirectionToVector(double lon, double lat, double v[3])
{
    const double cosLat = std::cos(lat);
    v[0] = cosLat * std::cos(lon);
    v[1] = cosLat * std::sin(lon);
    v[2] = std::sin(lat);
}

double VectorLength(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void VectorToRaDec(const double v[3], double& ra, double& dec)
{
    ra = NormalizeAngle(std::atan2(v[1], v[0]));
    dec = std::atan2(v[2], std::sqrt(v[0] * v[0] + v[1] * v[1]));
}

void RotateAboutX(double v[3], double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double y = v[1] * c + v[2] * s;
    v[2] = v[2] * c - v[1] * s;
    v[1] = y;
}

void RotateAboutZ(double v[3], double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double x = v[0] * c + v[1] * s;
    v[1] = v[1] * c - v[0] * s;
    v[0] = x;
}

void ProjectOntoSkyPlane(const double position[3], double offset[3], double& east, double& north)
{
    const double r = VectorLength(position);
    const double alpha = std::atan2(position[1], position[0]);
    const double delta = std::asin(position[2] / r);
    // A turn about the pole by the right ascension, then about the east axis
    // by the declination, which brings the first axis onto the line of sight.
    const double x = std::cos(alpha) * offset[0] + std::sin(alpha) * offset[1];
    const double y = std::cos(alpha) * offset[1] - std::sin(alpha) * offset[0];
    const double depth = std::cos(delta) * x + std::sin(delta) * offset[2];
    const double z = std::cos(delta) * offset[2] - std::sin(delta) * x;
    offset[0] = depth;
    offset[1] = y;
    offset[2] = z;
    east = std::atan(y / r);
    north = std::atan(z / r);
}

void EquToHorMatrix(SRotation& rotation, double latitude, double siderealTime)
{
    const double sinPhi = std::sin(latitude);
    const double cosPhi = std::cos(latitude);
    const double sinTheta = std::sin(siderealTime);
    const double cosTheta = std::cos(siderealTime);
    double* m = rotation.m_matrix;
    m[0] = sinPhi * cosTheta;  m[1] = sinPhi * sinTheta;  m[2] = -cosPhi;
    m[3] = -sinTheta;          m[4] = cosTheta;           m[5] = 0.0;
    m[6] = cosPhi * cosTheta;  m[7] = cosPhi * sinTheta;  m[8] = sinPhi;
}

void HorToEquMatrix(SRotation& rotation, double latitude, double siderealTime)
{
    SRotation forward;
    EquToHorMatrix(forward, latitude, siderealTime);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            rotation.m_matrix[3 * row + column] = forward.m_matrix[3 * column + row];
}

void RotateMatrixY(SRotation& rotation, double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    double* m = rotation.m_matrix;
    for (int column = 0; column < 3; ++column) {
        const double top = m[column];
        const double bottom = m[6 + column];
        m[column] = c * top + s * bottom;
        m[6 + column] = -s * top + c * bottom;
    }
}

namespace {

// Turns the unit vector of (lon, lat), keeps it as the record's last vector and
// returns the latitude and atan2(y', x') of the result.
void TurnDirection(SRotation& rotation, double lon, double lat, double& atanLon, double& latOut)
{
    double v[3];
    DirectionToVector(lon, lat, v);
    double* t = rotation.m_lastVector;
    MultiplyMatrixVector(rotation.m_matrix, v, t);
    latOut = std::atan2(t[2], std::sqrt(t[0] * t[0] + t[1] * t[1]));
    atanLon = std::atan2(t[1], t[0]);
}

}  // namespace

void RotateDirection(SRotation& rotation, double& lonOut, double& latOut, double lon, double lat)
{
    double atanLon = 0.0;
    TurnDirection(rotation, lon, lat, atanLon, latOut);
    lonOut = NormalizeAngle(kPi - atanLon);
}

void RotateHorizontalDirection(SRotation& rotation, double& lonOut, double& latOut,
                               double azimuth, double altitude)
{
    double atanLon = 0.0;
    TurnDirection(rotation, kPi - azimuth, altitude, atanLon, latOut);
    lonOut = NormalizeAngle(atanLon);
}

void ApplyMatrixToRaDec(SRotation& rotation, double& lonOut, double& latOut, double lon, double lat)
{
    double atanLon = 0.0;
    TurnDirection(rotation, lon, lat, atanLon, latOut);
    lonOut = NormalizeAngle(atanLon);
}

void BuildEquatorialChartMatrix(SProjection& projection, double scale, double ra0, double dec0)
{
    const double sinA = std::sin(ra0);
    const double cosA = std::cos(ra0);
    const double sinD = std::sin(dec0);
    const double cosD = std::cos(dec0);
    projection.m_scale = scale;
    double* m = projection.m_rotation.m_matrix;
    m[0] = sinA;         m[1] = -cosA;        m[2] = 0.0;
    m[3] = sinD * cosA;  m[4] = sinD * sinA;  m[5] = -cosD;
    m[6] = cosD * cosA;  m[7] = cosD * sinA;  m[8] = sinD;
}

void BuildHorizontalChartMatrix(SProjection& projection, double scale, double az0, double alt0)
{
    const double sinA = std::sin(az0);
    const double cosA = std::cos(az0);
    const double sinH = std::sin(alt0);
    const double cosH = std::cos(alt0);
    projection.m_scale = scale;
    double* m = projection.m_rotation.m_matrix;
    m[0] = sinA;          m[1] = cosA;         m[2] = 0.0;
    m[3] = -sinH * cosA;  m[4] = sinH * sinA;  m[5] = -cosH;
    m[6] = -cosH * cosA;  m[7] = cosH * sinA;  m[8] = sinH;
}

void RotateChartMatrixZ(SProjection& projection, double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    double* m = projection.m_rotation.m_matrix;
    for (int column = 0; column < 3; ++column) {
        const double top = m[column];
        const double middle = m[3 + column];
        m[column] = c * top + s * middle;
        m[3 + column] = -s * top + c * middle;
    }
}

void LonLatDifference(const double a[3], const double b[3], double& dLon, double& dLat)
{
    // Below this length a vector has no usable direction for the first-order formulas.
    constexpr double kShortest = 1e-7;
    // The largest squared change, relative to the squared lengths, for which the
    // first-order formulas hold to a small fraction of an arcsecond.
    constexpr double kSmallChange = 5e-7;
    // The longitude change reported for a start direction at a pole, where
    // longitude has no meaning.
    constexpr double kUndefinedLongitudeChange = 1e38;

    const double ra = VectorLength(a);
    const double rb = VectorLength(b);
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (ra >= kShortest && rb >= kShortest && d2 / (ra * ra + rb * rb) <= kSmallChange) {
        // Written over ax^2 + ay^2 rather than divided through by ax, so that a
        // direction at right ascension 6h or 18h (x exactly 0) gets its value too.
        const double equatorial2 = a[0] * a[0] + a[1] * a[1];
        if (equatorial2 == 0.0)
            dLon = kUndefinedLongitudeChange;
        else
            dLon = (a[0] * d[1] - a[1] * d[0]) / equatorial2;
        const double sinLatA = a[2] / ra;
        dLat = (b[2] / rb - sinLatA) / std::sqrt(1.0 - sinLatA * sinLatA);
        return;
    }
    dLon = NormalizeAngle(std::atan2(b[1], b[0])) - NormalizeAngle(std::atan2(a[1], a[0]));
    while (dLon > kPi)
        dLon -= kTwoPi;
    while (dLon < -kPi)
        dLon += kTwoPi;
    dLat = ClampedAsin(b[2] / rb) - ClampedAsin(a[2] / ra);
}
