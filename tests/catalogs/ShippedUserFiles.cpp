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
    // What an observer points a telescope at: asteroids bright at opposition and the
    // well-known near-Earth ones, nothing beyond Neptune.
    EXPECT_GT(asteroidCount, 500);
    EXPECT_LT(asteroidCount, 2000);
    for (const char* name : {"Ceres", "Vesta", "Eros", "Phaethon", "Apophis", "Icarus", "Bennu"})
        EXPECT_TRUE(HasName(asteroids, asteroidCount, QString::fromUtf8(name))) << name;
    EXPECT_TRUE(std::all_of(asteroids.begin(), asteroids.begin() + asteroidCount,
                            [](const CAsteroidElems& a) { return a.m_semiMajorAxis < 30.0; }));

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
    // Hong Kong on land at Victoria Harbour, not at sea 100 km away.
    const auto hongKong = std::find_if(locations.begin(), locations.begin() + locationCount,
                                       [](const SLocationRecord& r) {
                                           return QString::fromUtf16(r.m_name) == QStringLiteral("Hong Kong, China");
                                       });
    ASSERT_NE(hongKong, locations.begin() + locationCount);
    const double latitude = hongKong->m_latitudeDegrees + hongKong->m_latitudeMinutes / 60.0
                            + hongKong->m_latitudeSeconds / 3600.0;
    const double longitude = hongKong->m_longitudeDegrees + hongKong->m_longitudeMinutes / 60.0
                             + hongKong->m_longitudeSeconds / 3600.0;
    EXPECT_NEAR(latitude, 22.28, 0.1);
    EXPECT_NEAR(longitude, 114.15, 0.1);

    EXPECT_TRUE(messages.Ids().empty());
}
