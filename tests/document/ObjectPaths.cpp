/*
 * Tests object paths. AddPath computes a run of positions for a solar-system body or an asteroid,
 * starting at the chart's instant and advancing by a step of days, hours and minutes. Each
 * position must match what a second document's own update routines give when that document is set
 * to the same instant. Further tests check that adding paths leaves the document's time and body
 * positions unchanged, that each object has one path, replaced in place, that paths which cannot
 * be computed keep only their header, and that a new document clears them. The asteroid cases
 * first write a one-asteroid user catalogue through CUserAsteroids.
 */
#include "AsteroidCatalog.h"
#include "Constants.h"
#include "OrbeluneDoc.h"
#include "Rotation.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// About 0.0002 arcseconds: the path and the reference run the same routines.
constexpr double kSameRoutineTolerance = 1e-9;

void PlaceDoc(COrbeluneDoc& doc)
{
    // Longitude 71° west, latitude 42.4° and zone −5 h; with daylight saving on, local time runs
    // at UTC−4.
    doc.m_location.Set("Test", -71.0 * kDegToRad, 42.4 * kDegToRad, -5.0, 0.0, 0);
    doc.m_dst = true;
    doc.SetLocalTime(CDateTime { CDateTime::kLocal, 2024, 6, 20, 21, 30, 0 });
}

// A one-asteroid catalogue (Ceres) in the user's file, removed afterwards.
class CUserAsteroids {
public:
    // The catalogue is written when the object is built, so each test makes it before any document
    // reloads its asteroids.
    CUserAsteroids()
    {
        CAsteroidElems ceres;
        ceres.m_name = QStringLiteral("Ceres");
        ceres.m_epochYear = 2024;
        ceres.m_epochMonth = 9;
        ceres.m_epochDay = 11;
        ceres.m_meanAnomaly = 138.12714;
        ceres.m_perihelionArg = 73.29802;
        ceres.m_node = 80.25394;
        ceres.m_inclination = 10.58788;
        ceres.m_eccentricity = 0.0791534;
        ceres.m_semiMajorAxis = 2.7667094;
        ceres.m_absoluteMagnitude = 3.34;
        ceres.m_slope = 0.12;
        EXPECT_TRUE(CAsteroidCatalog::Write(CAsteroidCatalog::GetPath(true), { ceres }, 1));
    }
    ~CUserAsteroids() { QFile::remove(CAsteroidCatalog::GetPath(false)); }
    // Copying is disabled, so the file is removed by one destructor only.
    CUserAsteroids(const CUserAsteroids&) = delete;
    CUserAsteroids& operator=(const CUserAsteroids&) = delete;
};

struct SDirect {
    double ra, dec, mag, dist;
};

// The object computed by the document's updates on a separate document set
// to the instant.
SDirect ComputeDirectly(COrbeluneDoc& ref, int type, int index, double jd)
{
    // The reference document is moved to each instant before it is updated. The Sun is updated for
    // every kind of object, and index 0 returns the Sun's own values.
    ref.SetJulianDate(jd);
    ref.UpdateSun();
    if (type == PathObjectAsteroid) {
        ref.UpdateAsteroids();
        // Entry 0 is read whatever the index, because the user catalogue holds only Ceres.
        const SMinorBodyResults& r = ref.m_asteroidCatalog.Results();
        return { r.m_raTopocentric[0], r.m_decTopocentric[0], r.m_magnitude[0], r.m_distance[0] };
    }
    if (index == 0)
        return { ref.m_sun.m_topocentricRa, ref.m_sun.m_topocentricDec, ref.m_sun.m_magnitude,
                 ref.m_sun.m_distance };
    // The Moon's distance is taken in Earth radii, the unit the path is expected to hold.
    if (index == kPathMoonIndex) {
        ref.UpdateMoon();
        return { ref.m_moon.m_topocentricRa, ref.m_moon.m_topocentricDec, ref.m_moon.m_magnitude,
                 ref.m_moon.m_distanceEarthRadii };
    }
    ref.UpdatePlanets();
    const SPlanet& p = *ref.GetPlanet(index);
    return { p.m_topocentricRa, p.m_topocentricDec, p.m_magnitude, p.m_distance };
}

} // namespace

TEST(ObjectPaths, PositionsMatchTheObjectComputedAtEachInstant)
{
    const CUserAsteroids asteroids;
    struct SCase {
        int type, index, count, days, hours, minutes, pathType;
    };
    // The columns are type, index and count, then the step's days, hours and minutes. The Sun case
    // takes 25 hourly positions, so a full day, night included, is covered.
    const SCase cases[] = {
        { PathObjectSolarSystem, 4, 6, 10, 0, 0, PathCoordsEquatorial },    // Mars
        { PathObjectSolarSystem, 3, 5, 0, 6, 0, PathCoordsEquatorial },     // Moon, Earth radii
        { PathObjectSolarSystem, 0, 25, 0, 1, 0, PathCoordsHorizontal },    // Sun over a day
        { PathObjectSolarSystem, 5, 4, 1, 2, 3, PathCoordsHorizontal },     // Jupiter
        { PathObjectAsteroid, 0, 3, 5, 0, 0, PathCoordsEquatorial },        // Ceres
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index);
        COrbeluneDoc doc;
        PlaceDoc(doc);
        doc.AddPath({c.type, c.index, c.count, c.days, c.hours, c.minutes, 1, 5, 0, 1, 1, 0, 0,
                    c.pathType});
        ASSERT_EQ(doc.m_paths.size(), 1u);
        const SPath& path = *doc.m_paths.front();
        EXPECT_EQ(path.numPositions, c.count);

        COrbeluneDoc ref;
        PlaceDoc(ref);
        // The reference reads the user catalogue written by CUserAsteroids.
        ref.m_asteroidCatalog.Reload();
        // The step in days; for Jupiter it is 1 + 2/24 + 3/1440 ≈ 1.08542.
        const double step = c.days + c.hours / 24.0 + c.minutes / 1440.0;
        // The first position is the chart's instant (21:30 daylight time = 01:30 UT).
        EXPECT_NEAR(path.posJd[0], doc.m_jd, 1e-9);
        bool belowHorizon = false;
        for (int i = 0; i < c.count; ++i) {
            // Position i lies i steps after the chart's instant; a tolerance of 1e-8 days is under
            // a millisecond.
            EXPECT_NEAR(path.posJd[i], doc.m_jd + i * step, 1e-8) << i;
            const SDirect d = ComputeDirectly(ref, c.type, c.index, path.posJd[i]);
            double lon = d.ra, lat = d.dec;
            // Horizontal paths are compared after turning the reference's RA and Dec into azimuth
            // and altitude, using the sidereal time at that instant.
            if (c.pathType == PathCoordsHorizontal) {
                SRotation toHorizontal;
                EquToHorMatrix(toHorizontal, ref.m_location.m_latitude, ref.m_siderealTime);
                RotateDirection(toHorizontal, lon, lat, d.ra, d.dec);
                // Any negative altitude marks the path as reaching below the horizon; only the Sun
                // case checks this flag.
                belowHorizon = belowHorizon || path.posCoord2[i] < 0.0;
            }
            EXPECT_NEAR(path.posCoord1[i], lon, kSameRoutineTolerance) << i;
            EXPECT_NEAR(path.posCoord2[i], lat, kSameRoutineTolerance) << i;
            EXPECT_NEAR(path.posMag[i], d.mag, 1e-9) << i;
            EXPECT_NEAR(path.posDist[i], d.dist, 1e-9) << i;
        }
        if (c.index == kPathMoonIndex && c.type == PathObjectSolarSystem) {
            EXPECT_GT(path.posDist[0], 50.0); // Earth radii, not AU
        }
        if (c.index == 0 && c.pathType == PathCoordsHorizontal) {
            EXPECT_TRUE(belowHorizon); // night hours are kept, not clipped
        }
    }
}

TEST(ObjectPaths, AddingAPathLeavesTheDocumentsTimeAndBodiesAlone)
{
    const CUserAsteroids asteroids;
    COrbeluneDoc doc;
    PlaceDoc(doc);
    doc.m_asteroidCatalog.Reload();
    doc.UpdateSun();
    doc.UpdateMoon();
    doc.UpdatePlanets();
    doc.UpdateAsteroids();
    const CDateTime local = doc.m_localTime;
    const CDateTime universal = doc.m_universalTime;
    const double jd = doc.m_jd, jde = doc.m_jde, lst = doc.m_siderealTime, eps = doc.m_obliquity;
    const double sunRa = doc.m_sun.m_topocentricRa, moonRa = doc.m_moon.m_topocentricRa;
    const double marsRa = doc.GetPlanet(4)->m_topocentricRa;
    const double ceresRa = doc.m_asteroidCatalog.Results().m_raTopocentric[0];

    // These three paths reach from 29 to 87 days ahead. If AddPath moved the document's own time
    // or bodies, the exact comparisons below would catch it.
    doc.AddPath({PathObjectSolarSystem, 3, 30, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsHorizontal});
    doc.AddPath({PathObjectSolarSystem, 4, 30, 3, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    doc.AddPath({PathObjectAsteroid, 0, 30, 3, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});

    // Exact equality: a value recomputed for the same instant fails if it differs in its last bit.
    EXPECT_EQ(doc.m_localTime.GetJulianDate(), local.GetJulianDate());
    EXPECT_EQ(doc.m_localTime.m_kind, local.m_kind);
    EXPECT_EQ(doc.m_universalTime.GetJulianDate(), universal.GetJulianDate());
    EXPECT_EQ(doc.m_jd, jd);
    EXPECT_EQ(doc.m_jde, jde);
    EXPECT_EQ(doc.m_siderealTime, lst);
    EXPECT_EQ(doc.m_obliquity, eps);
    EXPECT_EQ(doc.m_sun.m_topocentricRa, sunRa);
    EXPECT_EQ(doc.m_moon.m_topocentricRa, moonRa);
    EXPECT_EQ(doc.GetPlanet(4)->m_topocentricRa, marsRa);
    EXPECT_EQ(doc.m_asteroidCatalog.Results().m_raTopocentric[0], ceresRa);
}

TEST(ObjectPaths, OnePathPerObjectInInsertionOrderAndRemoval)
{
    COrbeluneDoc doc;
    PlaceDoc(doc);
    doc.AddPath({PathObjectSolarSystem, 4, 10, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    doc.AddPath({PathObjectSolarSystem, 0, 10, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    // Kept as a raw pointer so the record's identity can be checked after it is replaced.
    const SPath* mars = doc.m_paths[0].get();

    // Adding again replaces in place: same record, same place, new header.
    doc.AddPath({PathObjectSolarSystem, 4, 3, 0, 0, 0, 2, 0, 90, 0, 0, 1, 1, PathCoordsHorizontal});
    ASSERT_EQ(doc.m_paths.size(), 2u);
    EXPECT_EQ(doc.m_paths[0].get(), mars);
    EXPECT_EQ(mars->numPositions, 3);
    // The ninth field of the new header, 90, becomes the label angle.
    EXPECT_EQ(mars->labelAngle, 90);
    EXPECT_EQ(mars->pathType, PathCoordsHorizontal);
    // A zero interval puts every position at the same instant and place.
    EXPECT_EQ(mars->posJd[2], mars->posJd[0]);
    EXPECT_EQ(mars->posCoord1[2], mars->posCoord1[0]);
    // FindPath matches on type and index, and index 9 has no path here.
    EXPECT_EQ(doc.FindPath(PathObjectSolarSystem, 0), doc.m_paths[1].get());
    EXPECT_EQ(doc.FindPath(PathObjectSolarSystem, 9), nullptr);

    // A record that is not in the list and a null pointer are both ignored.
    SPath stranger;
    doc.RemovePath(&stranger);
    doc.RemovePath(nullptr);
    EXPECT_EQ(doc.m_paths.size(), 2u);
    // Removing Mars moves the Sun's path up to index 0.
    doc.RemovePath(mars);
    ASSERT_EQ(doc.m_paths.size(), 1u);
    EXPECT_EQ(doc.m_paths[0]->objectIndex, 0);
    doc.RemoveAllPaths();
    EXPECT_TRUE(doc.m_paths.empty());
}

TEST(ObjectPaths, PathsThatCannotBeComputedKeepTheirHeaderOnly)
{
    CMessageRecorder messages; // the missing comet file is reported
    struct SCase {
        int type, index, count, expectedCount;
    };
    // The requested count is kept even when no position is computed, zero and negative counts
    // included, and the header still records the type.
    const SCase cases[] = {
        { PathObjectSolarSystem, 10, 5, 5 }, // past Pluto
        { 6, 12, 5, 5 },                     // a planetary moon has no path
        { PathObjectComet, 0, 5, 5 },        // empty comet catalogue
        { PathObjectSolarSystem, 4, 0, 0 },
        { PathObjectSolarSystem, 4, -3, -3 },
    };
    for (const SCase& c : cases) {
        COrbeluneDoc doc;
        PlaceDoc(doc);
        doc.AddPath({c.type, c.index, c.count, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});
        ASSERT_EQ(doc.m_paths.size(), 1u);
        EXPECT_EQ(doc.m_paths[0]->objectType, c.type);
        EXPECT_EQ(doc.m_paths[0]->numPositions, c.expectedCount);
        // A zero first instant shows that no position was filled.
        EXPECT_EQ(doc.m_paths[0]->posJd[0], 0.0) << c.type << " " << c.index;
    }

    // A count above the record's room (possible from a chart file) is held to it.
    COrbeluneDoc doc;
    PlaceDoc(doc);
    doc.AddPath({PathObjectSolarSystem, 0, 5000, 0, 1, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    // At one-hour steps, passing jd + 41 days needs more than 984 steps after the first, so the
    // clamped count was actually filled, not left empty.
    EXPECT_EQ(doc.m_paths[0]->numPositions, kMaxPathPositions);
    EXPECT_GT(doc.m_paths[0]->posJd[kMaxPathPositions - 1], doc.m_jd + 41.0);
}

TEST(ObjectPaths, NewDocumentRemovesEveryPath)
{
    CMessageRecorder messages;
    COrbeluneDoc doc;
    PlaceDoc(doc);
    doc.AddPath({PathObjectSolarSystem, 0, 3, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, PathCoordsEquatorial});
    // A new document drops every path the old chart held.
    doc.OnNewDocument();
    EXPECT_TRUE(doc.m_paths.empty());
}
