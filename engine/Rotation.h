#pragma once

// Rectangular vectors and the 3x3 rotation records through which positions are
// turned between the equatorial and horizontal systems, by precession, and onto
// the chart's projection axis. Angles are radians; a direction (lon, lat) is the
// unit vector (cos lat cos lon, cos lat sin lon, sin lat). Azimuths are counted
// from the north through the east.

// A rotation matrix by rows (a vector v turns into M v), followed by the turned
// unit vector of the last direction that RotateDirection,
// RotateHorizontalDirection or ApplyMatrixToRaDec computed with it, so that a
// caller can reuse that vector instead of building it again.
struct SRotation
{
    double m_matrix[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    double m_lastVector[3] = {0.0, 0.0, 0.0};
};

// The chart's rotation record: a scale and a rotation that brings the chart
// centre onto the +z axis. The chart view keeps one for equatorial and one for
// horizontal charts; its matrix part is an SRotation, so every rotation routine
// applies to it.
struct SProjection
{
    double m_scale = 1.0;
    SRotation m_rotation;
};

// The unit vector of a direction.
void DirectionToVector(double lon, double lat, double v[3]);
// |v|.
double VectorLength(const double v[3]);
// a . b.
double Dot(const double a[3], const double b[3]);
// The right ascension in [0, 2 pi) and declination of a vector of any length,
// through atan2 so that a pole or a vector of zero length gives finite values.
void VectorToRaDec(const double v[3], double& ra, double& dec);
// out = M in, M by rows; out may not alias in. Inline: the chart turns every
// drawn point with it.
inline void MultiplyMatrixVector(const double matrix[9], const double in[3], double out[3])
{
    for (int row = 0; row < 3; ++row)
        out[row] = matrix[3 * row] * in[0] + matrix[3 * row + 1] * in[1] + matrix[3 * row + 2] * in[2];
}

// The change of longitude and latitude (radians) from the direction of vector a
// to that of b: first-order formulas for small changes, exact ones otherwise;
// the longitude change lies in [-pi, pi]. Every apparent-place correction
// reports what it changed through it.
void LonLatDifference(const double a[3], const double b[3], double& dLon, double& dLat);

// Frame rotations of a vector in place: about the x axis (y, z) becomes
// (y cos a + z sin a, z cos a - y sin a); about the z axis likewise for (x, y).
void RotateAboutX(double v[3], double a);
void RotateAboutZ(double v[3], double a);

// The offset S of a moon from its planet at P (any common unit, equatorial
// rectangular), seen along the line of sight to the planet: S is overwritten
// with its components along the line of sight (away from the observer),
// towards the east and towards the north. The three axes are orthonormal, so
// |S| is kept. The two angles the offset subtends at the distance |P| are
// returned in radians.
void ProjectOntoSkyPlane(const double position[3], double offset[3], double& east, double& north);

// The turn from the equator of date to the horizon of a place at geographic
// latitude phi whose local sidereal time is theta; used with RotateDirection it
// turns (right ascension, declination) into (azimuth, altitude).
void EquToHorMatrix(SRotation& rotation, double latitude, double siderealTime);
// The inverse turn (the transpose); used with RotateHorizontalDirection it turns
// (azimuth, altitude) back into (right ascension, declination).
void HorToEquMatrix(SRotation& rotation, double latitude, double siderealTime);

// M becomes Y(a) M, with Y(a) the frame rotation about the y axis.
void RotateMatrixY(SRotation& rotation, double a);

// Turns a direction; the longitude out is pi - atan2(y', x') in [0, 2 pi), which
// makes it an azimuth when the record is an EquToHorMatrix. Writes the last vector.
void RotateDirection(SRotation& rotation, double& lonOut, double& latOut, double lon, double lat);
// Turns a horizontal direction given as azimuth and altitude (the vector is built
// from longitude pi - azimuth); the longitude out is atan2(y', x') in [0, 2 pi).
void RotateHorizontalDirection(SRotation& rotation, double& lonOut, double& latOut,
                               double azimuth, double altitude);
// Turns a direction; the longitude out is atan2(y', x') in [0, 2 pi). The
// catalogues apply their precession records with it.
void ApplyMatrixToRaDec(SRotation& rotation, double& lonOut, double& latOut, double lon, double lat);

// Stores the scale and the matrix that brings (ra0, dec0) onto +z; a point north
// of the centre gets a negative y, a point east of it a negative x.
void BuildEquatorialChartMatrix(SProjection& projection, double scale, double ra0, double dec0);
// Stores the scale and the matrix that brings the horizontal direction
// (az0, alt0), taken as longitude pi - az0 and latitude alt0, onto +z.
void BuildHorizontalChartMatrix(SProjection& projection, double scale, double az0, double alt0);
// The matrix becomes Z(a) M (a turn of the chart about its centre); the scale stays.
void RotateChartMatrixZ(SProjection& projection, double a);
