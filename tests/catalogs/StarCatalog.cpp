#include "StarCatalog.h"

#include "BayerLetter.h"
#include "CatalogWriters.h"
#include "Constants.h"
#include "SkyCellIndex.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>

namespace {

SStarFileRecord StarAt(double raHours, double decDegrees, int v, int b)
{
    SStarFileRecord record;
    record.position = SPackedRaDec::FromRadians(raHours * kHourToRad, decDegrees * kDegToRad);
    record.v = static_cast<std::int16_t>(v);
    record.b = static_cast<std::int16_t>(b);
    return record;
}

// Three stars: no B magnitude, B - V = -0.296, and a red one with motions.
std::vector<SStarFileRecord> ThreeStars()
{
    SStarFileRecord red = StarAt(6.0, -16.5, 1500, 3360);
    red.parallax = 37921.0f;  // 0.37921"
    red.pmRa = -54601.0f;     // -0.54601" of right ascension a year
    red.pmDec = -122.0f;
    return {StarAt(0.0, 29.0, -1460, SStarFileRecord::kNoB), StarAt(1.5, -0.25, 0, -296), red};
}

void WriteStarFiles(const CTestDataFolder& data)
{
    data.Write(QStringLiteral("Stars/Stars.dat"), EncodeStarsFile(ThreeStars()));
    data.Write(QStringLiteral("Stars/Flamsteed Numbers.dat"),
        EncodeFlamsteedFile({{2, 9, 13}, {0, 21, 0}, {-1, 5, 5}, {3, 5, 5}}));
    data.Write(QStringLiteral("Stars/Bayer Letters.dat"),
        EncodeBayerFile({{2, u'\u03B1', 0, 12}, {1, u'\u03C0', u'2', 80}, {7, u'\u03B2', 0, 1}}));
    QFile names(FixturePath(QStringLiteral("catalogs/StarNames.txt")));
    names.open(QIODevice::ReadOnly);
    data.Write(QStringLiteral("Stars/Names.txt"), names.readAll());
}

} // namespace

TEST(StarCatalog, ColorClassBounds)
{
    const struct {
        int bMinusV;
        int colorClass;
    } cases[] = {
        {-32768, 11}, {-297, 11}, {-296, 10}, {-250, 10}, {-249, 9}, {-125, 8}, {-124, 7}, {41, 7}, {42, 6},
        {448, 5}, {449, 4}, {1191, 3}, {1192, 2}, {1689, 2}, {1690, 1}, {1859, 1}, {1860, 0}, {9998, 0},
        {kNoBMinusV, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorClassFromBMinusV(static_cast<std::int16_t>(c.bMinusV)), c.colorClass) << c.bMinusV;
}

// The start's load: the stars down to the bright limit first, with their
// designations and names; the whole catalogue once taken, the fainter
// stars' designations included, the same records as a whole load gives.
TEST(StarCatalog, BrightStarsFirstThenTheWholeCatalogue)
{
    CTestDataFolder data;
    WriteStarFiles(data);
    CStarCatalog whole;
    whole.Load(data.Path());
    ASSERT_EQ(whole.Count(), 3);

    CMessageRecorder messages;
    CStarCatalog catalog;
    int alongside = 0;
    std::atomic<int> decoded{0};
    catalog.LoadBrightFirst(data.Path(), 0, [&alongside] { ++alongside; }, [&decoded] { ++decoded; });
    EXPECT_EQ(alongside, 1);
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(catalog.Count(), 2) << "V -1.46 and 0.00; the V 1.5 star is to come";
    EXPECT_TRUE(catalog.HasStarsToCome());
    EXPECT_EQ(catalog.StarsCompleteTo(), 0);
    EXPECT_EQ(catalog.m_stars[1].constellation, 80);
    EXPECT_EQ(catalog.GetStarName(catalog.m_stars[1].nameNumber), QStringLiteral("Algol \u2013 the Demon"));
    EXPECT_EQ(catalog.m_stars[1].skyCell, GetSkyCellNumber(whole.m_stars[1].ra, whole.m_stars[1].dec));

    ASSERT_TRUE(catalog.TakeRemainingStars());
    EXPECT_EQ(decoded.load(), 1);
    EXPECT_FALSE(catalog.HasStarsToCome());
    EXPECT_FALSE(catalog.TakeRemainingStars());
    ASSERT_EQ(catalog.Count(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const SStar& got = catalog.m_stars[i];
        const SStar& want = whole.m_stars[i];
        EXPECT_EQ(got.ra, want.ra) << i;
        EXPECT_EQ(got.dec, want.dec) << i;
        EXPECT_EQ(got.v, want.v) << i;
        EXPECT_EQ(got.colorClass, want.colorClass) << i;
        EXPECT_EQ(got.flamsteed, want.flamsteed) << i;
        EXPECT_EQ(got.bayerLetter, want.bayerLetter) << i;
        EXPECT_EQ(got.constellation, want.constellation) << i;
        EXPECT_EQ(got.nameNumber, want.nameNumber) << i;
        EXPECT_EQ(catalog.GetStarName(got.nameNumber), whole.GetStarName(want.nameNumber)) << i;
        EXPECT_EQ(got.skyCell, static_cast<std::uint16_t>(GetSkyCellNumber(want.ra, want.dec))) << i;
    }
    EXPECT_EQ(catalog.m_stars[2].flamsteed, 9) << "the faint star's designations come with it";
    EXPECT_EQ(catalog.GetStarName(catalog.m_stars[2].nameNumber), QStringLiteral("Sirius"))
        << "and its name: the first line of the name list names it";
    EXPECT_EQ(catalog.m_names, whole.m_names) << "a line naming no star gives no name either way";
    EXPECT_TRUE(messages.Messages().empty());
}

// A catalogue whose rest is never taken lets its thread go when it ends.
TEST(StarCatalog, ABrightFirstLoadEndsCleanlyWithoutTheRest)
{
    CTestDataFolder data;
    WriteStarFiles(data);
    for (const bool letGo : {false, true}) {
        CStarCatalog catalog;
        catalog.LoadBrightFirst(data.Path(), 0, {}, {});
        if (letGo)
            catalog.DecodeRemainingStars();
        EXPECT_EQ(catalog.Count(), 2);
    }
}

TEST(StarCatalog, LoadsStarsDesignationsAndNames)
{
    CTestDataFolder data;
    WriteStarFiles(data);
    CMessageRecorder messages;
    CStarCatalog catalog;
    catalog.Load(data.Path());
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(catalog.Count(), 3);

    const SStar& bright = catalog.m_stars[0];
    EXPECT_EQ(bright.v, -1460);
    EXPECT_EQ(bright.bMinusV, kNoBMinusV);
    EXPECT_EQ(bright.colorClass, 5);
    EXPECT_NEAR(bright.dec, 29.0 * kDegToRad, 1e-9);
    EXPECT_EQ(bright.raOfDate, 0.0);
    EXPECT_EQ(catalog.GetStarName(bright.nameNumber), QStringLiteral("Alpheratz"));
    EXPECT_EQ(bright.flamsteed, 21);

    const SStar& blue = catalog.m_stars[1];
    EXPECT_EQ(blue.bMinusV, -296);
    EXPECT_EQ(blue.colorClass, 10);
    EXPECT_NEAR(blue.dec, -0.25 * kDegToRad, 1e-9) << "the sign rides on the arcminutes";
    EXPECT_EQ(FormatBayerLetter(blue.BayerText(), 0), QStringLiteral("Pi2"));
    EXPECT_EQ(blue.constellation, 80);
    EXPECT_EQ(catalog.GetStarName(blue.nameNumber), QStringLiteral("Algol \u2013 the Demon"));
    EXPECT_EQ(blue.nameNumber, 5) << "name numbers count every line, ignored ones included";

    const SStar& red = catalog.m_stars[2];
    EXPECT_EQ(red.bMinusV, 1860);
    EXPECT_EQ(red.colorClass, 0);
    EXPECT_FLOAT_EQ(red.parallax, 0.37921f);
    EXPECT_FLOAT_EQ(red.pmRa, -0.54601f / 15.0f) << "seconds of time a year";
    EXPECT_FLOAT_EQ(red.pmDec, -0.00122f);
    EXPECT_EQ(red.flamsteed, 9);
    EXPECT_EQ(red.bayerLetter, u'\u03B1');
    EXPECT_EQ(red.constellation, 12) << "a star in both side files keeps the Bayer file's constellation";
    EXPECT_EQ(catalog.GetStarName(red.nameNumber), QStringLiteral("Sirius"));
    EXPECT_TRUE(red.HasDesignation());

    EXPECT_TRUE(catalog.GetStarName(0).isEmpty());
    EXPECT_TRUE(catalog.GetStarName(3).isEmpty()) << "the line naming index -1 stores no name";
    EXPECT_TRUE(catalog.GetStarName(512).isEmpty());
    EXPECT_TRUE(catalog.GetStarName(-1).isEmpty());

    catalog.AssignSkyCells();
    EXPECT_EQ(red.skyCell, GetSkyCellNumber(red.ra, red.dec));
}

TEST(StarCatalog, NamesBeyondTheTableAreIgnored)
{
    CStarCatalog catalog;
    QBuffer stars;
    stars.setData(EncodeStarsFile(std::vector<SStarFileRecord>(600)));
    stars.open(QIODevice::ReadOnly);
    catalog.ReadStars(stars);

    std::vector<SNameListLine> lines;
    for (int i = 0; i < 520; ++i)
        lines.push_back({i, QStringLiteral("Star %1").arg(i + 1)});
    QBuffer names;
    names.setData(EncodeNameList(lines));
    names.open(QIODevice::ReadOnly);
    catalog.ReadNames(names);

    EXPECT_EQ(catalog.GetStarName(511), QStringLiteral("Star 511"));
    EXPECT_EQ(catalog.m_stars[510].nameNumber, 511);
    EXPECT_EQ(catalog.m_stars[511].nameNumber, 0) << "line 512 is not read";
}

TEST(StarCatalog, MissingFilesAreReportedAndSkipped)
{
    CTestDataFolder data;
    WriteStarFiles(data);
    QFile::remove(data.FullPath(QStringLiteral("Stars/Flamsteed Numbers.dat")));
    {
        CMessageRecorder messages;
        CStarCatalog catalog;
        catalog.Load(data.Path());
        ASSERT_EQ(messages.Ids(), std::vector<int>{16387});
        EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Stars/Flamsteed Numbers.dat"))));
        EXPECT_EQ(catalog.m_stars[2].flamsteed, 0);
        EXPECT_EQ(catalog.m_stars[2].bayerLetter, u'\u03B1') << "Bayer letters and names are still read";
        EXPECT_EQ(catalog.GetStarName(catalog.m_stars[2].nameNumber), QStringLiteral("Sirius"));
    }

    QFile::remove(data.FullPath(QStringLiteral("Stars/Stars.dat")));
    CMessageRecorder messages;
    CStarCatalog catalog;
    catalog.Load(data.Path());
    ASSERT_EQ(messages.Ids(), std::vector<int>{16387}) << "without Stars.dat nothing else is opened";
    EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Stars/Stars.dat"))));
    EXPECT_EQ(catalog.Count(), 0);
}

TEST(StarCatalog, ShortAndCorruptFilesYieldFewerStars)
{
    const QByteArray whole = EncodeStarsFile(ThreeStars());
    auto withCount = [&whole](std::int32_t count) {
        QByteArray bytes = whole;
        const QByteArray header = EncodeCatalogNumbersFile({count});
        bytes.replace(0, 4, header);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        int stars;
    } cases[] = {
        {"complete", whole, 3},
        {"cut inside the third record", whole.left(4 + 2 * 24 + 10), 2},
        {"cut inside the count", whole.left(3), 0},
        {"empty file", QByteArray(), 0},
        {"count 0", withCount(0), 0},
        {"negative count", withCount(-5), 0},
        {"count far beyond the file", withCount(2147483647), 3},
        {"count below the records", withCount(1), 1},
    };
    for (const auto& c : cases) {
        CTestDataFolder data;
        WriteStarFiles(data);
        data.Write(QStringLiteral("Stars/Stars.dat"), c.bytes);
        // Side files cut inside a record, naming stars the catalogue may lack.
        data.Write(QStringLiteral("Stars/Bayer Letters.dat"),
            EncodeBayerFile({{0, u'\u03B3', 0, 3}, {2, u'\u03B1', 0, 12}}).left(9 + 5));
        CMessageRecorder messages;
        CStarCatalog catalog;
        catalog.Load(data.Path());
        EXPECT_TRUE(messages.Messages().empty()) << c.what;
        EXPECT_EQ(catalog.Count(), c.stars) << c.what;
        if (catalog.Count() > 0) {
            EXPECT_EQ(catalog.m_stars[0].bayerLetter, u'\u03B3') << c.what;
        }
        if (catalog.Count() > 2) {
            EXPECT_EQ(catalog.m_stars[2].bayerLetter, 0) << c.what << ": the torn record is not used";
        }
    }
}

TEST(StarCatalog, CatalogNumbersAreLookedUpByStarIndex)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Stars/Tycho-2 Numbers.dat"), EncodeTycho2NumbersFile({{1, 2, 1}, {5, 0, 1}, {-3, 4, 1}}));
    data.Write(QStringLiteral("Stars/Hipparcos Numbers.dat"), EncodeCatalogNumbersFile({0, 32349, -1}));
    data.Write(QStringLiteral("Stars/Henry Draper Numbers.dat"), EncodeCatalogNumbersFile({48915}));
    data.Write(QStringLiteral("Stars/ASCC-2.5 Numbers.dat"), EncodeCatalogNumbersFile({7, 8}).left(6));
    data.Write(QStringLiteral("Stars/Spectral Types.dat"),
        EncodeSpectralTypesFile({{1, QStringLiteral("A1V")}, {2, QStringLiteral("B2IV-V+B9.5V:k:ppppp")},
            {1, QStringLiteral("later")}}));

    CMessageRecorder messages;
    CStarCatalog catalog;
    catalog.Load(data.Path());
    messages.Clear();

    const struct {
        QString (CStarCatalog::*lookup)(int) const;
        int star;
        const char* expected;
    } cases[] = {
        {&CStarCatalog::GetTycho2Number, 0, "TYC 1-2-1"},
        {&CStarCatalog::GetTycho2Number, 1, ""},
        {&CStarCatalog::GetTycho2Number, 2, ""},
        {&CStarCatalog::GetTycho2Number, 3, ""},
        {&CStarCatalog::GetHipparcosNumber, 0, ""},
        {&CStarCatalog::GetHipparcosNumber, 1, "HIP 32349"},
        {&CStarCatalog::GetHipparcosNumber, 2, ""},
        {&CStarCatalog::GetHipparcosNumber, -1, ""},
        {&CStarCatalog::GetHipparcosNumber, 2147483647, ""},
        {&CStarCatalog::GetHenryDraperNumber, 0, "HD 48915"},
        {&CStarCatalog::GetAscc25Number, 0, "ASCC 7"},
        {&CStarCatalog::GetAscc25Number, 1, ""},  // the torn last record
        {&CStarCatalog::GetSpectralType, 1, "A1V"},  // the first record for a star counts
        {&CStarCatalog::GetSpectralType, 2, "B2IV-V+B9.5V:k:ppppp"},  // all 20 characters
        {&CStarCatalog::GetSpectralType, 0, ""},
        {&CStarCatalog::GetSpectralType, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ((catalog.*c.lookup)(c.star), QLatin1String(c.expected)) << c.expected << " star " << c.star;
    EXPECT_TRUE(messages.Messages().empty()) << "an index past the end of a file is no error";
}

TEST(StarCatalog, AMissingLookupFileIsReportedOnce)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Stars/Stars.dat"), EncodeStarsFile(ThreeStars()));
    CMessageRecorder messages;
    CStarCatalog catalog;
    catalog.Load(data.Path());
    messages.Clear();

    for (int star = 0; star < 3; ++star) {
        EXPECT_TRUE(catalog.GetHipparcosNumber(star).isEmpty());
        EXPECT_TRUE(catalog.GetSpectralType(star).isEmpty());
    }
    ASSERT_EQ(messages.Ids(), (std::vector<int>{16387, 16387}));
    EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Stars/Hipparcos Numbers.dat"))));
    EXPECT_TRUE(messages.Messages()[1].text.contains(data.FullPath(QStringLiteral("Stars/Spectral Types.dat"))));
}

TEST(StarCatalog, AQuietLookupLeavesTheReportToTheNextReportingOne)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Stars/Stars.dat"), EncodeStarsFile(ThreeStars()));
    CMessageRecorder messages;
    CStarCatalog catalog;
    catalog.Load(data.Path());
    messages.Clear();

    for (int star = 0; star < 3; ++star) {
        EXPECT_TRUE(catalog.GetTycho2Number(star, false).isEmpty());
        EXPECT_TRUE(catalog.GetHipparcosNumber(star, false).isEmpty());
        EXPECT_TRUE(catalog.GetHenryDraperNumber(star, false).isEmpty());
        EXPECT_TRUE(catalog.GetAscc25Number(star, false).isEmpty());
        EXPECT_TRUE(catalog.GetSpectralType(star, false).isEmpty());
    }
    EXPECT_TRUE(messages.Messages().empty()) << "a quiet lookup never shows a message";

    EXPECT_TRUE(catalog.GetSpectralType(0).isEmpty());
    EXPECT_TRUE(catalog.GetSpectralType(1).isEmpty());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{16387})) << "the first reporting lookup reports, once";
}

TEST(StarCatalog, TheSpectralTypeFileIsReadOnceAndKept)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Stars/Stars.dat"), EncodeStarsFile(ThreeStars()));
    data.Write(QStringLiteral("Stars/Spectral Types.dat"),
        EncodeSpectralTypesFile({{2, QStringLiteral("G2V")}, {1, QStringLiteral("A1V")}, {2, QStringLiteral("later")}}));
    CStarCatalog catalog;
    catalog.Load(data.Path());
    EXPECT_EQ(catalog.GetSpectralType(2), QStringLiteral("G2V")) << "the file's first record for a star counts";

    data.Write(QStringLiteral("Stars/Spectral Types.dat"), EncodeSpectralTypesFile({{1, QStringLiteral("K0III")}}));
    EXPECT_EQ(catalog.GetSpectralType(1), QStringLiteral("A1V")) << "no second read while the catalogue lives";
    EXPECT_EQ(catalog.GetSpectralType(2, false), QStringLiteral("G2V"));

    catalog.Load(data.Path());
    EXPECT_EQ(catalog.GetSpectralType(1), QStringLiteral("K0III")) << "reading the catalogue again reads the file again";
    EXPECT_TRUE(catalog.GetSpectralType(2).isEmpty());
}

// The records are decoded a read-ahead block at a time: a file of many blocks
// gives every record, in order, and a file shorter than its count the records
// it holds, the torn last one left out.
TEST(StarCatalog, ReadsRecordsAcrossReadAheadBlocks)
{
    std::vector<SStarFileRecord> records;
    for (int i = 0; i < 7000; ++i)
        records.push_back(StarAt(i * 24.0 / 7000.0, -80.0 + i * 0.02, -1000 + i, SStarFileRecord::kNoB));
    const QByteArray bytes = EncodeStarsFile(records);
    for (const qsizetype cut : {qsizetype(0), qsizetype(24 * 1000 + 11)}) {
        QByteArray file = bytes;
        file.chop(cut);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        CStarCatalog catalog;
        catalog.ReadStars(buffer);
        const int expected = 7000 - static_cast<int>((cut + 23) / 24);
        ASSERT_EQ(catalog.Count(), expected) << cut;
        for (int i = 0; i < expected; i += 997) {
            EXPECT_EQ(catalog.m_stars[static_cast<std::size_t>(i)].v, -1000 + i);
            EXPECT_NEAR(catalog.m_stars[static_cast<std::size_t>(i)].ra, i * 24.0 / 7000.0 * kHourToRad, 1e-6);
            EXPECT_NEAR(catalog.m_stars[static_cast<std::size_t>(i)].dec, (-80.0 + i * 0.02) * kDegToRad, 1e-6);
        }
    }
}
