#include "Constellations.h"

#include "CatalogWriters.h"
#include "Constants.h"
#include "LabelFiles.h"
#include "Precession.h"
#include "Rotation.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList NameLines(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Name %1").arg(i);
    return names;
}

QStringList CoordinateLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << FormatLabelCoordinate(i * 0.07, (i - 44) * 0.02);
    return lines;
}

void WriteConstellationFiles(const CTestDataFolder& data)
{
    SBoundarySegment boundary{0.5, 0.1, 0.5, 0.2, 58, kSerpensCauda};
    SFigureFileRecord zodiacLine{SPackedRaDec::FromRadians(1.0, 0.2), SPackedRaDec::FromRadians(1.1, 0.25), kZodiacHiddenFlag};
    SFigureFileRecord otherLine{SPackedRaDec::FromRadians(2.0, -0.1), SPackedRaDec::FromRadians(2.1, -0.15), 1};
    data.Write(QStringLiteral("Constellations/Boundaries.dat"), EncodeBoundariesFile({boundary, boundary}));
    data.Write(QStringLiteral("Constellations/Figures.dat"), EncodeConstellationFiguresFile({zodiacLine, otherLine}));
    data.Write(QStringLiteral("Constellations/Names.txt"), EncodeTextLines(NameLines(kConstellationCount)));
    data.Write(QStringLiteral("Constellations/Coordinates.txt"), EncodeTextLines(CoordinateLines(kConstellationCount)));
}

void LoadAll(CConstellations& constellations, const QString& folder)
{
    constellations.LoadBoundaries(folder);
    constellations.LoadFigures(folder);
    constellations.LoadNames(folder);
    constellations.LoadCoordinates(folder);
}

} // namespace

TEST(Constellations, LoadsTheFourFiles)
{
    CTestDataFolder data;
    WriteConstellationFiles(data);
    CMessageRecorder messages;
    CConstellations constellations;
    LoadAll(constellations, data.Path());
    EXPECT_TRUE(messages.Messages().empty());

    ASSERT_EQ(constellations.m_boundaries.size(), 2u);
    EXPECT_EQ(constellations.m_boundaries[1].dec2, 0.2);
    EXPECT_EQ(constellations.m_boundaries[1].side2, kSerpensCauda);
    ASSERT_EQ(constellations.m_figures.size(), 2u);
    EXPECT_NEAR(constellations.m_figures[0].ra2, 1.1, 1e-6);
    EXPECT_NEAR(constellations.m_figures[1].dec2, -0.15, 1e-7);
    EXPECT_EQ(constellations.m_figures[0].flag, kZodiacHiddenFlag);
    EXPECT_EQ(constellations.m_names[88], QStringLiteral("Name 88")) << "the last line has its line break";
    EXPECT_NEAR(constellations.m_labelRa[88], 88 * 0.07, 0.5 * kHourToRad / 60);
    EXPECT_NEAR(constellations.m_labelDec[0], -44 * 0.02, 0.5 * kDegToRad / 60);

    constellations.Free();
    EXPECT_TRUE(constellations.m_figures.empty());
    EXPECT_TRUE(constellations.m_names[0].isNull());
    EXPECT_NE(constellations.m_labelRa[88], 0.0) << "the label positions stay";
}

TEST(Constellations, ShortTextFilesFillTheEntriesTheyHave)
{
    CTestDataFolder data;
    QByteArray names = EncodeTextLines(NameLines(3));
    names.chop(4);  // the last line without its line break
    data.Write(QStringLiteral("Constellations/Names.txt"), names);
    data.Write(QStringLiteral("Constellations/Coordinates.txt"), EncodeTextLines({QStringLiteral("01h 00m -00\u00B0 30\u2032")}));
    CConstellations constellations;
    constellations.m_labelRa[1] = 9.0;
    CMessageRecorder messages;
    constellations.LoadNames(data.Path());
    constellations.LoadCoordinates(data.Path());
    EXPECT_EQ(constellations.m_names[2], QStringLiteral("Name 2"));
    EXPECT_TRUE(constellations.m_names[3].isNull());
    EXPECT_NEAR(constellations.m_labelDec[0], -0.5 * kDegToRad, 1e-12);
    EXPECT_EQ(constellations.m_labelRa[1], 9.0) << "entries past the last line keep what they held";
}

TEST(Constellations, AMissingFileLeavesOnlyItsPartEmpty)
{
    CTestDataFolder data;
    WriteConstellationFiles(data);
    QFile::remove(data.FullPath(QStringLiteral("Constellations/Figures.dat")));
    CMessageRecorder messages;
    CConstellations constellations;
    LoadAll(constellations, data.Path());
    ASSERT_EQ(messages.Ids(), std::vector<int>{16387});
    EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Constellations/Figures.dat"))));
    EXPECT_TRUE(constellations.m_figures.empty());
    EXPECT_EQ(constellations.m_boundaries.size(), 2u);
    EXPECT_EQ(constellations.m_names[5], QStringLiteral("Name 5"));
    EXPECT_NE(constellations.m_labelRa[5], 0.0);
}

TEST(Constellations, ShortAndCorruptSegmentFilesYieldFewerSegments)
{
    SBoundarySegment boundary{0.5, 0.1, 0.5, 0.2, 1, 2};
    const QByteArray boundaries = EncodeBoundariesFile({boundary, boundary, boundary});
    const QByteArray figures = EncodeConstellationFiguresFile({SFigureFileRecord{}, SFigureFileRecord{}});
    auto withCount = [](QByteArray bytes, std::int32_t count) {
        bytes.replace(0, 4, EncodeCatalogNumbersFile({count}));
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray boundaries, figures;
        std::size_t boundaryCount, figureCount;
    } cases[] = {
        {"cut inside the last record", boundaries.left(4 + 2 * 34 + 33), figures.left(4 + 17 + 16), 2, 1},
        {"negative counts", withCount(boundaries, -3), withCount(figures, -1), 0, 0},
        {"counts beyond the files", withCount(boundaries, 1000000), withCount(figures, 0x7FFFFFFF), 3, 2},
        {"empty files", QByteArray(), QByteArray(), 0, 0},
    };
    for (const auto& c : cases) {
        CTestDataFolder data;
        data.Write(QStringLiteral("Constellations/Boundaries.dat"), c.boundaries);
        data.Write(QStringLiteral("Constellations/Figures.dat"), c.figures);
        CConstellations constellations;
        constellations.LoadBoundaries(data.Path());
        constellations.LoadFigures(data.Path());
        EXPECT_EQ(constellations.m_boundaries.size(), c.boundaryCount) << c.what;
        EXPECT_EQ(constellations.m_figures.size(), c.figureCount) << c.what;
    }
}

TEST(Constellations, FiguresAndLabelsComeToTheDate)
{
    CConstellations constellations;
    // Ends just short of 24h and just past 0h; label 3 as well.
    SFigureSegment segment;
    segment.ra1 = kTwoPi - 1e-7;
    segment.dec1 = 0.1;
    segment.ra2 = 1e-7;
    segment.dec2 = -0.1;
    constellations.m_figures = {segment};
    constellations.m_labelRa[3] = kTwoPi - 1e-7;
    constellations.m_labelDec[3] = -0.3;

    for (double jde : {2415020.5, 2488069.5}) {
        constellations.UpdatePositions(jde);
        EXPECT_EQ(constellations.m_precession.m_cachedJde, jde);
        SRotation precession;
        PrecessionMatrix(precession, kJ2000, jde);
        const SFigureSegment& s = constellations.m_figures[0];
        const double got[][2] = {{s.ra1OfDate, s.dec1OfDate}, {s.ra2OfDate, s.dec2OfDate},
                                 {constellations.m_labelRaOfDate[3], constellations.m_labelDecOfDate[3]}};
        const double from[][2] = {{s.ra1, s.dec1}, {s.ra2, s.dec2}, {constellations.m_labelRa[3], constellations.m_labelDec[3]}};
        for (int i = 0; i < 3; ++i) {
            double ra = 0.0;
            double dec = 0.0;
            ApplyMatrixToRaDec(precession, ra, dec, from[i][0], from[i][1]);
            EXPECT_EQ(got[i][0], ra) << i;
            EXPECT_EQ(got[i][1], dec) << i;
            EXPECT_GE(got[i][0], 0.0) << i;
            EXPECT_LT(got[i][0], kTwoPi) << i;
        }
    }

    // Without figures (a missing file, or after Free) the labels still come
    // to the date, so the chart never puts them at their unset places.
    constellations.Free();
    constellations.UpdatePositions(2451000.5);
    EXPECT_EQ(constellations.m_precession.m_cachedJde, 2451000.5);
    EXPECT_NEAR(constellations.m_labelDecOfDate[3], -0.3, 1e-3);
}
