// The orrery's model: the orbit sampling, the dates that recompute, the
// projection, the drag angles and the scale.

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "Constants.h"
#include "Obliquity.h"
#include "OrreryModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr double kJde2024 = 2460535.7091; // 2024-08-13 05:00 UT

double Radius(const SOrreryPoint& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

SOrbit KeplerOrbit(double axis, double eccentricity, double meanAnomaly, bool perihelionDistance)
{
    SOrbit orbit{};
    orbit.epoch = kJ2000;
    orbit.inclination = 10.0;
    orbit.node = 80.0;
    orbit.perihelion = 70.0;
    orbit.axis = axis;
    orbit.eccentricity = eccentricity;
    orbit.meanAnomaly = meanAnomaly;
    orbit.equinox = kJ2000;
    orbit.usesPerihelionDistance = perihelionDistance ? 1 : 0;
    return orbit;
}

bool InTimeOrder(const SOrreryOrbit& curve)
{
    for (int i = 1; i < curve.count; ++i)
        if (curve.points[static_cast<std::size_t>(i)].jde < curve.points[static_cast<std::size_t>(i - 1)].jde)
            return false;
    return true;
}

} // namespace

TEST(OrreryModel, PlanetCurvesSpanOneRevolutionIn360Samples)
{
    COrreryModel model;
    model.ComputeOrbits(kJde2024);
    const double periods[9] = {87.97, 224.7, 365.26, 686.98, 4332.71, 10759.5, 30685.0, 60190.0, 90800.0};
    for (std::size_t k = 0; k < 9; ++k) {
        const SOrreryOrbit& curve = model.m_orbitCurves[k];
        EXPECT_EQ(curve.count, 360);
        EXPECT_TRUE(curve.closed);
        EXPECT_DOUBLE_EQ(curve.points[0].jde, kJde2024);
        EXPECT_NEAR(curve.points[359].jde - curve.points[0].jde, periods[k] * 359.0 / 360.0, 1e-6);
        EXPECT_NEAR(curve.points[1].jde - curve.points[0].jde, periods[k] / 360.0, 1e-9);
    }
    // The Earth's curve lies in the ecliptic, about 1 AU from the Sun.
    const SOrreryOrbit& earth = model.m_orbitCurves[2];
    for (int i = 0; i < 360; i += 30) {
        EXPECT_NEAR(Radius(earth.points[static_cast<std::size_t>(i)]), 1.0, 0.018);
        EXPECT_NEAR(earth.points[static_cast<std::size_t>(i)].z, 0.0, 1e-4);
    }
    // Pluto's is tilted by about 17°: it reaches well out of the ecliptic.
    double highest = 0.0;
    for (int i = 0; i < 360; ++i)
        highest = std::max(highest, std::fabs(model.m_orbitCurves[8].points[static_cast<std::size_t>(i)].z));
    EXPECT_GT(highest, 10.0);
}

TEST(OrreryModel, AnEllipseIsSampledFromAphelionToAphelion)
{
    // a = 2.5 AU, e = 0.1: perihelion 2.25 AU, aphelion 2.75 AU.
    SOrbit orbit = KeplerOrbit(2.5, 0.1, 0.0, false);
    SOrreryOrbit curve;
    SampleMinorOrbit(orbit, kJ2000, MeanObliquity(kJ2000), curve);
    EXPECT_TRUE(curve.closed);
    ASSERT_GT(curve.count, 100);
    ASSERT_LT(curve.count, 720);
    EXPECT_TRUE(InTimeOrder(curve));
    // The perihelion sample stands twice, in the middle.
    int atPerihelion = 0;
    for (int i = 0; i < curve.count; ++i)
        atPerihelion += curve.points[static_cast<std::size_t>(i)].jde == kJ2000 ? 1 : 0;
    EXPECT_EQ(atPerihelion, 2);
    EXPECT_NEAR(Radius(curve.points[static_cast<std::size_t>(curve.count / 2)]), 2.25, 1e-3);
    // Both ends lie near the aphelion, about half a period (721 days) away.
    EXPECT_NEAR(Radius(curve.points[0]), 2.75, 0.01);
    EXPECT_NEAR(Radius(curve.points[static_cast<std::size_t>(curve.count - 1)]), 2.75, 0.01);
    EXPECT_NEAR(kJ2000 - curve.points[0].jde, 721.0, 8.0);
    // Unused points follow with the empty date.
    EXPECT_EQ(curve.points[static_cast<std::size_t>(curve.count)].jde, kOrreryNoDate);
}

TEST(OrreryModel, AParabolaRunsOpenTo100AuOnBothSides)
{
    SOrbit parabola = KeplerOrbit(1.0, 1.0, 0.0, true);
    SOrreryOrbit curve;
    SampleMinorOrbit(parabola, kJ2000, MeanObliquity(kJ2000), curve);
    EXPECT_FALSE(curve.closed);
    ASSERT_GT(curve.count, 10);
    EXPECT_TRUE(InTimeOrder(curve));
    EXPECT_GT(Radius(curve.points[0]), 90.0);
    EXPECT_LE(Radius(curve.points[0]), 100.0);
    EXPECT_GT(Radius(curve.points[static_cast<std::size_t>(curve.count - 1)]), 90.0);

    // A perihelion beyond 100 AU gives no samples at all.
    SOrbit far = KeplerOrbit(150.0, 1.0, 0.0, true);
    SampleMinorOrbit(far, kJ2000, MeanObliquity(kJ2000), curve);
    EXPECT_EQ(curve.count, 0);
    EXPECT_FALSE(curve.closed);
}

TEST(OrreryModel, StepsGrowWithTheDistance)
{
    const struct {
        double r;
        double days;
    } kCases[] = {{0.3, 0.5}, {0.5, 1.0}, {1.5, 2.0}, {2.0, 4.0}, {4.0, 10.0},
                  {9.9, 40.0}, {15.0, 80.0}, {39.0, 160.0}, {40.0, 320.0}, {99.0, 320.0}};
    for (const auto& c : kCases)
        EXPECT_EQ(OrrerySampleStep(c.r), c.days) << c.r;
}

TEST(OrreryModel, DatesRecomputeOnlyWhatChanged)
{
    COrreryModel model;
    model.SetDate(kJde2024);
    EXPECT_EQ(model.OrbitSamplings(), 1);
    EXPECT_EQ(model.PositionComputations(), 1);
    // The same date again computes nothing.
    model.SetDate(kJde2024);
    EXPECT_EQ(model.PositionComputations(), 1);
    // A century exactly is not yet enough to sample the curves again.
    model.SetDate(kJde2024 + 36525.0);
    EXPECT_EQ(model.OrbitSamplings(), 1);
    EXPECT_EQ(model.PositionComputations(), 2);
    model.SetDate(kJde2024 + 36525.5);
    EXPECT_EQ(model.OrbitSamplings(), 2);
    EXPECT_EQ(model.m_orbitsJde, kJde2024 + 36525.5);
    // The Sun stays at the origin; the Earth is about 1 AU away.
    EXPECT_EQ(Radius(model.m_positions[0]), 0.0);
    EXPECT_NEAR(Radius(model.m_positions[3]), 1.0, 0.02);
}

TEST(OrreryModel, ChoosingAnAsteroidOrCometTakesItsOrbit)
{
    QTemporaryDir folder;
    const QString asteroids = folder.filePath(QStringLiteral("Asteroids.txt"));
    const QString comets = folder.filePath(QStringLiteral("Comets.txt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/Asteroids/Asteroids.txt"), asteroids));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/Comets/Comets.txt"), comets));
    CAsteroidCatalog asteroidCatalog(asteroids);
    CCometCatalog cometCatalog(comets);
    ASSERT_GT(asteroidCatalog.Count(), 2);
    ASSERT_GT(cometCatalog.Count(), 2);

    COrreryModel model;
    EXPECT_FALSE(model.SelectAsteroid(asteroidCatalog, -1));
    EXPECT_FALSE(model.SelectAsteroid(asteroidCatalog, asteroidCatalog.Count()));
    EXPECT_EQ(model.m_asteroidIndex, -1);
    EXPECT_EQ(model.m_names[kOrreryAsteroidRow], QStringLiteral("Asteroid"));

    ASSERT_TRUE(model.SelectAsteroid(asteroidCatalog, 0));
    const CAsteroidElems ceres = asteroidCatalog.Elements(0);
    EXPECT_EQ(model.m_names[kOrreryAsteroidRow], ceres.m_name);
    EXPECT_EQ(model.m_asteroidOrbit.axis, ceres.m_semiMajorAxis);
    EXPECT_EQ(model.m_asteroidOrbit.usesPerihelionDistance, 0);
    ASSERT_TRUE(model.SelectComet(cometCatalog, 1));
    const CCometElems comet = cometCatalog.Elements(1);
    EXPECT_EQ(model.m_cometOrbit.axis, comet.m_perihelionDistance);
    EXPECT_EQ(model.m_cometOrbit.epoch, comet.m_perihelionTime);
    EXPECT_EQ(model.m_cometOrbit.meanAnomaly, 0.0);
    EXPECT_EQ(model.m_cometOrbit.usesPerihelionDistance, 1);

    model.SetDate(kJde2024);
    // The asteroid's curve passes through its perihelion and aphelion distances.
    const SOrreryOrbit& curve = model.m_orbitCurves[kOrreryAsteroidRow - 1];
    EXPECT_TRUE(curve.closed);
    double nearest = 1e9;
    double farthest = 0.0;
    for (int i = 0; i < curve.count; ++i) {
        nearest = std::min(nearest, Radius(curve.points[static_cast<std::size_t>(i)]));
        farthest = std::max(farthest, Radius(curve.points[static_cast<std::size_t>(i)]));
    }
    EXPECT_NEAR(nearest, ceres.m_semiMajorAxis * (1.0 - ceres.m_eccentricity), 1e-3);
    EXPECT_NEAR(farthest, ceres.m_semiMajorAxis * (1.0 + ceres.m_eccentricity), 0.01);
    const double r = Radius(model.m_positions[kOrreryAsteroidRow]);
    EXPECT_GE(r, nearest - 1e-6);
    EXPECT_LE(r, farthest + 1e-6);
}

TEST(OrreryModel, ProjectionLooksFromTheChosenDirection)
{
    const QPointF centre(100.0, 100.0);
    const double degree = kDegToRad;
    const struct {
        double x, y, z;
        double inclination, azimuth;
        double column, row;
    } kCases[] = {
        // From above: the equinox to the right, longitude 90° up.
        {1, 0, 0, 0, 0, 110, 100},
        {0, 1, 0, 0, 0, 100, 90},
        {0, 0, 1, 0, 0, 100, 100},
        // Raising the azimuth turns the picture anticlockwise.
        {1, 0, 0, 0, 90, 100, 90},
        // Edge-on: the north pole up, longitude 90° towards the viewer.
        {0, 0, 1, 90, 0, 100, 90},
        {0, 1, 0, 90, 0, 100, 100},
        // From below: longitude 90° down.
        {0, 1, 0, 180, 0, 100, 110},
        // Halfway.
        {0, 1, 1, 45, 0, 100, 100 - 10 * std::sqrt(2.0)},
    };
    for (const auto& c : kCases) {
        const QPointF p = ProjectOrreryPoint(c.x, c.y, c.z, centre, 10.0, c.inclination * degree, c.azimuth * degree);
        EXPECT_NEAR(p.x(), c.column, 1e-9) << c.x << c.y << c.z << " " << c.inclination << " " << c.azimuth;
        EXPECT_NEAR(p.y(), c.row, 1e-9) << c.x << c.y << c.z << " " << c.inclination << " " << c.azimuth;
    }
    // In floating point: a tenth of a pixel stays a tenth of a pixel.
    EXPECT_NEAR(ProjectOrreryPoint(0.01, 0, 0, centre, 10.0, 0, 0).x(), 100.1, 1e-12);
}

TEST(OrreryModel, DragsTurnTheViewByHalfATurnPerCanvas)
{
    const struct {
        double start, delta, size, expected;
    } kAzimuths[] = {
        {0, 500, 500, 180},    // the full width: 180°
        {0, -250, 500, 270},   // left of 0 wraps once
        {300, 1000, 500, 300}, // 300 + 360, then 360 off
        {300, 1500, 500, 480}, // 300 + 540 - 360, not wrapped again
        {10, 0, 0, 10},        // a canvas without width does nothing
    };
    for (const auto& c : kAzimuths)
        EXPECT_DOUBLE_EQ(DragAzimuth(c.start, c.delta, c.size), c.expected) << c.start << " " << c.delta;
    const struct {
        double start, delta, size, expected;
    } kInclinations[] = {
        {90, 400, 400, 0},    // down the full height: 180° down, held at 0
        {0, -200, 400, 90},   // up half the height
        {170, -400, 400, 180},
        {45, 100, 0, 45},
    };
    for (const auto& c : kInclinations)
        EXPECT_DOUBLE_EQ(DragInclination(c.start, c.delta, c.size), c.expected) << c.start << " " << c.delta;
}

TEST(OrreryModel, ScaleFollowsTheOutermostIncludedPlanet)
{
    COrreryModel model;
    model.SetDate(kJde2024);
    model.m_include.fill(false);
    model.m_include[3] = true;
    // Only the Earth: the extent is 2.2368 AU, so a 500-pixel canvas draws
    // about 223.5 pixels per AU.
    EXPECT_NEAR(model.ComputeScale(500, 500), 500.0 / 2.2368, 0.05);
    EXPECT_NEAR(model.ComputeScale(800, 500), 500.0 / 2.2368, 0.05);
    model.m_include[9] = true;
    EXPECT_NEAR(model.ComputeScale(500, 500), 500.0 / 103.5963, 0.001);
    // The Sun alone: the Earth's orbit again, not a division by zero.
    model.m_include.fill(false);
    model.m_include[0] = true;
    const double sunOnly = model.ComputeScale(500, 500);
    EXPECT_TRUE(std::isfinite(sunOnly));
    EXPECT_NEAR(sunOnly, 500.0 / 2.2368, 0.05);
    // Nothing at all is drawn at a finite scale too.
    model.m_include.fill(false);
    EXPECT_TRUE(std::isfinite(model.ComputeScale(500, 500)));
}

TEST(OrreryModel, AnIncludedBodyWithoutAnIndexIsNotShown)
{
    COrreryModel model;
    model.m_includeAsteroid = true;
    model.m_includeComet = true;
    EXPECT_FALSE(model.IsRowShown(kOrreryAsteroidRow));
    EXPECT_FALSE(model.IsRowShown(kOrreryCometRow));
    EXPECT_TRUE(model.IsRowShown(0));
    EXPECT_FALSE(model.IsRowShown(12));
    // Nor does it set the scale: the Earth's orbit does.
    model.m_include.fill(false);
    EXPECT_NEAR(model.ComputeScale(500, 500), 500.0 / 2.2368, 0.05);
}

// The asteroids and comets of tests/fixtures/ephemeris, read by the
// catalogues and chosen as the orrery's, stand where PyEphem's two-body
// solution of the same elements puts them (minor_bodies.txt: the heliocentric
// place at the instant the light seen at the reference instant left the body,
// on the ecliptic and equinox of J2000). The orrery's frame is the J2000
// equator turned by the mean obliquity of the date, so the reference is turned
// the same way.
TEST(OrreryModel, AsteroidsAndCometsStandWhereTwoBodyMotionPutsThem)
{
    std::map<std::string, std::string> reference;
    {
        std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/minor_bodies.txt");
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t space = line.find(' ');
            if (!line.empty() && line[0] != '#' && space != std::string::npos)
                reference[line.substr(0, space)] = line.substr(space + 1);
        }
    }
    ASSERT_FALSE(reference.empty());
    const CAsteroidCatalog asteroids(QStringLiteral(ORBELUNE_FIXTURES "/ephemeris/Asteroids two-body.txt"));
    const CCometCatalog comets(QStringLiteral(ORBELUNE_FIXTURES "/ephemeris/Comets two-body.txt"));
    for (const std::string body : {"ceres", "phaethon", "encke", "neowise", "p1", "borisov"}) {
        SCOPED_TRACE(body);
        const QString name = QString::fromStdString(reference[body + ".name"]);
        const bool comet = reference[body + ".catalogue"] == "comet";
        COrreryModel model;
        bool chosen = false;
        for (int i = 0; i < (comet ? comets.Count() : asteroids.Count()) && !chosen; ++i) {
            const QString recordName = comet ? comets.Name(i)
                                              : asteroids.Name(i);
            if (recordName == name)
                chosen = comet ? model.SelectComet(comets, i) : model.SelectAsteroid(asteroids, i);
        }
        ASSERT_TRUE(chosen);
        const double jde = std::stod(reference[body + ".helio_jd_tt"]);
        model.SetDate(jde);
        const SOrreryPoint& p = model.m_positions[static_cast<std::size_t>(comet ? kOrreryCometRow : kOrreryAsteroidRow)];

        // The reference, ecliptic of J2000 -> J2000 equator -> the orrery's frame.
        const double lon = std::stod(reference[body + ".helio_lon"]) * kDegToRad;
        const double lat = std::stod(reference[body + ".helio_lat"]) * kDegToRad;
        const double r = std::stod(reference[body + ".helio_r"]);
        const double e[3] = {r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat)};
        const double q[3] = {e[0], e[1] * std::cos(kObliquityJ2000) - e[2] * std::sin(kObliquityJ2000),
                             e[1] * std::sin(kObliquityJ2000) + e[2] * std::cos(kObliquityJ2000)};
        const double eps = MeanObliquity(jde);
        const double expected[3] = {q[0], q[1] * std::cos(eps) + q[2] * std::sin(eps),
                                    q[2] * std::cos(eps) - q[1] * std::sin(eps)};
        const double got[3] = {p.x, p.y, p.z};
        double dot = 0.0;
        for (int i = 0; i < 3; ++i)
            dot += got[i] * expected[i];
        const double cosine = std::min(1.0, dot / (Radius(p) * r));
        EXPECT_LT(std::acos(cosine) * kRadToArcsec, 1.0);
        // The reference keeps distances in single precision.
        EXPECT_NEAR(Radius(p) / r, 1.0, 1e-6);
    }
}
