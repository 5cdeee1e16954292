#include "Moon.h"

#include "Angles.h"
#include "Constants.h"
#include "Corrections.h"
#include "Earth.h"
#include "Location.h"
#include "Nutation.h"
#include "Obliquity.h"
#include "CoordinateConversions.h"
#include "Precession.h"
#include "Rotation.h"
#include "Series.h"
#include "Sun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The Moon's motion in longitude during the light time, as an angle times its
// distance: about 0.70" at the mean distance (radians x AU).
constexpr double kLightTimeLongitude = 8.780673048975783e-09;
// The Earth's equatorial radius in AU.
constexpr double kEarthRadiusAu = kEarthRadiusMetres / kMetresPerAu;
// The Moon's radius in equatorial radii of the Earth.
constexpr double kMoonRadiusEarthRadii = 0.272453;
// Added to the Moon's angular semi-diameter, radians (0.08").
constexpr double kMoonSemiDiameterExcess = 3.8736613120651923e-07;
// The Moon's magnitude at phase angle 0 and its phase law (phase angle in
// degrees): m = -12.73 + 0.026 i + 4e-9 i^4.
constexpr double kMoonFullMagnitude = -12.73;
// Days of lunar motion per degree of elongation are the distance (AU) over
// this rate, about 0.0807 at the mean distance.
constexpr double kElongationRate = 0.031831200544999994;
// Phase texts name the nearest principal phase alone within this many days.
constexpr double kPhaseTextDays = 0.1;
// The earlier instant of the daily motion, days before the given one.
constexpr double kMotionStep = 0.001;

// By quarter k of the elongation from full moon (0 full to last quarter, 1 last
// quarter to new, 2 new to first quarter, 3 first quarter to full).
constexpr const char* kQuarterWords[4] = { "Waning gibbous", "Waning crescent", "Waxing crescent",
                                           "Waxing gibbous" };
constexpr const char* kPhaseNames[4] = { "full moon", "last quarter", "new moon", "first quarter" };
constexpr const char* kPhaseTitles[4] = { "Full moon", "Last quarter", "New moon", "First quarter" };

std::string PhaseOffsetText(int quarter, double days, const char* relation, int phase)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%s, %.1fd %s %s", kQuarterWords[quarter], days, relation,
                  kPhaseNames[phase]);
    return buffer;
}

} // namespace

void LengthsAndCosines(double out[6], const double a[3], const double b[3], const double c[3])
{
    const double la = VectorLength(a);
    const double lb = VectorLength(b);
    const double lc = VectorLength(c);
    out[0] = la;
    out[1] = lb;
    out[2] = lc;
    out[3] = Dot(b, c) / (lb * lc);
    out[4] = Dot(a, c) / (la * lc);
    out[5] = Dot(a, b) / (la * lb);
}

std::string MoonPhaseText(double elongationFromFull, double distance)
{
    const double d = elongationFromFull * kRadToDeg;
    const int quarter = std::clamp(static_cast<int>(d / 90.0), 0, 3);
    const double rest = d - 90.0 * quarter;
    const double daysPerDegree = distance / kElongationRate;
    if (rest <= 45.0) {
        const double days = rest * daysPerDegree;
        if (days >= kPhaseTextDays)
            return PhaseOffsetText(quarter, days, "after", quarter);
        return kPhaseTitles[quarter];
    }
    const int next = (quarter + 1) % 4;
    const double days = (90.0 - rest) * daysPerDegree;
    if (days >= kPhaseTextDays)
        return PhaseOffsetText(quarter, days, "before", next);
    return kPhaseTitles[next];
}

void MoonApparentPlace(SMoon& moon, double jde, double geometric[3], double work[3], double ecliptic[3],
                       double& ra, double& dec)
{
    MoonSeriesPosition(work, ecliptic, jde);
    for (int k = 0; k < 3; ++k)
        geometric[k] = ecliptic[k];
    const double distance = ecliptic[2];
    const double longitude = ecliptic[0] - kLightTimeLongitude / distance;
    const double latitude = ecliptic[1];

    const double eps = MeanObliquity(jde);
    const double cosB = std::cos(latitude);
    work[0] = cosB * std::cos(longitude);
    work[1] = cosB * std::cos(eps) * std::sin(longitude) - std::sin(latitude) * std::sin(eps);
    work[2] = cosB * std::sin(eps) * std::sin(longitude) + std::sin(latitude) * std::cos(eps);
    ApplyNutation(work, moon.m_nutationLongitude, moon.m_nutationObliquity, moon.m_nutationRa,
                  moon.m_nutationDec, jde);
    ra = NormalizeAngle(std::atan2(work[1], work[0]));
    dec = ClampedAsin(work[2]);

    const double trueEps = eps + moon.m_nutationObliquity;
    ecliptic[0] = NormalizeAngle(
        std::atan2(work[1] * std::cos(trueEps) + work[2] * std::sin(trueEps), work[0]));
    ecliptic[1] = ClampedAsin(work[2] * std::cos(trueEps) - work[1] * std::sin(trueEps));
    ecliptic[2] = distance;
    for (int k = 0; k < 3; ++k)
        work[k] *= distance;
}

void ComputeMoon(SMoon& moon, double jd, double jde, const CLocation& place, double sunRa, double sunDec,
                 double sunDistance, double sunLongitude)
{
    const double* earth = EarthAtDate(jde).m_position;

    double geometric[3];
    double work[3];
    double ecliptic[3];
    double ra0 = 0.0;
    double dec0 = 0.0;
    MoonApparentPlace(moon, jde - kMotionStep, geometric, work, ecliptic, ra0, dec0);
    double ra = 0.0;
    double dec = 0.0;
    MoonApparentPlace(moon, jde, geometric, work, ecliptic, ra, dec);
    moon.m_dailyMotionRa = AngleDifference(ra0, ra) / kMotionStep;
    moon.m_dailyMotionDec = (dec - dec0) / kMotionStep;
    moon.m_ra = ra;
    moon.m_dec = dec;
    moon.m_geometricLongitude = NormalizeAngle(geometric[0]);
    moon.m_geometricLatitude = geometric[1];
    moon.m_geometricDistance = geometric[2];
    moon.m_longitude = ecliptic[0];
    moon.m_latitude = ecliptic[1];
    const double distance = ecliptic[2];

    // The Earth's apparent heliocentric direction, on the true equator of date
    // like the Moon's: its longitude is that of the antisolar point.
    const double earthLength = VectorLength(earth);
    double sunward[3] = { earth[0] / earthLength, earth[1] / earthLength, earth[2] / earthLength };
    ApplyAberration(EarthPosition, earth, sunward, moon.m_aberrationRa, moon.m_aberrationDec, jde);
    PrecessVector(sunward, kToDate, jde);
    double dpsi = 0.0;
    double deps = 0.0;
    double dRa = 0.0;
    double dDec = 0.0;
    ApplyNutation(sunward, dpsi, deps, dRa, dDec, jde);
    const double earthApparent[3] = { sunward[0] * earthLength, sunward[1] * earthLength,
                                      sunward[2] * earthLength };
    double antisolar[3];
    EquatorialToEclipticVector(earthApparent, antisolar, 0, jde);

    const double moonHeliocentric[3] = { earthApparent[0] + work[0], earthApparent[1] + work[1],
                                         earthApparent[2] + work[2] };
    double geometry[6];
    LengthsAndCosines(geometry, earthApparent, moonHeliocentric, work);

    moon.m_distanceEarthRadii = distance / kEarthRadiusAu;
    moon.m_horizontalParallax = ClampedAsin(1.0 / moon.m_distanceEarthRadii);
    moon.m_diameter = 2.0 * (kMoonRadiusEarthRadii / moon.m_distanceEarthRadii + kMoonSemiDiameterExcess);

    const double elongation = ClampedAcos(-geometry[4]);
    moon.m_elongation = elongation;
    moon.m_phaseAngle = NormalizeAngle(std::atan2(sunDistance * std::sin(elongation),
                                                  distance - sunDistance * std::cos(elongation)));
    const double i = moon.m_phaseAngle * kRadToDeg;
    moon.m_magnitude = kMoonFullMagnitude + 0.026 * i + 4e-9 * i * i * i * i;
    moon.m_illumination = 50.0 * std::cos(moon.m_phaseAngle) + 50.0;

    moon.m_age = NormalizeAngle(moon.m_longitude - sunLongitude) * kSynodicMonthDays / kTwoPi;
    moon.m_brightLimb = BrightLimbAngle(sunRa, sunDec, ra, dec);
    moon.m_phaseText = MoonPhaseText(NormalizeAngle(moon.m_longitude - antisolar[0]), distance);

    const STopocentricPlace topo = TopocentricCorrection(place.m_longitude, place.m_geocentricLatitude,
                                                         place.m_geocentricRadius, ra, dec, distance, jd,
                                                         jde);
    moon.m_siderealTime = topo.m_siderealTime;
    moon.m_diurnalRa = topo.m_dRaDiurnal;
    moon.m_diurnalDec = topo.m_dDecDiurnal;
    moon.m_parallaxRa = topo.m_dRaParallaxSeconds;
    moon.m_parallaxDec = topo.m_dDecParallaxArcsec;
    moon.m_topocentricRa = topo.m_ra;
    moon.m_topocentricDec = topo.m_dec;
}
