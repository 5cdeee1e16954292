/*
 * Tests for reading deep-sky outline blocks into numbered slots, giving their points sky cells,
 * linking them to catalogue objects and bringing visible points to the date. Blocks are built in
 * memory with Block and encoded by EncodeOutlinesFile. They are then fed either through a test
 * data folder to Load or through a QBuffer to Read. Slots start at 1, so m_points and
 * m_objectNumbers are indexed by slot and m_blockCount is also the last filled slot. Points get
 * their cells before UpdateOutlinePoints culls them by the visible cells.
 */
#include "DsoOutlines.h"

#include "CatalogWriters.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "SkyCellIndex.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Builds a block for the given object whose points step 0.01 hours in right ascension from 5.5h at
// declination -5 degrees. The first point has pen flag 0 and the rest 1, so point 2 lies at 5.52h,
// as the first test checks.
SOutlineBlock Block(int object, int points)
{
    SOutlineBlock block;
    block.object = static_cast<std::int16_t>(object);
    for (int i = 0; i < points; ++i)
        block.points.push_back({static_cast<std::uint8_t>(i == 0 ? 0 : 1),
            SPackedRaDec::FromRadians((5.5 + 0.01 * i) * kHourToRad, -5.0 * kDegToRad)});
    return block;
}

// Reads straight from bytes in memory, with no file on disk; the buffer must be open for reading
// before Read is called.
void ReadOutlines(CDsoOutlines& outlines, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    outlines.Read(buffer);
}

} // namespace

TEST(DsoOutlines, BlocksFillSlotsInFileOrder)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Deep-Sky Objects/Outlines.dat"), EncodeOutlinesFile({Block(2, 3), Block(0, 0)}));
    CMessageRecorder messages;
    CDsoOutlines outlines;
    outlines.Load(data.Path());
    EXPECT_TRUE(messages.Messages().empty());
    // Two blocks fill slots 1 and 2, so the count is also the last filled slot.
    EXPECT_EQ(outlines.m_blockCount, 2);
    EXPECT_TRUE(outlines.m_points[0].empty()) << "slot 0 is never filled";
    ASSERT_EQ(outlines.m_points[1].size(), 3u);
    EXPECT_EQ(outlines.m_objectNumbers[1], 2);
    EXPECT_EQ(outlines.m_points[1][0].penFlag, 0);
    EXPECT_EQ(outlines.m_points[1][2].penFlag, 1);
    EXPECT_NEAR(outlines.m_points[1][2].ra, 5.52 * kHourToRad, 1e-7);
    EXPECT_NEAR(outlines.m_points[1][2].dec, -5.0 * kDegToRad, 1e-9);
    EXPECT_TRUE(outlines.m_points[2].empty()) << "a block of 0 points is an outline without points";

    // Each point's cell must equal GetSkyCellNumber of its own J2000 place.
    outlines.AssignSkyCells();
    EXPECT_EQ(outlines.m_points[1][1].skyCell, GetSkyCellNumber(outlines.m_points[1][1].ra, outlines.m_points[1][1].dec));

    // LinkObjects writes the slot number into the record named by the block's object number: slot
    // 1 names object 2 and slot 2 names object 0.
    CDsoCatalog catalog;
    catalog.m_dsos.resize(3);
    outlines.LinkObjects(catalog);
    EXPECT_EQ(catalog.m_dsos[2].m_outline, 1);
    EXPECT_EQ(catalog.m_dsos[0].m_outline, 2) << "the object of an empty outline still gets its number";

    // Free must clear both the points and the count.
    outlines.Free();
    EXPECT_EQ(outlines.m_blockCount, 0);
    EXPECT_TRUE(outlines.m_points[1].empty());
}

TEST(DsoOutlines, ReadsAtMost127Blocks)
{
    std::vector<SOutlineBlock> blocks;
    // 130 blocks are written but reading stops at 127, so slot 127 holds the block of index 126,
    // whose object number is 126.
    for (int i = 0; i < 130; ++i)
        blocks.push_back(Block(i, 2));
    CDsoOutlines outlines;
    ReadOutlines(outlines, EncodeOutlinesFile(blocks));
    EXPECT_EQ(outlines.m_blockCount, 127);
    EXPECT_EQ(outlines.m_objectNumbers[127], 126);
    EXPECT_EQ(outlines.m_points[127].size(), 2u);
}

TEST(DsoOutlines, ShortAndCorruptFilesStopTheReading)
{
    const QByteArray two = EncodeOutlinesFile({Block(4, 3), Block(5, 3)});
    // Each block here takes 45 bytes: an 18-byte head whose two-byte count sits 12 bytes in, then
    // three 9-byte points. Two blocks make 90 bytes.
    const int blockSize = 2 * 9 + 3 * 9;
    QByteArray negativeCount = two;
    // Overwrites the second block's count with a negative value, so reading keeps only the first
    // block.
    negativeCount.replace(blockSize + 9 + 3, 2, QByteArray("\xFF\xFF", 2));
    QByteArray hugeCount = two;
    // Gives the first block a count far beyond the file, so the other 72 bytes are read as 8
    // points and no second block is found.
    hugeCount.replace(9 + 3, 2, QByteArray("\xFF\x7F", 2));
    // Cutting at 45+18+9+4 bytes leaves one whole point of the second block plus 4 stray bytes, so
    // two blocks remain, the second with 1 point. Cutting at 45+12 ends inside the second head, so
    // only the first block and its 3 points remain.
    const struct {
        const char* what;
        QByteArray bytes;
        int blocks;
        std::size_t lastPoints;
    } cases[] = {
        {"cut inside the second block's points", two.left(blockSize + 18 + 9 + 4), 2, 1},
        {"cut inside the second block's header", two.left(blockSize + 12), 1, 3},
        {"negative point count", negativeCount, 1, 3},
        {"point count beyond the file: the rest of the file as points", hugeCount, 1, (2 * blockSize - 18) / 9},
        {"empty file", QByteArray(), 0, 0},
    };
    for (const auto& c : cases) {
        CDsoOutlines outlines;
        ReadOutlines(outlines, c.bytes);
        EXPECT_EQ(outlines.m_blockCount, c.blocks) << c.what;
        // The last filled slot equals the block count; with no blocks, slot 0 is checked and must
        // hold no points.
        EXPECT_EQ(outlines.m_points[static_cast<std::size_t>(c.blocks)].size(), c.blocks ? c.lastPoints : 0) << c.what;
    }
}

TEST(DsoOutlines, LinkingIgnoresObjectNumbersThatNameNoRecord)
{
    CDsoOutlines outlines;
    // Objects -1 and 3 name no record of a three-record catalogue and are skipped; only slot 3,
    // naming object 1, links.
    ReadOutlines(outlines, EncodeOutlinesFile({Block(-1, 1), Block(3, 1), Block(1, 1)}));
    CDsoCatalog catalog;
    catalog.m_dsos.resize(3);
    outlines.LinkObjects(catalog);
    EXPECT_EQ(catalog.m_dsos[0].m_outline, 0);
    EXPECT_EQ(catalog.m_dsos[1].m_outline, 3);
    EXPECT_EQ(catalog.m_dsos[2].m_outline, 0);
}

TEST(DsoOutlines, AMissingFileIsReportedOnceAndLeavesEverySlotEmpty)
{
    CTestDataFolder data;
    CMessageRecorder messages;
    CDsoOutlines outlines;
    outlines.Load(data.Path());
    // Exactly one message is expected, and its text must name the full path of the expected file.
    ASSERT_EQ(messages.Ids(), std::vector<int>{16387});
    EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Deep-Sky Objects/Outlines.dat"))));
    EXPECT_EQ(outlines.m_blockCount, 0);
}

TEST(DsoOutlines, OnlyPointsInVisibleCellsComeToTheDate)
{
    // The cull of the outlines and of the Milky Way levels, which share it.
    const double jde = 2488069.5;
    // The view is set so that the first and third points, near right ascension 2.0 and declination
    // 0.5 radians, fall in visible cells while the second does not.
    CSkyCellIndex cells;
    cells.Build();
    cells.UpdateVisibleCells(jde, 2.0, 0.5, 5 * kDegToRad);

    std::vector<SOutlinePoint> points(3);
    const double places[][2] = {{2.0, 0.5}, {5.0, -0.5}, {2.01, 0.49}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].ra = places[i][0];
        points[i].dec = places[i][1];
        // -7 is not a valid radian place, so a point the update leaves alone is easy to spot.
        points[i].raOfDate = points[i].decOfDate = -7.0;
    }
    AssignOutlineSkyCells(points);
    SJ2000Precession precession;
    precession.SetDate(jde);
    OutlineUnits units(3 * points.size());
    UpdateOutlinePoints(points, units, precession, cells, COutlinePlacesOfDate());

    EXPECT_EQ(points[1].raOfDate, -7.0);
    EXPECT_EQ(points[1].decOfDate, -7.0);
    for (std::size_t i : {0u, 2u}) {
        double ra = 0.0;
        double dec = 0.0;
        precession.ToDate(points[i].ra, points[i].dec, ra, dec);
        // Visible points must equal exactly what the same precession gives, so the update adds no
        // further correction.
        EXPECT_EQ(points[i].raOfDate, ra) << i;
        EXPECT_EQ(points[i].decOfDate, dec) << i;
    }
}
