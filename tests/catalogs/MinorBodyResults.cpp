// The per-date places of the asteroid and comet catalogues, checked against
// an independent ephemeris program (its Keplerian bodies with the same
// elements, and its own Ceres).

#include "AsteroidCatalog.h"
#include "CometCatalog.h"

#include "Location.h"
#include "Sun.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kDeg = M_PI / 180.0;

// Arcseconds between two places given in radians.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double x = std::cos(dec2) * std::sin(ra1 - ra2);
    const double y = std::cos(dec1) * std::sin(dec2) - std::sin(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::atan2(std::hypot(x, y), c) / kDeg * 3600.0;
}

// One date of one body as the reference program gives it: angles in degrees,
// distances in AU.
struct SReference {
    double jde;
    double ra, dec;              // apparent, true equator and equinox of date
    double raJ2000, decJ2000;    // astrometric
    double lambda, beta;         // apparent ecliptic place of date
    double distance;             // light-time distance from the Earth
    double l, b, r;              // geometric heliocentric, mean ecliptic of date
    double phaseAngle, elongation;
};

CLocation Greenwich()
{
    CLocation place;
    place.Set("Greenwich", 0.0, 51.4769 * kDeg, 0.0, 46.0, 0);
    return place;
}

SSun SunAt(double jde, const CLocation& place)
{
    SSun sun;
    SunApparentPosition(sun, jde, jde, place);
    return sun;
}

// Record i's whole place at the catalogue's last computation against the
// reference, and the place the update keeps for the chart against that.
void ExpectReference(const CMinorBodyCatalog& catalog, const SReference& ref, std::size_t i = 0)
{
    SCOPED_TRACE(testing::Message() << "JDE " << ref.jde << ", record " << i);
    const SMinorBodyDetail detail = catalog.PlaceOf(static_cast<int>(i));
    const SApparentPlace& place = detail.m_place;
    EXPECT_LT(SeparationArcsec(place.m_ra, place.m_dec, ref.ra * kDeg, ref.dec * kDeg), 0.1);
    EXPECT_LT(SeparationArcsec(place.m_astrometricRa, place.m_astrometricDec, ref.raJ2000 * kDeg,
                               ref.decJ2000 * kDeg), 0.1);
    EXPECT_LT(SeparationArcsec(place.m_longitude, place.m_latitude, ref.lambda * kDeg, ref.beta * kDeg), 0.1);
    EXPECT_LT(SeparationArcsec(place.m_heliocentricLongitude, place.m_heliocentricLatitude, ref.l * kDeg,
                               ref.b * kDeg), 0.1);
    EXPECT_NEAR(place.m_distance, ref.distance, 1e-7 * ref.distance);
    EXPECT_NEAR(place.m_radiusVector, ref.r, 1e-7 * ref.r);
    // The phase angle and elongation mix the light-time and the geometric
    // places as a planet's do; the reference takes apparent places for both.
    EXPECT_NEAR(place.m_phaseAngle / kDeg, ref.phaseAngle, 0.01);
    EXPECT_NEAR(place.m_elongation / kDeg, ref.elongation, 0.01);

    const SMinorBodyResults& results = catalog.Results();
    ASSERT_LT(i, results.Size());
    EXPECT_LT(SeparationArcsec(results.m_raTopocentric[i], results.m_decTopocentric[i], place.m_topocentricRa,
                               place.m_topocentricDec), 0.001);
    EXPECT_NEAR(results.m_distance[i], ref.distance, 1e-6 * ref.distance);
    EXPECT_NEAR(results.m_magnitude[i], detail.m_magnitude, 1e-4);
}

CAsteroidElems Ceres()
{
    CAsteroidElems ceres;
    ceres.m_name = QStringLiteral("(1) Ceres");
    ceres.m_absoluteMagnitude = 3.34;
    ceres.m_slope = 0.15;
    ceres.m_epochYear = 2024;
    ceres.m_epochMonth = 9;
    ceres.m_epochDay = 11;
    ceres.m_meanAnomaly = 138.12714;
    ceres.m_perihelionArg = 73.29802;
    ceres.m_node = 80.25394;
    ceres.m_inclination = 10.58788;
    ceres.m_eccentricity = 0.0791534;
    ceres.m_semiMajorAxis = 2.7667094;
    return ceres;
}

// Ceres at the epoch of its elements, as the reference program gives it.
constexpr SReference kCeresAtEpoch = {2460564.5, 279.4713529, -30.8098349, 279.0722746, -30.8287636, 278.1981599,
                                      -7.6402812, 2.446819884, 297.1810469, -6.3594207, 2.936857350, 18.876891,
                                      109.262431};

} // namespace

TEST(MinorBodyPlaces, AsteroidAgreesWithAnIndependentEphemeris)
{
    // Ceres' osculating elements for 2024 September 11.0 TT, derived from the
    // heliocentric state of the reference program's own Ceres: at the epoch
    // the orbit is that Ceres, so the first date tests the whole chain of
    // corrections against a real body; the second tests the orbit's motion.
    const CAsteroidElems ceres = Ceres();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, { ceres }, 1));
    CAsteroidCatalog catalog(path);
    ASSERT_EQ(catalog.Count(), 1);
    EXPECT_EQ(catalog.Elements(0).m_epoch, 2460564.5);

    const SReference references[] = {
        kCeresAtEpoch,
        {2460600.5, 286.4777306, -29.9371601, 286.0853360, -29.9723905, 284.3482139, -7.3155010,
         2.952358070, 303.9461766, -7.3139441, 2.952882290, 19.429798, 80.317969},
    };
    const CLocation place = Greenwich();
    for (const SReference& ref : references) {
        const SSun sun = SunAt(ref.jde, place);
        catalog.Update(place, sun.m_ra, sun.m_dec, sun.m_distance, ref.jde, ref.jde);
        ExpectReference(catalog, ref);
    }
}

TEST(MinorBodyPlaces, CometAgreesWithAnIndependentEphemeris)
{
    // 1P/Halley's orbit for its 2061 return, at perihelion, a month before it
    // and far out in 2024.
    CCometElems halley;
    halley.m_name = QStringLiteral("1P/Halley");
    halley.m_perihelionYear = 2061;
    halley.m_perihelionMonth = 7;
    halley.m_perihelionDay = 28.8813;
    halley.m_perihelionDistance = 0.583521;
    halley.m_eccentricity = 0.967418;
    halley.m_perihelionArg = 112.2568;
    halley.m_node = 59.6069;
    halley.m_inclination = 162.1857;
    halley.m_absoluteMagnitude = 4.0;
    halley.m_slope = 6.0;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(CCometCatalog::Write(path, { halley }, 1));
    CCometCatalog catalog(path);
    ASSERT_EQ(catalog.Count(), 1);
    EXPECT_NEAR(catalog.Elements(0).m_perihelionTime, 2474034.381296296, 1e-8);

    const SReference references[] = {
        {2474034.381296296, 133.6187378, 38.1692883, 132.6388283, 38.4000762, 125.2302127, 19.9176739,
         0.484825374, 307.2046152, 16.4416670, 0.583521000, 143.585622, 19.946467},
        {2474000.5, 58.2016031, 26.4757989, 57.2772701, 26.2927477, 61.6818724, 6.1136597,
         1.592747248, 24.8174129, 10.6110760, 0.921343389, 36.708458, 32.823493},
        {2460600.5, 126.2356462, 2.4916492, 125.9146079, 2.5687652, 127.9719770, -16.2988070,
         35.431673050, 126.3326734, -16.4030153, 35.215920913, 1.576879, 76.706049},
    };
    const CLocation place = Greenwich();
    for (const SReference& ref : references) {
        const SSun sun = SunAt(ref.jde, place);
        catalog.Update(place, sun.m_ra, sun.m_dec, sun.m_distance, ref.jde, ref.jde);
        ExpectReference(catalog, ref);
    }
}

// A catalogue large enough to be shared among threads gives, record for
// record, the same bits as on one thread; Ceres, put in every thread's share,
// agrees with the reference wherever it lands.
TEST(MinorBodyPlaces, ThreadsGiveTheSameResultsAsOne)
{
    constexpr std::size_t kCount = 12000;
    const std::size_t ceresAt[] = {0, 1, 4000, 7777, kCount - 1};
    std::vector<CAsteroidElems> records(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        CAsteroidElems& r = records[i];
        r.m_name = QStringLiteral("Test %1").arg(i);
        r.m_epochYear = 2024;
        r.m_epochMonth = 10;
        r.m_epochDay = 17;
        r.m_meanAnomaly = std::fmod(i * 37.1, 360.0);
        r.m_perihelionArg = std::fmod(i * 11.3, 360.0);
        r.m_node = std::fmod(i * 7.7, 360.0);
        r.m_inclination = std::fmod(i * 0.37, 40.0);
        r.m_eccentricity = std::fmod(i * 0.013, 0.9);
        r.m_semiMajorAxis = 0.8 + std::fmod(i * 0.011, 40.0);
        r.m_absoluteMagnitude = 5.0 + std::fmod(i * 0.1, 15.0);
        r.m_slope = 0.15;
    }
    for (const std::size_t i : ceresAt)
        records[i] = Ceres();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    ASSERT_TRUE(CAsteroidCatalog::Write(path, records, static_cast<int>(kCount)));
    CAsteroidCatalog catalog(path);
    ASSERT_EQ(catalog.Count(), static_cast<int>(kCount));

    const CLocation place = Greenwich();
    const double jde = kCeresAtEpoch.jde;
    const SSun sun = SunAt(jde, place);
    catalog.ComputePositions(place, sun.m_ra, sun.m_dec, sun.m_distance, jde, jde, 1);
    SMinorBodyResults oneThread = catalog.Results();
    const double siderealTime = catalog.SiderealTime();
    for (const int threads : {2, 5, 0}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        catalog.ComputePositions(place, sun.m_ra, sun.m_dec, sun.m_distance, jde + 1.0, jde + 1.0, threads);
        catalog.ComputePositions(place, sun.m_ra, sun.m_dec, sun.m_distance, jde, jde, threads);
        SMinorBodyResults shared = catalog.Results();
        const auto expectSame = [kCount](const auto& one, const auto& several, const char* array) {
            ASSERT_EQ(several.size(), kCount);
            EXPECT_EQ(std::memcmp(one.data(), several.data(), kCount * sizeof(one[0])), 0) << array;
        };
        expectSame(oneThread.m_raTopocentric, shared.m_raTopocentric, "right ascension");
        expectSame(oneThread.m_decTopocentric, shared.m_decTopocentric, "declination");
        expectSame(oneThread.m_magnitude, shared.m_magnitude, "magnitude");
        expectSame(oneThread.m_distance, shared.m_distance, "distance");
        EXPECT_EQ(catalog.SiderealTime(), siderealTime);
        for (const std::size_t i : ceresAt)
            ExpectReference(catalog, kCeresAtEpoch, i);
    }
}
