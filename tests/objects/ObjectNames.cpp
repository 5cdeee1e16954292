// The display names of the objects on the chart.

#include "ObjectNames.h"

#include "AsteroidCatalog.h"
#include "ObjectTestSupport.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A document without catalogues holding three stars: one with a proper name
// and a Bayer letter, one with only a Bayer letter with its index, one with
// no designation at all.
struct SNamedStars {
    SNamedStars()
    {
        SStar named;
        named.nameNumber = 1;
        named.bayerLetter = u'α';
        named.constellation = 13; // Canis Major
        SStar lettered;
        lettered.bayerLetter = u'α';
        lettered.bayerIndex = u'2';
        lettered.constellation = 48; // Libra
        SStar flamsteed;
        flamsteed.flamsteed = 58;
        flamsteed.constellation = 59; // Orion
        doc.m_starCatalog.m_stars = {named, lettered, flamsteed, SStar()};
        doc.m_starCatalog.m_names[1] = QStringLiteral("Sirius");
    }
    COrbeluneDoc doc;
};

} // namespace

TEST(ObjectNames, EachKindIsNamedFromItsCatalogue)
{
    COrbeluneDoc& doc = ReferenceDocument();
    const struct {
        int kind;
        int index;
        const char* name;
    } cases[] = {
        {ObjectStar, StarIndex(doc, QStringLiteral("Sirius")), "Sirius"},
        {ObjectDeepSky, DeepSkyIndex(doc, QStringLiteral("M 31")), "Andromeda Galaxy"},
        {ObjectSolarSystem, 0, "Sun"},
        {ObjectSolarSystem, 3, "Moon"},
        {ObjectSolarSystem, 5, "Jupiter"},
        {ObjectSolarSystem, 9, "Pluto"},
        {ObjectPlanetMoon, 14, "Io"},
        {ObjectPlanetMoon, 23, "Titan"},
        {ObjectPlanetMoon, 31, "Triton"},
        {ObjectAntisolarPoint, 0, "Antisolar point"},
        {ObjectEarthShadow, 0, "Earth’s shadow"},
        {ObjectAsteroid, AsteroidIndex(doc, QStringLiteral("(1) Ceres")), "(1) Ceres"},
        {ObjectComet, CometIndex(doc, QStringLiteral("1P/Halley")), "1P/Halley"},
        {ObjectMeteorShower, MeteorShowerIndex(doc, QStringLiteral("Perseids")), "Perseids"},
        // Kinds without a name here, and indexes that name nothing.
        {ObjectConstellation, 0, ""},
        {ObjectAsterism, 0, ""},
        {ObjectMoonShadow, 32, ""},
        {ObjectFixedEquatorial, -1, ""},
        {ObjectPointer, -1, ""},
        {ObjectSolarSystem, 10, ""},
        {ObjectSolarSystem, -1, ""},
        {ObjectPlanetMoon, 11, ""},
        {ObjectPlanetMoon, 32, ""},
        {ObjectStar, -1, ""},
        {ObjectStar, doc.m_starCatalog.Count(), ""},
        {ObjectDeepSky, doc.m_dsoCatalog.Count(), ""},
        {ObjectAsteroid, doc.m_asteroidCatalog.Count(), ""},
        {ObjectComet, -1, ""},
        {ObjectMeteorShower, doc.m_meteorShowerCount, ""},
        {18, 0, ""},
        {-1, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetObjectName(doc, c.kind, c.index), QString::fromUtf8(c.name)) << c.kind << " " << c.index;
}

TEST(ObjectNames, StarsAreNamedByTheirFirstDesignation)
{
    SNamedStars f;
    f.doc.m_prefsBayerType = 0;
    EXPECT_EQ(GetObjectName(f.doc, ObjectStar, 0), QStringLiteral("Sirius")) << "the proper name wins";
    EXPECT_EQ(GetObjectName(f.doc, ObjectStar, 1), QStringLiteral("Alpha2 Librae"));
    EXPECT_EQ(GetObjectName(f.doc, ObjectStar, 2), QStringLiteral("58 Orionis"));
    f.doc.m_prefsBayerType = 1;
    EXPECT_EQ(GetObjectName(f.doc, ObjectStar, 1), QStringLiteral("α2 Librae")) << "the Bayer preference";

    // Without any designation or number file: "Star", and no message for the
    // missing number files beyond one each (the catalogue reports them once).
    CMessageRecorder messages;
    EXPECT_EQ(GetObjectName(f.doc, ObjectStar, 3), QStringLiteral("Star"));
    EXPECT_EQ(GetObjectName(f.doc, ObjectStar, 3), QStringLiteral("Star"));
    EXPECT_LE(messages.Messages().size(), 4u);
    messages.Clear();
    EXPECT_TRUE(StarDesignation(f.doc, 3, false).isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(ObjectNames, ShippedStarsWithoutNamesAreNamedByTheirNumbers)
{
    COrbeluneDoc& doc = ReferenceDocument();
    // The faintest star of the catalogue has no name, letter or Flamsteed number.
    const int faint = doc.m_starCatalog.Count() - 1;
    const QString name = GetObjectName(doc, ObjectStar, faint);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, StarDesignation(doc, faint).isEmpty() ? QStringLiteral("Star") : StarDesignation(doc, faint));
}

TEST(ObjectNames, EmptyAndOneCharacterNamesAreNamesLikeAnyOther)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Asteroids.txt"));
    CAsteroidElems empty;
    empty.m_semiMajorAxis = 2.0;
    CAsteroidElems single = empty;
    single.m_name = QStringLiteral("X");
    ASSERT_TRUE(CAsteroidCatalog::Write(path, {empty, single}, 2));
    COrbeluneDoc doc;
    ASSERT_TRUE(doc.m_asteroidCatalog.Reload(path));
    ASSERT_EQ(doc.m_asteroidCatalog.Count(), 2);
    EXPECT_EQ(GetObjectName(doc, ObjectAsteroid, 0), QString());
    EXPECT_EQ(GetObjectName(doc, ObjectAsteroid, 1), QStringLiteral("X"));
}

TEST(ObjectNames, DeepSkyObjectsAreNamedByTheirCommonNameElseTheirNumber)
{
    COrbeluneDoc doc;
    CDsoEntry named;
    named.m_commonName = 1;
    named.m_catalogNumber = QStringLiteral("M 42");
    CDsoEntry numbered;
    numbered.m_catalogNumber = QStringLiteral("NGC 7000");
    numbered.m_otherCatalogNumber = QStringLiteral("C 20");
    CDsoEntry unusedSlot;
    unusedSlot.m_commonName = 7; // a slot without a name
    unusedSlot.m_catalogNumber = QStringLiteral("IC 434");
    doc.m_dsoCatalog.m_dsos = {named, numbered, unusedSlot};
    doc.m_dsoCatalog.m_names[1] = QStringLiteral("Orion Nebula");
    EXPECT_EQ(GetObjectName(doc, ObjectDeepSky, 0), QStringLiteral("Orion Nebula"));
    EXPECT_EQ(GetObjectName(doc, ObjectDeepSky, 1), QStringLiteral("NGC 7000")) << "the second number is not used";
    EXPECT_EQ(GetObjectName(doc, ObjectDeepSky, 2), QStringLiteral("IC 434"));
}
