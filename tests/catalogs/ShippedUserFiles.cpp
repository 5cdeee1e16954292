#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "LocationsFile.h"
#include "MeteorShower.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

// The default user catalogues shipped in the program folder, read by the
// program's own readers.
namespace {

QString Shipped(const QString& relative)
{
    return QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/") + relative;
}

template <typename Record>
bool HasName(const std::vector<Record>& records, int count, const QString& part)
{
    return std::any_of(records.begin(), records.begin() + count,
                       [&](const Record& r) { return r.m_name.contains(part); });
}

} // namespace

TEST(ShippedUserFiles, ReadWithoutAMessage)
{
    CMessageRecorder messages;

    std::vector<CAsteroidElems> asteroids;
    int asteroidCount = 0;
    ASSERT_TRUE(CAsteroidCatalog::Read(Shipped(QStringLiteral("Asteroids/Asteroids.txt")), asteroids,
                                       asteroidCount));
    EXPECT_GT(asteroidCount, 5000);
    EXPECT_TRUE(HasName(asteroids, asteroidCount, QStringLiteral("Ceres")));

    std::vector<CCometElems> comets;
    int cometCount = 0;
    ASSERT_TRUE(CCometCatalog::Read(Shipped(QStringLiteral("Comets/Comets.txt")), comets, cometCount));
    EXPECT_GT(cometCount, 500);
    EXPECT_TRUE(HasName(comets, cometCount, QStringLiteral("Halley")));

    std::vector<CMeteorShower> showers;
    int showerCount = 0;
    ASSERT_TRUE(ReadMeteorShowerFile(Shipped(QStringLiteral("Meteor Showers/Meteor Showers.txt")),
                                     showers, showerCount));
    EXPECT_GT(showerCount, 30);
    EXPECT_TRUE(HasName(showers, showerCount, QStringLiteral("Perseids")));

    std::vector<SLocationRecord> locations;
    int locationCount = 0;
    ASSERT_TRUE(ReadLocationsFile(Shipped(QStringLiteral("Locations/Locations.dat")), locations,
                                  locationCount));
    EXPECT_GT(locationCount, 3000);

    EXPECT_TRUE(messages.Ids().empty());
}
