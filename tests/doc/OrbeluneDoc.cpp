/*
 * Tests a document straight from its constructor, before any defaults. It also tests the
 * daylight-saving correction, lookups of solar-system bodies by index with range checks, and the
 * order RestoreDefaultSettings keeps: reset, then the caller's callback, then save.
 */
#include "DocTestSupport.h"

#include "Constants.h"

TEST(OrbeluneDoc, StartsWithEverySettingZero)
{
    COrbeluneDoc doc;
    std::map<QString, QString> zero = Snapshot(doc);
    for (const auto& [key, value] : zero) {
        // "0,0,0,0,0," is how an all-zero multi-part value appears in a snapshot, so it counts as
        // empty.
        const bool empty = value.isEmpty() || value == QStringLiteral("0")
            || value == QStringLiteral("0,0,0,0,0,");
        EXPECT_TRUE(empty) << key.toStdString() << " = " << value.toStdString();
    }
}

TEST(OrbeluneDoc, DaylightSavingCorrection)
{
    COrbeluneDoc doc;
    doc.m_dst = false;
    EXPECT_EQ(doc.GetDstCorrection(), 0.0);
    doc.m_dst = true;
    EXPECT_EQ(doc.GetDstCorrection(), -1.0);
}

TEST(OrbeluneDoc, BodiesBySolarSystemIndex)
{
    COrbeluneDoc doc;
    doc.m_planetsMoon = true;
    doc.m_planetsPluto = true;
    // Valid indices run from 0 to 9. Index 4 is in range but its body is not enabled, while -1 and
    // 10 are refused outright and give nullptr colours.
    EXPECT_TRUE(doc.IsBodyShown(3));
    EXPECT_TRUE(doc.IsBodyShown(9));
    EXPECT_FALSE(doc.IsBodyShown(4));
    EXPECT_FALSE(doc.IsBodyShown(-1));
    EXPECT_FALSE(doc.IsBodyShown(10));
    EXPECT_EQ(doc.GetBodyColors(0), doc.m_planetsSunColor);
    EXPECT_EQ(doc.GetBodyColors(3), doc.m_planetsMoonColor);
    EXPECT_EQ(doc.GetBodyColors(9), doc.m_planetsPlutoColor);
    EXPECT_EQ(doc.GetBodyColors(10), nullptr);
    EXPECT_EQ(doc.GetBodyColors(-1), nullptr);
}

using DocRestoreTest = CDocStoreTest;

// The chart view moves its centre between the reset and the save, so the
// stored centre is the one it shows.
TEST_F(DocRestoreTest, RecentringRunsBetweenResetAndSave)
{
    COrbeluneDoc doc;
    SetAllDefaults(doc);
    doc.m_viewAziCtr = 1.0;
    doc.m_showStars = false;
    double azimuthSeen = 0.0;
    // The callback sees kPi, not 1.0, so the reset has already run. Its 1.25 reaches the store, so
    // the save comes after the callback.
    doc.RestoreDefaultSettings([&doc, &azimuthSeen] {
        azimuthSeen = doc.m_viewAziCtr;
        doc.m_viewRightAscCtr = 1.25;
    });
    EXPECT_EQ(azimuthSeen, kPi);
    EXPECT_TRUE(doc.m_showStars);
    EXPECT_EQ(Stored(QStringLiteral("View"), QStringLiteral("RightAscCtr")).toDouble(), 1.25);
    EXPECT_EQ(Stored(QStringLiteral("Stars"), QStringLiteral("Stars")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(Stored(QStringLiteral("Compass Rose"), QStringLiteral("LabelFont1")).isValid());
}
