#include "Orbit.h"

#include "Constants.h"
#include "Obliquity.h"
#include "Series.h"
#include "SeriesTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

double Arcsec(double radians)
{
    return radians / kArcsecToRad;
}

double Length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// The angle between two vectors, radians.
double Separation(const double a[3], const double b[3])
{
    const double cross[3] = { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                              a[0] * b[1] - a[1] * b[0] };
    return std::atan2(Length(cross), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

// A Keplerian record: J2000.0 equinox, nothing but the given elements.
SOrbit KeplerOrbit(double q, double e, double epoch)
{
    SOrbit orbit {};
    orbit.epoch = epoch;
    orbit.axis = q;
    orbit.eccentricity = e;
    orbit.usesPerihelionDistance = 1;
    orbit.equinox = kJ2000;
    return orbit;
}

// Meeus's rigorous precession of ecliptic coordinates (Astronomical
// Algorithms, eq. 21.5 and 21.7), from the ecliptic and equinox of jd to those
// of J2000.0; an independent check of the orbit code's own precession.
void EclipticOfDateToJ2000(double& longitude, double& latitude, double jd)
{
    const double T = (jd - kJ2000) / kDaysPerCentury;
    const double t = -T;
    const double eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T) * t
                        + (-0.03302 + 0.000598 * T) * t * t + 0.000060 * t * t * t) * kArcsecToRad;
    const double pi = 174.876384 * kDegToRad
        + ((3289.4789 * T + 0.60622 * T * T) - (869.8089 + 0.50491 * T) * t + 0.03536 * t * t)
            * kArcsecToRad;
    const double p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * t
                      + (1.11113 - 0.000042 * T) * t * t - 0.000006 * t * t * t) * kArcsecToRad;
    const double a = std::cos(eta) * std::cos(latitude) * std::sin(pi - longitude)
        - std::sin(eta) * std::sin(latitude);
    const double b = std::cos(latitude) * std::cos(pi - longitude);
    const double c = std::cos(eta) * std::sin(latitude)
        + std::sin(eta) * std::cos(latitude) * std::sin(pi - longitude);
    longitude = std::fmod(p + pi - std::atan2(a, b) + 4.0 * kTwoPi, kTwoPi);
    latitude = std::asin(c);
}

// The IAU 1976 precession matrix (Lieske's zeta, z, theta) turning an
// equatorial vector of the equinox of `from` into that of `to`.
void PrecessIau1976(double v[3], double from, double to)
{
    const double T = (from - kJ2000) / kDaysPerCentury;
    const double t = (to - from) / kDaysPerCentury;
    const double base = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
    const double zeta = (base * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t)
        * kArcsecToRad;
    const double z = (base * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t)
        * kArcsecToRad;
    const double theta = ((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t
                          - (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t) * kArcsecToRad;
    const double cz = std::cos(zeta), sz = std::sin(zeta);
    const double cZ = std::cos(z), sZ = std::sin(z);
    const double ct = std::cos(theta), st = std::sin(theta);
    const double m[3][3] = {
        { cz * ct * cZ - sz * sZ, -sz * ct * cZ - cz * sZ, -st * cZ },
        { cz * ct * sZ + sz * cZ, -sz * ct * sZ + cz * cZ, -st * sZ },
        { cz * st, -sz * st, ct },
    };
    const double in[3] = { v[0], v[1], v[2] };
    for (int i = 0; i < 3; ++i)
        v[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
}

} // namespace

TEST(Orbit, PlanetRecordsByNumber)
{
    struct Expected {
        int number;
        const char* name;
        const SSeriesTable* series;
        double axis;
        double eccentricity;
        double inclination;
        double epoch;
    };
    const Expected planets[] = {
        { 1, "Mercury", &kMercurySeries, 0.387098, 0.205628, 7.0048, 2446800.5 },
        { 2, "Venus", &kVenusSeries, 0.723329, 0.006757, 3.3946, 2446800.5 },
        { 3, "Earth", &kEarthMoonBarycentreSeries, 0.999999, 0.016713, 0.0, 2446800.5 },
        { 4, "Mars", &kMarsSeries, 1.52371, 0.093472, 1.8498, 2446800.5 },
        { 5, "Jupiter", &kJupiterSeries, 5.20265, 0.0481, 1.3051, 2446800.5 },
        { 6, "Saturn", &kSaturnSeries, 9.5405, 0.052786, 2.4858, 2446800.5 },
        { 7, "Uranus", &kUranusSeries, 19.2233, 0.045682, 0.7738, 2446800.5 },
        { 8, "Neptune", &kNeptuneSeries, 30.1631, 0.009019, 1.7697, 2446800.5 },
        { 9, "Pluto", &kPlutoSeries, 39.4633, 0.248662, 17.1346, 2446640.5 },
    };
    for (const Expected& planet : planets) {
        const SOrbit* orbit = PlanetOrbit(planet.number);
        ASSERT_NE(orbit, nullptr) << planet.number;
        EXPECT_EQ(OrbitName(*orbit), planet.name);
        EXPECT_EQ(orbit->series, planet.series);
        EXPECT_EQ(orbit->axis, planet.axis);
        EXPECT_EQ(orbit->eccentricity, planet.eccentricity);
        EXPECT_EQ(orbit->inclination, planet.inclination);
        EXPECT_EQ(orbit->usesPerihelionDistance, 0);
        // Records nobody has evaluated yet still hold their elements' epoch.
        if (orbit->seriesRadius == 0.0) {
            EXPECT_EQ(orbit->epoch, planet.epoch);
            EXPECT_EQ(orbit->equinox, planet.epoch);
        }
    }
    EXPECT_NEAR(PlanetOrbit(5)->dailyMotion, 0.0830948 * kDegToRad, 1e-15);
    EXPECT_EQ(PlanetOrbit(0), nullptr);
    EXPECT_EQ(PlanetOrbit(10), nullptr);
    EXPECT_EQ(PlanetOrbit(-3), nullptr);
}

TEST(Orbit, PlanetsAgreeWithPublishedPositions)
{
    // Heliocentric places from Meeus, Astronomical Algorithms (2nd ed.):
    // example 32.a, Venus 1992 December 20.0 TD, from his abridged VSOP87;
    // example 25.b, the Earth 1992 October 13.0 TD, from the full VSOP87;
    // both on the ecliptic and equinox of date. Example 37.a, Pluto
    // 1992 October 13.0 TD, J2000.0, from his Pluto theory. The series agree
    // with the full VSOP87 within 1" (Venus is allowed a little more for the
    // abridgement) and with that Pluto theory within 0.6" in angle and
    // 5e-5 AU in distance.
    struct Reference {
        int planet;
        double jde;
        double longitude;  // degrees
        double latitude;   // degrees
        double radius;     // AU
        bool ofDate;
        double angleTolerance;   // arcseconds
        double radiusTolerance;  // AU
    };
    const Reference references[] = {
        { 2, 2448976.5, 26.11428, -2.62070, 0.724603, true, 1.6, 2e-6 },
        { 3, 2448908.5, 19.907372, -0.000179, 0.99760775, true, 1.0, 2e-6 },
        { 9, 2448908.5, 232.74071, 14.58782, 29.711111, false, 0.6, 5e-5 },
    };
    for (const Reference& reference : references) {
        double longitude = reference.longitude * kDegToRad;
        double latitude = reference.latitude * kDegToRad;
        if (reference.ofDate)
            EclipticOfDateToJ2000(longitude, latitude, reference.jde);
        double equatorial[3];
        double polar[3];
        OrbitPosition(*PlanetOrbit(reference.planet), equatorial, reference.jde, polar);
        EXPECT_NEAR(Arcsec(std::remainder(polar[0] - longitude, kTwoPi)), 0.0,
                    reference.angleTolerance) << reference.planet;
        EXPECT_NEAR(Arcsec(polar[1] - latitude), 0.0, reference.angleTolerance)
            << reference.planet;
        EXPECT_NEAR(polar[2], reference.radius, reference.radiusTolerance) << reference.planet;
        EXPECT_NEAR(Length(equatorial), polar[2], 1e-14);
    }
}

TEST(Orbit, EarthIsTheBarycentreLessTheMoonsShare)
{
    SOrbit& earth = *PlanetOrbit(3);
    const double jde = 2455197.5;
    double barycentre[3];
    EarthSeries(kEarthMoonBarycentreSeries, barycentre, jde);

    double equatorial[3];
    double polar[3];
    OrbitPosition(earth, equatorial, jde, polar);
    // The record keeps the barycentre's series result, not the Earth's.
    EXPECT_EQ(earth.epoch, jde);
    EXPECT_EQ(earth.equinox, kJ2000);
    EXPECT_EQ(earth.seriesLongitude, barycentre[0]);
    EXPECT_EQ(earth.seriesRadius, barycentre[2]);

    // The Earth lies off the barycentre by the Moon's share of the Moon's
    // distance (about 4670 km).
    double moonEquatorial[3];
    double moonPolar[3];
    MoonSeriesPosition(moonEquatorial, moonPolar, jde);
    const double b = barycentre[1];
    const double l = barycentre[0];
    const double r = barycentre[2];
    const double eclipticBarycentre[3] = { r * std::cos(b) * std::cos(l),
                                           r * std::cos(b) * std::sin(l), r * std::sin(b) };
    const double eclipticEarth[3] = {
        polar[2] * std::cos(polar[1]) * std::cos(polar[0]),
        polar[2] * std::cos(polar[1]) * std::sin(polar[0]), polar[2] * std::sin(polar[1]),
    };
    const double offset[3] = { eclipticEarth[0] - eclipticBarycentre[0],
                               eclipticEarth[1] - eclipticBarycentre[1],
                               eclipticEarth[2] - eclipticBarycentre[2] };
    EXPECT_NEAR(Length(offset), kMoonMassShare * moonPolar[2], 1e-12);
    EXPECT_NEAR(polar[2], Length(equatorial), 1e-15);

    // Alternating dates refreshes the Moon's offset each time.
    double other[3];
    double otherPolar[3];
    OrbitPosition(earth, other, jde + 7.0, otherPolar);
    double again[3];
    double againPolar[3];
    OrbitPosition(earth, again, jde, againPolar);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again[i], equatorial[i]);
        EXPECT_EQ(againPolar[i], polar[i]);
    }
}

TEST(Orbit, ConicsMatchMeeusWorkedExamples)
{
    // Meeus, Astronomical Algorithms (2nd ed.): example 34.a (parabolic) and
    // the near-parabolic examples of chapter 35, as true anomaly and radius
    // vector t days after perihelion; plus the plain cases: the parabola at
    // perihelion, and an ellipse given by q = 1, e = 0.5 (so a = 2 and
    // n = k / (2 sqrt 2)) at perihelion and half a period later.
    const double halfPeriod = kPi / (kGaussianGravitation / (2.0 * std::sqrt(2.0)));
    struct Case {
        double q;
        double e;
        double days;
        double trueAnomaly;  // degrees
        double radius;       // AU
    };
    const Case cases[] = {
        { 1.487469, 1.0, 112.5642, 66.78862, 2.133911 },
        { 0.921326, 1.0, 138.4783, 102.74426, 2.364192 },
        { 0.1, 0.987, 254.9, 164.50029, 4.063777 },
        { 0.123456, 0.99997, -30.47, 221.91190, 0.965053 },
        { 3.363943, 1.05731, 1237.1, 109.40598, 10.668551 },
        { 0.75, 1.0, 0.0, 0.0, 0.75 },
        { 1.0, 0.5, 0.0, 0.0, 1.0 },
        { 1.0, 0.5, halfPeriod, 180.0, 3.0 },
    };
    for (const Case& c : cases) {
        // With i = node = perihelion = 0 the ecliptic longitude is the true anomaly.
        SOrbit orbit = KeplerOrbit(c.q, c.e, 2450000.5);
        double equatorial[3];
        double polar[3];
        OrbitPosition(orbit, equatorial, orbit.epoch + c.days, polar);
        EXPECT_NEAR(polar[0] * kRadToDeg, c.trueAnomaly, 5e-6) << c.q << " " << c.e;
        EXPECT_NEAR(polar[1], 0.0, 1e-15);
        EXPECT_NEAR(polar[2], c.radius, 5e-7) << c.q << " " << c.e;
    }
}

TEST(Orbit, ConicsMeetAtTheParabola)
{
    // Just inside, at and just outside e = 1 the three solutions describe the
    // same motion while the body stays well within the semi-major axis
    // q / |1 - e|, also for a tiny perihelion distance and e so close to 1
    // that Kepler's equation cannot meet its tolerance.
    struct Case {
        double q;
        double offset;  // |1 - e|
    };
    const Case cases[] = { { 0.5, 1e-7 }, { 1e-6, 1e-12 }, { 2.0, 1e-15 } };
    for (const Case& c : cases) {
        for (const double days : { -40.0, 3.0, 20000.0 }) {
            double reference[3];
            double polar[3];
            SOrbit parabola = KeplerOrbit(c.q, 1.0, 2451000.5);
            OrbitPosition(parabola, reference, parabola.epoch + days, polar);
            for (const double e : { 1.0 - c.offset, 1.0 + c.offset }) {
                SOrbit orbit = KeplerOrbit(c.q, e, 2451000.5);
                double equatorial[3];
                OrbitPosition(orbit, equatorial, orbit.epoch + days, polar);
                EXPECT_LT(Arcsec(Separation(equatorial, reference)), 1.0)
                    << c.q << " " << days << " " << e;
                EXPECT_NEAR(Length(equatorial) / Length(reference), 1.0, 1e-5)
                    << c.q << " " << days << " " << e;
            }
        }
    }
}

TEST(Orbit, DegenerateElementsGiveFinitePlaces)
{
    struct Case {
        double axis;
        double e;
        double dailyMotion;
        double days;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        { 0.0, 1.0, 0.0, 10.0 },       { 1e-300, 1.0, 0.0, 1e6 },  { -2.0, 1.0, 0.0, 5.0 },
        { nan, 0.5, 0.0, 5.0 },        { 0.0, 0.9999999, 0.0, 1.0 }, { 1e-12, 1.0000001, 0.0, 1e5 },
        { 2.0, 0.9999999, 3.0, 1e8 },  { 2.0, 0.3, 50.0, 1e9 },    { 1.0, 1.0, 0.0, -1e12 },
        { 1.0, -2.0, 0.0, 10.0 },      { 1.0, nan, 0.0, 10.0 },
    };
    for (const Case& c : cases) {
        SOrbit orbit = KeplerOrbit(c.axis, c.e, 2451545.0);
        orbit.dailyMotion = c.dailyMotion;
        orbit.inclination = 12.0;
        orbit.node = 80.0;
        orbit.perihelion = 200.0;
        double equatorial[3];
        double polar[3];
        OrbitPosition(orbit, equatorial, orbit.epoch + c.days, polar);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(std::isfinite(equatorial[i])) << c.axis << " " << c.e << " " << c.days;
            EXPECT_TRUE(std::isfinite(polar[i])) << c.axis << " " << c.e << " " << c.days;
        }
    }
}

TEST(Orbit, ElementsOfAnotherEquinoxArePrecessedToJ2000)
{
    // A circular orbit with i = 30, node = 50 and perihelion = 20 degrees,
    // placed independently by rotating the orbital-plane vector, turned to
    // the equator by the mean obliquity of the elements' equinox and brought
    // to J2000 by the IAU 1976 precession. The ecliptic precession of the
    // orbit code and the IAU 1976 model agree within 0.2" over fifty years.
    const double a = 1.5;
    const double days = 123.0;
    const double n = kGaussianGravitation / (a * std::sqrt(a));
    for (const double equinox : { kJ2000, 2433282.4235, 2469807.5 }) {
        SOrbit orbit {};
        orbit.epoch = 2451000.5;
        orbit.axis = a;
        orbit.meanAnomaly = 40.0;
        orbit.inclination = 30.0;
        orbit.node = 50.0;
        orbit.perihelion = 20.0;
        orbit.equinox = equinox;
        double equatorial[3];
        double polar[3];
        OrbitPosition(orbit, equatorial, orbit.epoch + days, polar);

        const double u = n * days + (40.0 + 20.0) * kDegToRad;
        const double i = 30.0 * kDegToRad;
        const double node = 50.0 * kDegToRad;
        const double eps = MeanObliquity(equinox);
        const double ecliptic[3] = {
            a * (std::cos(node) * std::cos(u) - std::sin(node) * std::cos(i) * std::sin(u)),
            a * (std::sin(node) * std::cos(u) + std::cos(node) * std::cos(i) * std::sin(u)),
            a * std::sin(i) * std::sin(u),
        };
        double expected[3] = { ecliptic[0], ecliptic[1] * std::cos(eps) - ecliptic[2] * std::sin(eps),
                               ecliptic[1] * std::sin(eps) + ecliptic[2] * std::cos(eps) };
        PrecessIau1976(expected, equinox, kJ2000);

        const double tolerance = equinox == kJ2000 ? 1e-9 : 0.2;
        EXPECT_LT(Arcsec(Separation(equatorial, expected)), tolerance) << equinox;
        EXPECT_NEAR(Length(equatorial), a, 1e-14);
        EXPECT_NEAR(polar[2], a, 1e-14);
        // The polar place is the J2000 ecliptic one of the same vector.
        const double lonCheck = std::atan2(equatorial[1] * std::cos(kObliquityJ2000)
                                               + equatorial[2] * std::sin(kObliquityJ2000),
                                           equatorial[0]);
        EXPECT_NEAR(std::remainder(polar[0] - lonCheck, kTwoPi), 0.0, 1e-14);
        EXPECT_GE(polar[0], 0.0);
        EXPECT_LT(polar[0], kTwoPi);
    }
}

TEST(Orbit, NamesAreKeptInSixteenUtf16Units)
{
    struct Case {
        const char* utf8;
        const char* expected;
    };
    const Case cases[] = {
        { "Ceres", "Ceres" },
        { "C/1995 O1 (Hale-Bopp)", "C/1995 O1 (Hale" },           // 15 units and the 0
        { "Čurjumov–Gerasimenko", "Čurjumov–Gerasi" },          // two-byte and three-byte
        { "12345678901234\xF0\x9D\x92\x9C", "12345678901234" },   // no room for a pair
        { "1234567890123\xF0\x9D\x92\x9C", "1234567890123\xF0\x9D\x92\x9C" },
        { "bad\xC3 byte", "bad\xEF\xBF\xBD byte" },
        { "\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" },  // overlong '/'
        { "", "" },
    };
    for (const Case& c : cases) {
        SOrbit orbit {};
        orbit.name[15] = u'x';
        SetOrbitName(orbit, c.utf8);
        EXPECT_EQ(OrbitName(orbit), c.expected) << c.utf8;
        EXPECT_EQ(orbit.name[kOrbitNameLength - 1], 0);
    }

    // A record read from elsewhere may hold a lone surrogate and no terminator.
    SOrbit orbit {};
    for (char16_t& unit : orbit.name)
        unit = u'a';
    orbit.name[3] = 0xD800;
    orbit.name[15] = 0xD801;
    EXPECT_EQ(OrbitName(orbit), "aaa\xEF\xBF\xBD" "aaaaaaaaaaa\xEF\xBF\xBD");
}
