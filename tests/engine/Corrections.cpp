#include "Corrections.h"

#include "Constants.h"
#include "DeltaT.h"
#include "Rotation.h"
#include "SiderealTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The Earth on a circular orbit of 1 AU in the xy plane, one turn a year.
constexpr double kEarthDailyMotion = kTwoPi / 365.25;
void CircularEarth(double jde, double position[3])
{
    const double angle = kEarthDailyMotion * (jde - kJ2000);
    position[0] = std::cos(angle);
    position[1] = std::sin(angle);
    position[2] = 0.0;
}

double Arcsec(double radians)
{
    return radians * kRadToArcsec;
}

TEST(Corrections, AnnualAberrationOfAStar)
{
    // Published example: 2028 November 13.19 TD, Sun at 231.328 deg.
    double dRa = 0.0;
    double dDec = 0.0;
    AnnualAberration(dRa, dDec, 41.5472 * kDegToRad, 49.3485 * kDegToRad, 2462088.69, 231.328 * kDegToRad);
    EXPECT_NEAR(Arcsec(dRa), 30.045, 0.002);
    EXPECT_NEAR(Arcsec(dDec), 6.697, 0.002);

    // Never more than the constant of aberration and the eccentricity terms.
    const double bound = 20.5 + 0.35;
    for (double sun = 0.0; sun < 360.0; sun += 30.0)
        for (double ra = 0.0; ra < 360.0; ra += 30.0)
            for (double dec = -85.0; dec <= 85.0; dec += 17.0) {
                AnnualAberration(dRa, dDec, ra * kDegToRad, dec * kDegToRad, 2455000.5, sun * kDegToRad);
                ASSERT_LE(std::fabs(Arcsec(dDec)), bound);
                ASSERT_LE(std::fabs(Arcsec(dRa) * std::cos(dec * kDegToRad)), bound);
            }
}

TEST(Corrections, LightTime)
{
    // A date of its own: the Earth-velocity cache is keyed by the date alone.
    const double jde = 2455100.5;
    const double earth[3] = {1.0, 0.0, 0.0};
    const HeliocentricPosition restingEarth = [&](double, double p[3]) {
        p[0] = earth[0];
        p[1] = earth[1];
        p[2] = earth[2];
    };

    // A body at rest 1 AU beyond the Earth: 499 s plus the relativistic delay.
    const HeliocentricPosition fixedBody = [](double, double p[3]) {
        p[0] = 2.0;
        p[1] = 0.0;
        p[2] = 0.0;
    };
    double body[3] = {2.0, 0.0, 0.0};
    double minutes = 0.0;
    double dLon = 1.0;
    double dLat = 1.0;
    double rateLon = 1.0;
    double rateLat = 1.0;
    CorrectLightTime(fixedBody, restingEarth, earth, body, minutes, dLon, dLat, rateLon, rateLat, jde);
    const double delay = 1.97e-8 * std::log(2.0) / kSpeedOfLightAuPerDay * 1440.0;
    EXPECT_NEAR(minutes, 1440.0 / kSpeedOfLightAuPerDay + delay, 1e-12);
    EXPECT_NEAR(minutes, 8.3168, 1e-4);
    EXPECT_EQ(dLon, 0.0);
    EXPECT_EQ(rateLon, 0.0);

    // A body moving across the line of sight: it is seen where it was one light
    // time ago, and its apparent motion is its true angular speed.
    const double speed = 0.01;  // AU per day, at 1 AU from the Earth: 0.01 rad per day
    const HeliocentricPosition movingBody = [&](double t, double p[3]) {
        p[0] = 2.0;
        p[1] = speed * (t - jde);
        p[2] = 0.0;
    };
    double moving[3] = {2.0, 0.0, 0.0};
    CorrectLightTime(movingBody, restingEarth, earth, moving, minutes, dLon, dLat, rateLon, rateLat, jde);
    const double tau = minutes / 1440.0;
    EXPECT_NEAR(moving[1], -speed * tau, 1e-10);
    EXPECT_NEAR(dLon, -speed * tau, 1e-9);
    EXPECT_NEAR(rateLon, speed, 1e-6);
    EXPECT_NEAR(dLat, 0.0, 1e-15);
    EXPECT_NEAR(rateLat, 0.0, 1e-12);
}

TEST(Corrections, AberrationOfADirection)
{
    const double jde = 2455000.5;
    double earth[3];
    CircularEarth(jde, earth);
    double dLon = 1.0;
    double dLat = 1.0;

    // The Earth at rest: nothing changes.
    const HeliocentricPosition resting = [&](double, double p[3]) {
        for (int k = 0; k < 3; ++k)
            p[k] = earth[k];
    };
    double still[3] = {0.0, 0.6, 0.8};
    ApplyAberration(resting, earth, still, dLon, dLat, jde + 1.0);
    EXPECT_EQ(still[0], 0.0);
    EXPECT_EQ(still[1], 0.6);
    EXPECT_EQ(still[2], 0.8);
    EXPECT_EQ(dLon, 0.0);
    EXPECT_EQ(dLat, 0.0);

    // Looking at right angles to the Earth's motion the shift is v / c (20.49")
    // towards the direction of motion; looking along it, nothing moves.
    const double angle = kEarthDailyMotion * (jde - kJ2000);
    double across[3] = {std::cos(angle), std::sin(angle), 0.0};
    ApplyAberration(CircularEarth, earth, across, dLon, dLat, jde);
    EXPECT_NEAR(Arcsec(dLon), Arcsec(kEarthDailyMotion / kSpeedOfLightAuPerDay), 0.01);
    EXPECT_NEAR(dLat, 0.0, 1e-15);
    EXPECT_NEAR(VectorLength(across), 1.0, 1e-15);

    double along[3] = {-std::sin(angle), std::cos(angle), 0.0};
    ApplyAberration(CircularEarth, earth, along, dLon, dLat, jde);
    EXPECT_NEAR(Arcsec(dLon), 0.0, 1e-3);
}

TEST(Corrections, TopocentricPlaceOfTheMoon)
{
    const double jd = 2451545.0;
    const double jde = jd + DeltaT(jd);
    const double distance = 384400000.0 / kMetresPerAu;
    // On the meridian: right ascension equal to the local sidereal time.
    const double lst = SiderealTime(jd, jde, 0.0);

    const STopocentricPlace north = TopocentricCorrection(0.0, 45.0 * kDegToRad, 1.0, lst, 0.0, distance, jd, jde);
    EXPECT_NEAR(north.m_siderealTime, lst, 1e-15);
    EXPECT_NEAR(north.m_dec * kRadToDeg * 60.0, -40.81, 0.005);
    EXPECT_NEAR(north.m_dDecParallaxArcsec, north.m_dec * kRadToArcsec, 0.01);

    const STopocentricPlace equator = TopocentricCorrection(0.0, 0.0, 1.0, lst, 0.0, distance, jd, jde);
    EXPECT_NEAR(equator.m_dec, 0.0, 1e-15);
    EXPECT_NEAR(equator.m_dRaDiurnal * kRadToTimeSeconds, 0.0213, 0.0001);
    EXPECT_NEAR(equator.m_dDecDiurnal, 0.0, 1e-15);
    // The diurnal aberration moves the Moon just off the meridian, where the
    // parallax in right ascension is still below a millisecond of time.
    EXPECT_NEAR(equator.m_dRaParallaxSeconds, 0.0, 0.001);
    EXPECT_NEAR((equator.m_ra - lst) * kRadToTimeSeconds, 0.0213, 0.001);

    // A distant star is not displaced by parallax, only by diurnal aberration.
    const STopocentricPlace far = TopocentricCorrection(1.0, 0.7, 0.998, 2.0, -0.3, 1e9, jd, jde);
    EXPECT_NEAR(far.m_ra, 2.0 + far.m_dRaDiurnal, 1e-12);
    EXPECT_NEAR(far.m_dec, -0.3 + far.m_dDecDiurnal, 1e-12);
}

}  // namespace
