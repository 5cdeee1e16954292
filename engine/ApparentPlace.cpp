#include "ApparentPlace.h"

#include "Angles.h"
#include "Constants.h"
#include "CoordinateConversions.h"
#include "Corrections.h"
#include "Earth.h"
#include "Location.h"
#include "Nutation.h"
#include "Obliquity.h"
#include "Orbit.h"
#include "Precession.h"
#include "Rotation.h"
#include "Sun.h"

#include <algorithm>
#include <cmath>

namespace {

// 2 G M / c^2 of the Sun in AU: the scale of the gravitational light deflection.
constexpr double kSunDeflection = 1.974e-8;

// A length used as a divisor; a body at the Sun or at the Earth has none.
double SafeLength(const double v[3])
{
    return std::max(VectorLength(v), kNearZero);
}

} // namespace

void ComputeApparentPlace(SApparentPlace& body, SOrbit& orbit, const SObservation& seen)
{
    const double jde = seen.m_jde;
    const double* earth = EarthAtDate(jde).m_position;

    double position[3];
    double polar[3];
    OrbitPosition(orbit, position, jde, polar);
    double heliocentric[3];
    EquatorialToEclipticVector(position, heliocentric, 1, jde);
    body.m_heliocentricLongitude = heliocentric[0];
    body.m_heliocentricLatitude = heliocentric[1];
    body.m_radiusVector = heliocentric[2];
    const double geometric[3] = { position[0] - earth[0], position[1] - earth[1], position[2] - earth[2] };
    body.m_geometricDistance = VectorLength(geometric);

    const HeliocentricPosition bodyAt = [&orbit](double t, double at[3]) {
        double unused[3];
        OrbitPosition(orbit, at, t, unused);
    };
    CorrectLightTime(bodyAt, EarthPosition, earth, position, body.m_lightTime, body.m_lightTimeRa,
                     body.m_lightTimeDec, body.m_dailyMotionRa, body.m_dailyMotionDec, jde);

    for (int k = 0; k < 3; ++k)
        body.m_geocentric[k] = position[k] - earth[k];
    const double distance = SafeLength(body.m_geocentric);
    const double bodyLength = SafeLength(position);
    const double earthLength = SafeLength(earth);
    double p[3];
    double q[3];
    double e[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = body.m_geocentric[k] / distance;
        q[k] = position[k] / bodyLength;
        e[k] = earth[k] / earthLength;
    }
    const double pq = Dot(p, q);
    const double qe = Dot(q, e);
    const double ep = Dot(e, p);

    VectorToRaDec(p, body.m_astrometricRa, body.m_astrometricDec);
    double old[3] = { p[0], p[1], p[2] };
    PrecessVector(old, kToDate, kJdB1950);
    VectorToRaDec(old, body.m_astrometricRa1950, body.m_astrometricDec1950);

    // Deflection of the light by the Sun's gravity; it vanishes as the body
    // passes straight behind the Sun, where 1 + q.e does too.
    const double deflection = kSunDeflection / (earthLength * GuardNearZero(1.0 + qe));
    double apparent[3];
    for (int k = 0; k < 3; ++k)
        apparent[k] = p[k] + deflection * (pq * e[k] - ep * q[k]);
    LonLatDifference(p, apparent, body.m_deflectionRa, body.m_deflectionDec);

    ApplyAberration(EarthPosition, earth, apparent, body.m_aberrationRa, body.m_aberrationDec, jde);
    PrecessVector(apparent, kToDate, jde);
    ApplyNutation(apparent, body.m_nutationLongitude, body.m_nutationObliquity, body.m_nutationRa,
                  body.m_nutationDec, jde);
    VectorToRaDec(apparent, body.m_ra, body.m_dec);

    // The apparent vector lies on the true equator, so it reaches the ecliptic
    // through the true obliquity; the mean one would tilt the latitude by up to
    // the nutation in obliquity (9").
    const double eps = MeanObliquity(jde) + body.m_nutationObliquity;
    body.m_longitude = NormalizeAngle(
        std::atan2(apparent[1] * std::cos(eps) + apparent[2] * std::sin(eps), apparent[0]));
    body.m_latitude = ClampedAsin((apparent[2] * std::cos(eps) - apparent[1] * std::sin(eps)) / SafeLength(apparent));
    body.m_distance = distance;

    const CLocation& place = *seen.m_place;
    const STopocentricPlace topo = TopocentricCorrection(place.m_longitude, place.m_geocentricLatitude,
                                                         place.m_geocentricRadius, body.m_ra, body.m_dec,
                                                         distance, seen.m_jd, jde);
    body.m_siderealTime = topo.m_siderealTime;
    body.m_diurnalRa = topo.m_dRaDiurnal;
    body.m_diurnalDec = topo.m_dDecDiurnal;
    body.m_parallaxRa = topo.m_dRaParallaxSeconds;
    body.m_parallaxDec = topo.m_dDecParallaxArcsec;
    body.m_topocentricRa = topo.m_ra;
    body.m_topocentricDec = topo.m_dec;

    body.m_elongation = ClampedAcos(-ep);
    const double r = std::max(body.m_radiusVector, kNearZero);
    const double sun = seen.m_sunDistance;
    body.m_phaseAngle = ClampedAcos((r * r + distance * distance - sun * sun) / (2.0 * r * distance));
    body.m_illumination = 50.0 * std::cos(body.m_phaseAngle) + 50.0;
    body.m_diameter = 2.0 * orbit.semiDiameter * kArcsecToRad / distance;
    body.m_brightLimb = BrightLimbAngle(seen.m_sunRa, seen.m_sunDec, body.m_ra, body.m_dec);
}
