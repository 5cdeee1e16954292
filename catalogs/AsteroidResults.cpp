#include "AsteroidResults.h"

#include "Angles.h"
#include "Constants.h"
#include "Corrections.h"
#include "Location.h"
#include "Nutation.h"
#include "Obliquity.h"
#include "CoordinateConversions.h"
#include "Rotation.h"
#include "Orbit.h"
#include "Precession.h"
#include "Sun.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Member = std::vector<double> SAsteroidResults::*;

constexpr std::array<Member, SAsteroidResults::kArrayCount> kArrays = {
    &SAsteroidResults::m_raRate,            &SAsteroidResults::m_decRate,
    &SAsteroidResults::m_raLightTime,       &SAsteroidResults::m_decLightTime,
    &SAsteroidResults::m_raJ2000,           &SAsteroidResults::m_decJ2000,
    &SAsteroidResults::m_raB1950,           &SAsteroidResults::m_decB1950,
    &SAsteroidResults::m_raAberration,      &SAsteroidResults::m_decAberration,
    &SAsteroidResults::m_raNutation,        &SAsteroidResults::m_decNutation,
    &SAsteroidResults::m_raDeflection,      &SAsteroidResults::m_decDeflection,
    &SAsteroidResults::m_raApparent,        &SAsteroidResults::m_decApparent,
    &SAsteroidResults::m_raDiurnal,         &SAsteroidResults::m_decDiurnal,
    &SAsteroidResults::m_raParallax,        &SAsteroidResults::m_decParallax,
    &SAsteroidResults::m_raTopocentric,     &SAsteroidResults::m_decTopocentric,
    &SAsteroidResults::m_helioLongitude,    &SAsteroidResults::m_helioLatitude,
    &SAsteroidResults::m_radiusVector,
    &SAsteroidResults::m_nutationLongitude, &SAsteroidResults::m_nutationObliquity,
    &SAsteroidResults::m_eclipticLongitude, &SAsteroidResults::m_eclipticLatitude,
    &SAsteroidResults::m_distance,
    &SAsteroidResults::m_lightTime,
    &SAsteroidResults::m_geometricDistance,
    &SAsteroidResults::m_magnitude,
    &SAsteroidResults::m_angularDiameter,
    &SAsteroidResults::m_elongation,
    &SAsteroidResults::m_phaseAngle,
    &SAsteroidResults::m_illuminated,
    &SAsteroidResults::m_brightLimb,
};

// 2 G M / c^2 of the Sun in AU: the scale of the gravitational light deflection.
constexpr double kSunDeflection = 1.974e-8;

double Length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// A length used as a divisor; a body at the Sun or at the Earth has none.
double SafeLength(const double v[3])
{
    return std::max(Length(v), kNearZero);
}

} // namespace

double ComputeMinorBody(SAsteroidResults& results, std::size_t i, SOrbit& orbit,
                        const SMinorBodyInstant& instant)
{
    const double jde = instant.m_jde;
    const double* earth = instant.m_earth;

    double body[3];
    double polar[3];
    OrbitPosition(orbit, body, jde, polar);
    double heliocentric[3];
    EquatorialToEclipticVector(body, heliocentric, 1, jde);
    results.m_helioLongitude[i] = heliocentric[0];
    results.m_helioLatitude[i] = heliocentric[1];
    results.m_radiusVector[i] = heliocentric[2];
    const double geometric[3] = { body[0] - earth[0], body[1] - earth[1], body[2] - earth[2] };
    results.m_geometricDistance[i] = Length(geometric);

    const HeliocentricPosition bodyAt = [&orbit](double t, double position[3]) {
        double unused[3];
        OrbitPosition(orbit, position, t, unused);
    };
    CorrectLightTime(bodyAt, EarthPosition, earth, body, results.m_lightTime[i],
                     results.m_raLightTime[i], results.m_decLightTime[i], results.m_raRate[i],
                     results.m_decRate[i], jde);

    const double toBody[3] = { body[0] - earth[0], body[1] - earth[1], body[2] - earth[2] };
    const double distance = SafeLength(toBody);
    const double bodyLength = SafeLength(body);
    const double earthLength = SafeLength(earth);
    double p[3];
    double q[3];
    double e[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = toBody[k] / distance;
        q[k] = body[k] / bodyLength;
        e[k] = earth[k] / earthLength;
    }
    const double pq = Dot(p, q);
    const double qe = Dot(q, e);
    const double ep = Dot(e, p);

    VectorToRaDec(p, results.m_raJ2000[i], results.m_decJ2000[i]);
    double old[3] = { p[0], p[1], p[2] };
    PrecessVector(old, kToDate, kJdB1950);
    VectorToRaDec(old, results.m_raB1950[i], results.m_decB1950[i]);

    // Deflection of the light by the Sun's gravity; it vanishes as the body
    // passes straight behind the Sun, where 1 + q.e does too.
    const double deflection = kSunDeflection / (earthLength * GuardNearZero(1.0 + qe));
    double apparent[3];
    for (int k = 0; k < 3; ++k)
        apparent[k] = p[k] + deflection * (pq * e[k] - ep * q[k]);
    LonLatDifference(p, apparent, results.m_raDeflection[i], results.m_decDeflection[i]);

    ApplyAberration(EarthPosition, earth, apparent, results.m_raAberration[i],
                    results.m_decAberration[i], jde);
    PrecessVector(apparent, kToDate, jde);
    ApplyNutation(apparent, results.m_nutationLongitude[i], results.m_nutationObliquity[i],
                  results.m_raNutation[i], results.m_decNutation[i], jde);
    VectorToRaDec(apparent, results.m_raApparent[i], results.m_decApparent[i]);

    // The apparent vector lies on the true equator, so it reaches the ecliptic
    // through the true obliquity.
    const double eps = MeanObliquity(jde) + results.m_nutationObliquity[i];
    results.m_eclipticLongitude[i] = NormalizeAngle(
        std::atan2(apparent[1] * std::cos(eps) + apparent[2] * std::sin(eps), apparent[0]));
    results.m_eclipticLatitude[i] =
        ClampedAsin((apparent[2] * std::cos(eps) - apparent[1] * std::sin(eps)) / SafeLength(apparent));
    results.m_distance[i] = distance;

    const CLocation& place = *instant.m_place;
    const STopocentricPlace topo = TopocentricCorrection(
        place.m_longitude, place.m_geocentricLatitude, place.m_geocentricRadius,
        results.m_raApparent[i], results.m_decApparent[i], distance, instant.m_jd, jde);
    results.m_raDiurnal[i] = topo.m_dRaDiurnal;
    results.m_decDiurnal[i] = topo.m_dDecDiurnal;
    results.m_raParallax[i] = topo.m_dRaParallaxSeconds;
    results.m_decParallax[i] = topo.m_dDecParallaxArcsec;
    results.m_raTopocentric[i] = topo.m_ra;
    results.m_decTopocentric[i] = topo.m_dec;

    results.m_elongation[i] = ClampedAcos(-ep);
    const double r = std::max(results.m_radiusVector[i], kNearZero);
    const double sun = instant.m_sunDistance;
    results.m_phaseAngle[i] = ClampedAcos((r * r + distance * distance - sun * sun) / (2.0 * r * distance));
    results.m_illuminated[i] = 50.0 * std::cos(results.m_phaseAngle[i]) + 50.0;
    results.m_angularDiameter[i] = 0.0;
    results.m_brightLimb[i] =
        BrightLimbAngle(instant.m_sunRa, instant.m_sunDec, results.m_raApparent[i], results.m_decApparent[i]);
    return topo.m_siderealTime;
}

void SAsteroidResults::Resize(int count)
{
    for (const Member array : kArrays) {
        std::vector<double>& values = this->*array;
        if (count > 0) {
            values.assign(static_cast<std::size_t>(count), 0.0);
        } else {
            values.clear();
            values.shrink_to_fit();
        }
    }
}

std::vector<double>& SAsteroidResults::Array(int index)
{
    return this->*kArrays.at(static_cast<std::size_t>(index));
}
