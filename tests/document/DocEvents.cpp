#include "AsteroidCatalog.h"
#include "Constants.h"
#include "DeltaT.h"
#include "DocEvents.h"
#include "OrbeluneDoc.h"
#include "SiderealTime.h"
#include "Sun.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Puts the shipped asteroid catalogue where the user's copy lives.
void InstallUserAsteroids()
{
    const QString target = CAsteroidCatalog::GetPath(true);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/Asteroids/Asteroids.txt"), target));
}

} // namespace

TEST(DocEvents, AsteroidTransitIsWhenItCrossesTheMeridian)
{
    InstallUserAsteroids();
    COrbeluneDoc doc;
    doc.m_location.Set("Test", -105.0 * kDegToRad, 40.0 * kDegToRad, -7.0, 0.0, 0);
    doc.m_viewAtmRef = true;

    CDateTime date { CDateTime::kLocal, 2024, 9, 15, 0, 0, 0 };
    double altitude = 0.0;
    ASSERT_TRUE(FindAsteroidRiseTransitSet(doc, date, 0, kTransitEvent, &altitude));
    EXPECT_EQ(date.m_day, 15);

    // At the time found, the local sidereal time equals the asteroid's
    // topocentric right ascension.
    CDateTime universal = date;
    universal.ToUniversal(doc.m_location.m_timeZone, doc.GetDstCorrection());
    const double jd = universal.GetJulianDate();
    const double jde = jd + DeltaT(jd);
    SSun sun;
    SunApparentPosition(sun, jd, jde, doc.m_location);
    CAsteroidCatalog catalog;
    catalog.Update(doc.m_location, sun.m_ra, sun.m_dec, sun.m_distance, jd, jde);
    const double hourAngle = std::remainder(
        SiderealTime(jd, jde, doc.m_location.m_longitude) - catalog.Results().m_raTopocentric[0], kTwoPi);
    EXPECT_LT(std::fabs(hourAngle) * kRadToHour * 60.0, 0.2); // minutes of time
    EXPECT_GT(altitude, 0.0);

    // An index the file does not have: no event.
    CDateTime none { CDateTime::kLocal, 2024, 9, 15, 0, 0, 0 };
    double untouched = 5.0;
    EXPECT_FALSE(FindAsteroidRiseTransitSet(doc, none, catalog.Count(), kRiseEvent, &untouched));
    EXPECT_EQ(none.m_hour, -1);
    EXPECT_EQ(untouched, 5.0);
}

// A damaged user catalogue is said at the start. The rise and set searches
// read the file again for each search, and the document reads it again after
// the editor's OK: the same damage is not said again. A new start says it.
TEST(DocEvents, ADamagedUserCatalogueIsSaidAtTheStartOnly)
{
    const QString path = CAsteroidCatalog::GetPath(true);
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("user/Asteroids damaged.txt")), path));
    QTemporaryDir program;
    CMessageRecorder messages;
    const auto said = [&messages, &path] {
        return std::count_if(messages.Messages().begin(), messages.Messages().end(), [&path](const SMessage& m) {
            return m.id == 16395 && m.text.contains(path);
        });
    };
    {
        COrbeluneDoc doc(program.path());
        EXPECT_EQ(said(), 1);
        for (const int event : {kRiseEvent, kTransitEvent, kSetEvent}) {
            CDateTime date { CDateTime::kLocal, 2024, 9, 15, 0, 0, 0 };
            double azimuth = 0.0;
            EXPECT_FALSE(FindAsteroidRiseTransitSet(doc, date, 0, event, &azimuth));
        }
        doc.m_asteroidCatalog.Reload();
        EXPECT_EQ(doc.m_asteroidCatalog.Count(), 0);
        EXPECT_EQ(said(), 1);
    }
    COrbeluneDoc again(program.path());
    EXPECT_EQ(said(), 2);
    QFile::remove(path);
}
