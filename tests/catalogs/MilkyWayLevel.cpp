#include "MilkyWayLevel.h"

#include "CatalogWriters.h"
#include "Constants.h"
#include "SkyCellIndex.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::vector<SFlaggedPoint> Points(int count)
{
    std::vector<SFlaggedPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<std::uint8_t>(i % 3 != 0), SPackedRaDec::FromRadians(0.1 * i, -0.2 + 0.01 * i)});
    return points;
}

} // namespace

TEST(MilkyWayLevel, EachLevelReadsItsOwnFile)
{
    CTestDataFolder data;
    for (int level : {1, 2, 4, 5})
        data.Write(QStringLiteral("Milky Way/Level %1.dat").arg(level), EncodeMilkyWayFile(Points(level * 2)));

    CMessageRecorder messages;
    CMilkyWayLevel levels[5];
    for (int i = 0; i < 5; ++i) {
        levels[i].m_level = i + 1;
        levels[i].Load(data.Path());
        levels[i].AssignSkyCells();
    }
    ASSERT_EQ(messages.Ids(), std::vector<int>{16387}) << "only level 3 is missing";
    EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Milky Way/Level 3.dat"))));
    EXPECT_EQ(levels[2].Count(), 0);
    EXPECT_EQ(levels[4].Count(), 10);

    const SOutlinePoint& point = levels[3].m_points[7];
    EXPECT_EQ(point.penFlag, 1);
    EXPECT_NEAR(point.ra, 0.7, 1e-6);
    EXPECT_NEAR(point.dec, -0.13, 1e-7);
    EXPECT_EQ(point.skyCell, GetSkyCellNumber(point.ra, point.dec));
}

TEST(MilkyWayLevel, ShortAndCorruptFilesYieldFewerPoints)
{
    const QByteArray whole = EncodeMilkyWayFile(Points(4));
    QByteArray negative = whole;
    negative.replace(0, 4, EncodeCatalogNumbersFile({-4}));
    QByteArray huge = whole;
    huge.replace(0, 4, EncodeCatalogNumbersFile({1 << 30}));
    const struct {
        const char* what;
        QByteArray bytes;
        int points;
    } cases[] = {
        {"count 0", EncodeMilkyWayFile({}), 0},
        {"cut inside the last point", whole.left(4 + 3 * 9 + 8), 3},
        {"negative count", negative, 0},
        {"count far beyond the file", huge, 4},
    };
    for (const auto& c : cases) {
        CTestDataFolder data;
        data.Write(QStringLiteral("Milky Way/Level 2.dat"), c.bytes);
        CMessageRecorder messages;
        CMilkyWayLevel level(2);
        level.Load(data.Path());
        EXPECT_TRUE(messages.Messages().empty()) << c.what;
        EXPECT_EQ(level.Count(), c.points) << c.what;
    }
}
