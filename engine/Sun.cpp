#include "Sun.h"

#include "Angles.h"
#include "Constants.h"
#include "Corrections.h"
#include "Earth.h"
#include "Location.h"
#include "Nutation.h"
#include "Obliquity.h"
#include "CoordinateConversions.h"
#include "Rotation.h"
#include "Orbit.h"
#include "Precession.h"

#include <cmath>

namespace {

constexpr double kMinutesPerDay = 1440.0;

// Metres in a parsec: the Sun's absolute magnitude refers to 10 pc.
constexpr double kMetresPerParsec = 30856777923072524.0;
// Apparent magnitude at 1 AU minus 5 log10 of that distance in parsecs: 5
// less the Sun's absolute magnitude 4.83.
constexpr double kSunMagnitudeOffset = 5.0 - 4.83;
// The Sun's angular diameter at 1 AU, radians (31' 59.3").
constexpr double kSunDiameterAt1Au = 0.009304835152;

} // namespace

double BrightLimbAngle(double sunRa, double sunDec, double ra, double dec)
{
    double y = std::cos(sunDec) * std::sin(sunRa - ra);
    const double x = std::sin(sunDec) * std::cos(dec) - std::cos(sunDec) * std::sin(dec) * std::cos(sunRa - ra);
    if (std::fabs(y) < kNearZero)
        y = std::signbit(y) ? -kNearZero : kNearZero;
    return NormalizeAngle(std::atan2(y, x));
}

void SunApparentPosition(SSun& sun, double jd, double jde, const CLocation& place)
{
    const SEarthAtDate& earthAtDate = EarthAtDate(jde);
    const double* earth = earthAtDate.m_position;

    // The geometric Sun of the instant, on the mean ecliptic of date.
    const double geometric[3] = { -earth[0], -earth[1], -earth[2] };
    double ecliptic[3];
    EquatorialToEclipticVector(geometric, ecliptic, 1, jde);
    sun.m_longitude = ecliptic[0];
    sun.m_latitude = ecliptic[1];
    sun.m_geometricDistance = ecliptic[2];

    // Light time, two passes. The Earth when the light left the Sun, negated,
    // is the Sun's direction with light time and annual aberration together:
    // the Earth moves by v tau meanwhile, which shifts the direction by v / c.
    double retarded[3];
    double tau = earthAtDate.m_polar[2] / kSpeedOfLightAuPerDay;
    EarthPosition(jde - tau, retarded);
    tau = VectorLength(retarded) / kSpeedOfLightAuPerDay;
    EarthPosition(jde - tau, retarded);
    double apparent[3] = { -retarded[0], -retarded[1], -retarded[2] };
    sun.m_lightTime = tau * kMinutesPerDay;

    double dRa = 0.0;
    double dDec = 0.0;
    LonLatDifference(apparent, geometric, dRa, dDec);
    sun.m_aberrationRa = dRa * kRadToTimeSeconds;
    sun.m_aberrationDec = dDec * kRadToArcsec;
    sun.m_dailyMotionRa = dRa / tau;
    sun.m_dailyMotionDec = dDec / tau;

    // Mean equator of date, then the true equator.
    PrecessVector(apparent, kToDate, jde);
    const double mean[3] = { apparent[0], apparent[1], apparent[2] };
    ApplyNutation(apparent, sun.m_nutationLongitude, sun.m_nutationObliquity, sun.m_nutationRa,
                  sun.m_nutationDec, jde);
    const double r = VectorLength(apparent);
    sun.m_distance = r;
    sun.m_ra = NormalizeAngle(std::atan2(apparent[1], apparent[0]));
    sun.m_dec = ClampedAsin(apparent[2] / r);

    const double eps = MeanObliquity(jde);
    sun.m_apparentLongitude =
        NormalizeAngle(std::atan2(mean[1] * std::cos(eps) + mean[2] * std::sin(eps), mean[0]))
        + sun.m_nutationLongitude;

    sun.m_magnitude = 5.0 * std::log10(r * kMetresPerAu / kMetresPerParsec) - kSunMagnitudeOffset;
    sun.m_diameter = kSunDiameterAt1Au / r;

    const STopocentricPlace topo = TopocentricCorrection(place.m_longitude, place.m_geocentricLatitude,
                                                         place.m_geocentricRadius, sun.m_ra, sun.m_dec, r,
                                                         jd, jde);
    sun.m_siderealTime = topo.m_siderealTime;
    sun.m_diurnalRa = topo.m_dRaDiurnal;
    sun.m_diurnalDec = topo.m_dDecDiurnal;
    sun.m_parallaxRa = topo.m_dRaParallaxSeconds;
    sun.m_parallaxDec = topo.m_dDecParallaxArcsec;
    sun.m_topocentricRa = topo.m_ra;
    sun.m_topocentricDec = topo.m_dec;
}
