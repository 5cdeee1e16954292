#include "DsoCatalog.h"

#include "CatalogWriters.h"
#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"
#include "SkyCellIndex.h"
#include "TestDataFolder.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

SDsoFileRecord Object(const char* number, int type, int magnitude)
{
    SDsoFileRecord record;
    record.position = SPackedRaDec::FromRadians(5.575 * kHourToRad, 22.0167 * kDegToRad);
    record.catalogNumber = QLatin1String(number);
    record.type = static_cast<std::int8_t>(type);
    record.magnitude = static_cast<std::int16_t>(magnitude);
    return record;
}

std::vector<SDsoFileRecord> ThreeObjects()
{
    SDsoFileRecord crab = Object("NGC 1952", 22, 84);
    crab.otherCatalogNumber = QStringLiteral("M 1");
    crab.majorAxis = 60;
    crab.majorAxisUnit = 'm';
    crab.minorAxis = 40;
    crab.minorAxisUnit = 'm';
    crab.positionAngle = 135;
    crab.surfaceBrightness = 110;
    crab.classification = QStringLiteral("SNR");
    crab.description = QStringLiteral("Filaments \u2019bright\u2019");
    crab.notes = QStringLiteral("Pulsar at the centre");
    return {crab, Object("IC 434", 3, 9999), Object("Odd", 40, 1000)};
}

} // namespace

TEST(DsoCatalog, TypesHaveNamesAndSymbolClasses)
{
    const struct {
        int type;
        const char* name;
        int symbolClass;
    } cases[] = {
        {0, "Asterism", kSymbolOpenCluster},
        {3, "Dark nebula", kSymbolDarkNebula},
        {4, "Galaxy cluster", kSymbolGalaxy},
        {8, "Diffuse nebula in a galaxy", kSymbolBrightNebula},
        {12, "Globular cluster in the LMC", kSymbolGlobularCluster},
        {16, "Planetary nebula", kSymbolPlanetaryNebula},
        {17, "Quasar", kSymbolQuasar},
        {21, "Open cluster in the SMC", kSymbolOpenCluster},
        {22, "Supernova remnant", kSymbolSupernovaRemnant},
        {31, "Nine stars", kSymbolOpenCluster},
        {32, "", kSymbolOpenCluster},
        {-1, "", kSymbolOpenCluster},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDsoTypeName(c.type), QLatin1String(c.name)) << c.type;
        EXPECT_EQ(GetDsoSymbolClass(c.type), c.symbolClass) << c.type;
    }
}

TEST(DsoCatalog, LoadsObjectsAndCommonNames)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Deep-Sky Objects/Deep-Sky Objects.dat"), EncodeDsoFile(ThreeObjects()));
    data.Write(QStringLiteral("Deep-Sky Objects/Names.txt"),
        EncodeNameList({{0, QStringLiteral("Crab Nebula")}, {3, QStringLiteral("Nothing")}, {1, QStringLiteral("Horsehead Nebula")}}));
    CMessageRecorder messages;
    CDsoCatalog catalog;
    catalog.Load(data.Path());
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(catalog.Count(), 3);

    const CDsoEntry& crab = catalog.m_dsos[0];
    EXPECT_NEAR(crab.m_ra, 5.575 * kHourToRad, 1e-7);
    EXPECT_EQ(crab.m_magnitude, 84);
    EXPECT_EQ(crab.m_majorAxis, 60);
    EXPECT_EQ(crab.m_majorAxisUnit, 'm');
    EXPECT_EQ(crab.m_positionAngle, 135);
    EXPECT_EQ(crab.m_surfaceBrightness, 110);
    EXPECT_EQ(crab.m_symbolClass, kSymbolSupernovaRemnant);
    EXPECT_EQ(crab.m_catalogNumber, QStringLiteral("NGC 1952"));
    EXPECT_EQ(crab.m_otherCatalogNumber, QStringLiteral("M 1"));
    EXPECT_EQ(crab.m_description, QStringLiteral("Filaments \u2019bright\u2019"));
    EXPECT_EQ(crab.m_notes, QStringLiteral("Pulsar at the centre"));
    EXPECT_EQ(crab.m_outline, 0);
    EXPECT_EQ(catalog.GetCommonName(crab.m_commonName), QStringLiteral("Crab Nebula"));

    EXPECT_EQ(catalog.m_dsos[1].m_symbolClass, kSymbolDarkNebula);
    EXPECT_EQ(catalog.m_dsos[1].m_commonName, 3);
    EXPECT_TRUE(catalog.m_dsos[2].m_otherCatalogNumber.isEmpty());
    EXPECT_EQ(catalog.m_dsos[2].m_type, 40) << "an unknown type is kept as read";
    EXPECT_EQ(catalog.m_dsos[2].m_symbolClass, kSymbolOpenCluster);

    EXPECT_TRUE(catalog.GetCommonName(0).isEmpty());
    EXPECT_TRUE(catalog.GetCommonName(2).isEmpty());
    EXPECT_TRUE(catalog.GetCommonName(256).isEmpty());

    catalog.AssignSkyCells();
    EXPECT_EQ(crab.m_skyCell, GetSkyCellNumber(crab.m_ra, crab.m_dec));
}

TEST(DsoCatalog, MissingFilesAreReported)
{
    CTestDataFolder data;
    data.Write(QStringLiteral("Deep-Sky Objects/Deep-Sky Objects.dat"), EncodeDsoFile(ThreeObjects()));
    {
        CMessageRecorder messages;
        CDsoCatalog catalog;
        catalog.Load(data.Path());
        ASSERT_EQ(messages.Ids(), std::vector<int>{16387});
        EXPECT_TRUE(messages.Messages()[0].text.contains(data.FullPath(QStringLiteral("Deep-Sky Objects/Names.txt"))));
        EXPECT_EQ(catalog.Count(), 3);
    }
    QFile::remove(data.FullPath(QStringLiteral("Deep-Sky Objects/Deep-Sky Objects.dat")));
    CMessageRecorder messages;
    CDsoCatalog catalog;
    catalog.Load(data.Path());
    EXPECT_EQ(messages.Ids(), std::vector<int>{16387}) << "without the catalogue the names are not read";
    EXPECT_EQ(catalog.Count(), 0);
}

TEST(DsoCatalog, ShortAndCorruptFilesYieldFewerObjects)
{
    const QByteArray whole = EncodeDsoFile(ThreeObjects());
    QByteArray negative = whole;
    negative.replace(0, 4, EncodeCatalogNumbersFile({-1}));
    QByteArray huge = whole;
    huge.replace(0, 4, EncodeCatalogNumbersFile({0x7FFFFFFF}));
    const struct {
        const char* what;
        QByteArray bytes;
        int objects;
    } cases[] = {
        {"cut inside the second record", whole.left(4 + 218 + 100), 1},
        {"cut inside the count", whole.left(2), 0},
        {"negative count", negative, 0},
        {"count far beyond the file", huge, 3},
    };
    for (const auto& c : cases) {
        CTestDataFolder data;
        data.Write(QStringLiteral("Deep-Sky Objects/Deep-Sky Objects.dat"), c.bytes);
        data.Write(QStringLiteral("Deep-Sky Objects/Names.txt"), EncodeNameList({{1, QStringLiteral("Horsehead")}}));
        CMessageRecorder messages;
        CDsoCatalog catalog;
        catalog.Load(data.Path());
        EXPECT_EQ(catalog.Count(), c.objects) << c.what;
        EXPECT_EQ(catalog.Count() > 1 ? catalog.m_dsos[1].m_commonName : 1, 1) << c.what;
    }
}

// The program reads its catalogue in parts, one per core, each from its own
// run of the file: every field of every record is what one reading from the
// start gives, for a whole file, one cut inside a record and one whose count
// runs beyond it.
TEST(DsoCatalog, ReadingInPartsGivesWhatOneReadingGives)
{
    std::vector<SDsoFileRecord> records;
    for (int i = 0; i < 10007; ++i) {
        SDsoFileRecord record = Object(QStringLiteral("NGC %1").arg(i).toLatin1().constData(), i % 30, i % 1200);
        record.position = SPackedRaDec::FromRadians(i * 0.000628, (i % 180 - 90) * kDegToRad * 0.99);
        record.majorAxis = static_cast<std::int16_t>(i % 500);
        record.majorAxisUnit = "dms"[i % 3];
        record.classification = i % 3 == 0 ? QString() : QStringLiteral("Sb%1").arg(i % 7);
        record.description = i % 11 == 0 ? QStringLiteral("Caf\u00e9 \u2019%1\u2019").arg(i) : QString();
        record.otherCatalogNumber = i % 2 ? QStringLiteral("UGC %1").arg(i) : QString();
        records.push_back(record);
    }
    const QByteArray whole = EncodeDsoFile(records);
    QByteArray beyond = whole;
    beyond.replace(0, 4, EncodeCatalogNumbersFile({20000}));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"whole", whole},
        {"cut inside a record", whole.left(whole.size() - 300)},
        {"count beyond the file", beyond},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        CDsoCatalog once;
        once.ReadObjects(buffer);
        CTestDataFolder data;
        data.Write(QStringLiteral("Deep-Sky Objects/Deep-Sky Objects.dat"), c.bytes);
        data.Write(QStringLiteral("Deep-Sky Objects/Names.txt"), QByteArray());
        CDsoCatalog parts;
        parts.Load(data.Path());
        ASSERT_EQ(parts.Count(), once.Count()) << c.what;
        for (int i = 0; i < once.Count(); ++i) {
            const CDsoEntry& a = parts.m_dsos[static_cast<std::size_t>(i)];
            const CDsoEntry& b = once.m_dsos[static_cast<std::size_t>(i)];
            ASSERT_TRUE(a.m_ra == b.m_ra && a.m_dec == b.m_dec && a.m_magnitude == b.m_magnitude
                        && a.m_majorAxis == b.m_majorAxis && a.m_majorAxisUnit == b.m_majorAxisUnit
                        && a.m_type == b.m_type && a.m_symbolClass == b.m_symbolClass
                        && a.m_classification == b.m_classification && a.m_description == b.m_description
                        && a.m_notes == b.m_notes && a.m_catalogNumber == b.m_catalogNumber
                        && a.m_otherCatalogNumber == b.m_otherCatalogNumber)
                << c.what << " record " << i;
        }
    }
}

TEST(DsoCatalog, MagnitudeAndCellFiltersOfTheUpdate)
{
    const double jde = 2460676.5;
    CSkyCellIndex cells;
    cells.Build();
    cells.UpdateVisibleCells(jde, 1.0, 0.2, 10 * kDegToRad);

    // Near the chart centre unless said: magnitudes x 10 of 120, 121 and then
    // 119 (the walk goes on past a faint one), a dark nebula and a galaxy
    // without a magnitude, and two far off, one of them with an outline.
    const struct {
        std::int16_t magnitude;
        int type;
        bool farOff;
        std::uint8_t outline;
    } objects[] = {
        {120, 15, false, 0}, {121, 15, false, 0}, {119, 5, false, 0},   {9999, kDsoTypeDarkNebula, false, 0},
        {1000, 5, false, 0}, {50, 1, true, 0},    {50, 1, true, 3},
    };
    constexpr double kUntouched = -7.0;
    CDsoCatalog prototype;
    for (const auto& o : objects) {
        CDsoEntry& dso = prototype.m_dsos.emplace_back();
        dso.m_ra = o.farOff ? 4.0 : 1.0;
        dso.m_dec = o.farOff ? -0.2 : 0.2;
        dso.m_magnitude = o.magnitude;
        dso.m_type = static_cast<std::int8_t>(o.type);
        dso.m_outline = o.outline;
        dso.m_raOfDate = kUntouched;
    }
    prototype.AssignSkyCells();

    const struct {
        bool magnitudeLimit;
        double limit;
        bool cull;
        const char* updated;
    } cases[] = {
        {true, 12.0, false, "x-xx-xx"},
        {true, 99.9, false, "xxxx-xx"},  // no magnitude (1000) is above any limit below 100
        {true, 100.0, false, "xxxxxxx"},
        {false, 0.0, true, "xxxxx-x"},   // an object with an outline is never culled
        {false, 0.0, false, "xxxxxxx"},
    };
    for (const auto& c : cases) {
        CDsoCatalog catalog = prototype;
        catalog.UpdatePositions(c.magnitudeLimit, c.cull, cells, jde, c.limit);
        std::string updated;
        for (const CDsoEntry& dso : catalog.m_dsos)
            updated += dso.m_raOfDate == kUntouched ? '-' : 'x';
        EXPECT_EQ(updated, c.updated) << c.magnitudeLimit << " " << c.limit << " " << c.cull;
    }
}

// A place already of the date asked for is kept, not computed again, until
// the date changes or the object is brought to the date by itself; the unit
// vectors of the places are kept once every object is brought to the date,
// and only while each place is the one they were made from.
TEST(DsoCatalog, PlacesOfADateAreKeptAndTheirVectorsFollowThem)
{
    const double dateA = 2460676.5;
    const double dateB = 2470000.5;
    CSkyCellIndex cells;
    cells.Build();
    cells.UpdateVisibleCells(dateA, 1.0, 0.2, kPi);
    CDsoCatalog catalog;
    for (const double ra : {1.0, 2.0, 3.0}) {
        CDsoEntry& dso = catalog.m_dsos.emplace_back();
        dso.m_ra = ra;
        dso.m_dec = 0.3;
        dso.m_magnitude = 80;
    }
    catalog.AssignSkyCells();
    // The places of a date as the precession of that date gives them.
    const auto fresh = [&catalog](std::size_t i, double jde) {
        SRotation precession;
        PrecessionMatrix(precession, kJ2000, jde);
        std::pair<double, double> place;
        ApplyMatrixToRaDec(precession, place.first, place.second, catalog.m_dsos[i].m_ra, catalog.m_dsos[i].m_dec);
        return place;
    };
    const auto place = [&catalog](std::size_t i) {
        return std::pair(catalog.m_dsos[i].m_raOfDate, catalog.m_dsos[i].m_decOfDate);
    };
    constexpr double kSpoilt = 6.0;

    // With a magnitude limit no vector is kept.
    catalog.UpdatePositions(true, true, cells, dateA, 10.0);
    EXPECT_EQ(place(0), fresh(0, dateA));
    EXPECT_EQ(catalog.UnitOfDate(0), nullptr);
    // The same date again leaves a place of that date alone.
    catalog.m_dsos[0].m_raOfDate = kSpoilt;
    catalog.UpdatePositions(true, true, cells, dateA, 10.0);
    EXPECT_EQ(catalog.m_dsos[0].m_raOfDate, kSpoilt);
    // Another date computes every place again.
    catalog.UpdatePositions(true, true, cells, dateB, 10.0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(place(i), fresh(i, dateB)) << i;

    // Every object brought to the date: the vectors of the places as they stand.
    catalog.UpdatePositions(false, true, cells, dateB, 0.0);
    for (std::size_t i = 0; i < 3; ++i) {
        const double* unit = catalog.UnitOfDate(static_cast<int>(i));
        ASSERT_NE(unit, nullptr) << i;
        double v[3];
        DirectionToVector(place(i).first, place(i).second, v);
        EXPECT_TRUE(unit[0] == v[0] && unit[1] == v[1] && unit[2] == v[2]) << i;
    }
    // A place written otherwise has no vector until an update makes one.
    catalog.m_dsos[1].m_decOfDate = 0.1;
    EXPECT_EQ(catalog.UnitOfDate(1), nullptr);
    EXPECT_NE(catalog.UnitOfDate(2), nullptr);
    catalog.UpdatePositions(false, true, cells, dateB, 0.0);
    ASSERT_NE(catalog.UnitOfDate(1), nullptr);
    EXPECT_EQ(catalog.UnitOfDate(1)[2], std::sin(0.1));

    // An object brought to another date by itself is brought back by the
    // next update of the catalogue's date, with its vector.
    catalog.UpdateObjectPosition(2, dateA);
    EXPECT_EQ(place(2), fresh(2, dateA));
    EXPECT_EQ(catalog.UnitOfDate(2), nullptr);
    catalog.UpdatePositions(false, true, cells, dateB, 0.0);
    EXPECT_EQ(place(2), fresh(2, dateB));
    EXPECT_NE(catalog.UnitOfDate(2), nullptr);

    // Read again: the new records are brought to the date, whatever the old
    // ones held, and their vectors are theirs.
    QByteArray bytes = EncodeDsoFile(ThreeObjects());
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    catalog.ReadObjects(file);
    ASSERT_EQ(catalog.Count(), 3);
    EXPECT_EQ(catalog.UnitOfDate(0), nullptr);
    catalog.AssignSkyCells();
    catalog.UpdatePositions(false, false, cells, dateB, 0.0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(place(i), fresh(i, dateB)) << i;
        ASSERT_NE(catalog.UnitOfDate(static_cast<int>(i)), nullptr);
        EXPECT_EQ(catalog.UnitOfDate(static_cast<int>(i))[2], std::sin(place(i).second)) << i;
    }
}
