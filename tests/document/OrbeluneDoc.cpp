#include "DocTestSupport.h"

#include "Constants.h"

#include <string>

TEST(OrbeluneDoc, StartsWithEverySettingZero)
{
    COrbeluneDoc doc;
    std::map<QString, QString> zero = Snapshot(doc);
    for (const auto& [key, value] : zero) {
        const bool empty = value.isEmpty() || value == QStringLiteral("0")
            || value == QStringLiteral("0,0,0,0,0,");
        EXPECT_TRUE(empty) << key.toStdString() << " = " << value.toStdString();
    }
}

// Civil times of real places and the universal times they stand for, from the
// offsets of the tz database (America/New_York, America/Denver, Europe/London,
// Australia/Sydney, Australia/Adelaide): with daylight-saving time on, local
// time runs an hour ahead of the place's standard zone.
TEST(OrbeluneDoc, DaylightSavingCorrection)
{
    const struct {
        const char* place;
        double zone; // standard time, hours east of Greenwich
        bool dst;
        CDateTime local;
        CDateTime universal;
    } cases[] = {
        // Eastern daylight time, UTC-4.
        {"New York", -5.0, true, {CDateTime::kLocal, 2024, 7, 4, 12, 0, 0},
         {CDateTime::kUniversal, 2024, 7, 4, 16, 0, 0}},
        // Mountain daylight time, UTC-6, into the next day.
        {"Denver", -7.0, true, {CDateTime::kLocal, 2024, 7, 4, 21, 30, 0},
         {CDateTime::kUniversal, 2024, 7, 5, 3, 30, 0}},
        // Mountain standard time in winter, UTC-7.
        {"Denver", -7.0, false, {CDateTime::kLocal, 2024, 1, 15, 12, 0, 0},
         {CDateTime::kUniversal, 2024, 1, 15, 19, 0, 0}},
        // British summer time, UTC+1, back into the day before.
        {"London", 0.0, true, {CDateTime::kLocal, 2024, 6, 21, 0, 30, 0},
         {CDateTime::kUniversal, 2024, 6, 20, 23, 30, 0}},
        // Australian eastern daylight time, UTC+11.
        {"Sydney", 10.0, true, {CDateTime::kLocal, 2024, 1, 15, 9, 0, 0},
         {CDateTime::kUniversal, 2024, 1, 14, 22, 0, 0}},
        // Australian central daylight time, UTC+10:30, back into the old year.
        {"Adelaide", 9.5, true, {CDateTime::kLocal, 2024, 1, 1, 0, 15, 0},
         {CDateTime::kUniversal, 2023, 12, 31, 13, 45, 0}},
    };
    const auto same = [](const CDateTime& a, const CDateTime& b) {
        return a.m_year == b.m_year && a.m_month == b.m_month && a.m_day == b.m_day && a.m_hour == b.m_hour
            && a.m_minute == b.m_minute && a.m_second == b.m_second && a.m_kind == b.m_kind;
    };
    const auto text = [](const CDateTime& t) {
        return std::to_string(t.m_year) + "-" + std::to_string(t.m_month) + "-" + std::to_string(t.m_day) + " "
            + std::to_string(t.m_hour) + ":" + std::to_string(t.m_minute) + ":" + std::to_string(t.m_second);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + (c.dst ? " in summer time" : " in standard time"));
        COrbeluneDoc doc;
        doc.m_location.Set(c.place, 0.0, 0.0, c.zone, 0.0, 0);
        doc.m_dst = c.dst;
        doc.SetLocalTime(c.local);
        EXPECT_TRUE(same(doc.m_universalTime, c.universal)) << text(doc.m_universalTime);
        COrbeluneDoc back;
        back.m_location.Set(c.place, 0.0, 0.0, c.zone, 0.0, 0);
        back.m_dst = c.dst;
        back.SetUniversalTime(c.universal);
        EXPECT_TRUE(same(back.m_localTime, c.local)) << text(back.m_localTime);
    }
}

TEST(OrbeluneDoc, BodiesBySolarSystemIndex)
{
    COrbeluneDoc doc;
    doc.m_planetsMoon = true;
    doc.m_planetsPluto = true;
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
