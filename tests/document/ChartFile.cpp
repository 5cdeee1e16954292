// The chart layout in memory: sizes and offsets of the written bytes, every
// field through a write and a read, the older layouts' rules, and the checks
// that keep a hostile chart from reaching the document.

#include "ChartArchive.h"
#include "ChartFile.h"
#include "DocTestSupport.h"
#include "TestSupport.h"

#include "Constants.h"
#include "SettingsTable.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using D = COrbeluneDoc;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Offsets in a version-3 file whose strings are empty: the version word, the
// description, the title, centring, notes, legend, information, output,
// four margins, four centre values, field of view, limit mode, limit,
// orientation, four view flags and two background flags come first.
constexpr int kSavedCenteredOffset = 144;
constexpr int kSavedLockedOffset = 148;
constexpr int kSavedTypeOffset = 152;
constexpr int kSavedIndexOffset = 156;
constexpr int kEmptyChartBytes = 796;
constexpr int kBytesPerPath = 56;

QByteArray Store(COrbeluneDoc& doc)
{
    CChartArchive ar;
    doc.StoreChart(ar);
    return ar.Bytes();
}

std::int32_t DwordAt(const QByteArray& bytes, int offset)
{
    std::int32_t value = 0;
    CChartArchive in(bytes.mid(offset, 4));
    in.ReadDword(value);
    return value;
}

// A document with the built-in settings at a fixed instant, its four
// strings empty, no paths.
void MakeEmptyChart(COrbeluneDoc& doc)
{
    doc.SetDefaults();
    doc.m_location.m_name.clear();
    doc.SetLocalTime(CDateTime { CDateTime::kLocal, 2024, 1, 15, 20, 0, 0 });
}

using ChartLayout = CDocStoreTest;

} // namespace

TEST_F(ChartLayout, AnEmptyChartIs796BytesAndEachPathAdds56)
{
    COrbeluneDoc doc;
    MakeEmptyChart(doc);
    QByteArray bytes = Store(doc);
    ASSERT_EQ(bytes.size(), kEmptyChartBytes);
    EXPECT_EQ(DwordAt(bytes, 0), 3);
    EXPECT_EQ(bytes.mid(4, 4), QByteArray::fromHex("fffeff00")); // the empty description
    EXPECT_EQ(DwordAt(bytes, kEmptyChartBytes - 4), 0);          // no paths, last

    doc.AddPath({5, 0, 3, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0});
    doc.AddPath({5, 3, 2, 0, 6, 0, 1, 5, 90, 1, 0, 1, 1, 1});
    bytes = Store(doc);
    ASSERT_EQ(bytes.size(), kEmptyChartBytes + 2 * kBytesPerPath);
    EXPECT_EQ(DwordAt(bytes, kEmptyChartBytes - 4), 2);
    const std::int32_t second[] = { 5, 3, 2, 0, 6, 0, 1, 5, 90, 1, 0, 1, 1, 1 };
    for (int word = 0; word < 14; ++word)
        EXPECT_EQ(DwordAt(bytes, kEmptyChartBytes + kBytesPerPath + 4 * word), second[word]) << word;

    // Each character of a string adds two bytes.
    doc.m_mapDesc = QStringLiteral("Orion");
    doc.m_location.m_name = "Quito";
    EXPECT_EQ(Store(doc).size(), kEmptyChartBytes + 2 * kBytesPerPath + 2 * 10);
}

// A chart locked to Jupiter: centred 1, locked 1, kind 5, index 5.
TEST_F(ChartLayout, TheCentredObjectComesFromTheView)
{
    COrbeluneDoc doc;
    MakeEmptyChart(doc);
    doc.m_copyViewState = [&doc] {
        doc.m_savedCentered = true;
        doc.m_savedLocked = true;
        doc.m_savedObjectType = 5;
        doc.m_savedObjectIndex = 5;
        doc.m_viewRightAscCtr = 1.25;
    };
    const QByteArray bytes = Store(doc);
    EXPECT_EQ(DwordAt(bytes, kSavedCenteredOffset), 1);
    EXPECT_EQ(DwordAt(bytes, kSavedLockedOffset), 1);
    EXPECT_EQ(DwordAt(bytes, kSavedTypeOffset), 5);
    EXPECT_EQ(DwordAt(bytes, kSavedIndexOffset), 5);

    COrbeluneDoc opened;
    MakeEmptyChart(opened);
    CChartArchive in(bytes);
    ASSERT_TRUE(opened.Serialize(in));
    EXPECT_TRUE(opened.m_savedLocked);
    EXPECT_EQ(opened.m_savedObjectType, 5);
    EXPECT_EQ(opened.m_savedObjectIndex, 5);
    EXPECT_EQ(opened.m_viewRightAscCtr, 1.25);
}

// Every kept member moved away from its built-in value goes through a write
// and a read into a document that held the built-in values, texts of any
// length whole.
TEST_F(ChartLayout, EveryFieldRoundTrips)
{
    COrbeluneDoc original;
    SetAllDefaults(original);
    ChangeEverything(original);
    original.m_mapDesc = QStringLiteral("Description ") + QString(5000, QChar(0x263E));
    original.m_location.Set("Ōsaka, “Kansai”, " + std::string(400, 'y'), 2.3, 0.6, 9.0, 12.5,
                            kElevationMetres);
    original.m_savedCentered = true;
    original.m_savedMarked = true;
    original.m_savedObjectType = 6; // Titan
    original.m_savedObjectIndex = 23;
    original.m_dst = true;
    original.SetLocalTime(CDateTime { CDateTime::kLocal, 1987, 7, 4, 23, 59, 58 });
    original.AddPath({5, 9, 4, 30, 0, 0, 2, 1, 180, 0, 1, 1, 1, 1});
    original.AddPath({5, 0, 3, 0, 1, 30, 1, 5, 10, 1, 1, 0, 0, 0});
    const QByteArray bytes = Store(original);

    // The reader's document: the same colours, fonts, preferences and other
    // unkept values, but every kept one at its built-in value.
    COrbeluneDoc opened;
    SetAllDefaults(opened);
    ChangeEverything(opened);
    COrbeluneDoc defaults;
    SetAllDefaults(defaults);
    defaults.SetJulianDate(kJ2000);
    SChartFile builtIn = CaptureChart(defaults);
    ApplyChart(opened, builtIn);
    ASSERT_NE(Snapshot(opened), Snapshot(original));

    CChartArchive in(bytes);
    ASSERT_TRUE(opened.LoadChart(in));
    const auto expected = Snapshot(original);
    const auto actual = Snapshot(opened);
    EXPECT_EQ(expected, actual) << DescribeDifferences(expected, actual).toStdString();
    EXPECT_EQ(opened.m_mapDesc, original.m_mapDesc);
    EXPECT_EQ(opened.m_location.m_name, original.m_location.m_name);
    EXPECT_EQ(opened.m_jd, original.m_jd);
    EXPECT_EQ(opened.m_localTime.m_second, 58);
    EXPECT_TRUE(opened.m_dst);
    EXPECT_TRUE(opened.m_savedCentered);
    EXPECT_FALSE(opened.m_savedLocked);
    EXPECT_TRUE(opened.m_savedMarked);
    EXPECT_EQ(opened.m_savedObjectType, 6);
    EXPECT_EQ(opened.m_savedObjectIndex, 23);
    ASSERT_EQ(opened.m_paths.size(), 2u);
    EXPECT_EQ(opened.m_paths[0]->objectIndex, 9);
    EXPECT_EQ(opened.m_paths[0]->intervalDays, 30);
    EXPECT_EQ(opened.m_paths[1]->intervalMinutes, 30);
    // Computed afresh for the chart's time and place.
    EXPECT_EQ(opened.m_paths[0]->posJd[0], original.m_jd);
    EXPECT_EQ(opened.m_paths[1]->posCoord1[2], original.m_paths[1]->posCoord1[2]);
    // And written back, the same bytes.
    EXPECT_EQ(Store(opened), bytes);
}

// Any version word but 1 and 2 is read as the current layout.
TEST_F(ChartLayout, AnUnknownVersionReadsAsTheCurrentOne)
{
    COrbeluneDoc doc;
    MakeEmptyChart(doc);
    doc.m_mapDesc = QStringLiteral("seven");
    QByteArray bytes = Store(doc);
    bytes[0] = 7;
    CChartArchive in(bytes + QByteArray("trailing bytes are left alone"));
    SChartFile chart;
    ASSERT_TRUE(ReadChart(in, chart));
    EXPECT_EQ(chart.version, 7);
    EXPECT_EQ(chart.Field(&D::m_mapDesc)->text, QStringLiteral("seven"));
}

TEST_F(ChartLayout, EveryShortenedChartFailsToRead)
{
    COrbeluneDoc doc;
    MakeEmptyChart(doc);
    doc.m_pageTitle = QString(300, u't');
    doc.AddPath({5, 0, 2, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0});
    const QByteArray bytes = Store(doc);
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        CChartArchive in(bytes.left(size));
        SChartFile chart;
        EXPECT_FALSE(ReadChart(in, chart)) << size;
    }
}

// --- Checks of a hostile chart ------------------------------------------------------

namespace {

// A chart of the built-in settings, read back from its bytes.
SChartFile BuiltInChart()
{
    COrbeluneDoc doc;
    MakeEmptyChart(doc);
    doc.m_savedObjectType = 5;
    doc.m_savedObjectIndex = 5;
    doc.m_savedLocked = true;
    return CaptureChart(doc);
}

SChartCatalogueCounts SomeCatalogues()
{
    SChartCatalogueCounts counts;
    counts.stars = 100;
    counts.dsos = 50;
    counts.asteroids = 1000;
    counts.comets = 20;
    counts.meteorShowers = 10;
    return counts;
}

} // namespace

// Values the program could not use are taken out, so their members keep the
// values they had (the built-in ones or the store's, on Open).
TEST_F(ChartLayout, UnusableValuesAreLeftOut)
{
    struct SCase {
        const char* what;
        void (*spoil)(SChartFile&);
        bool (*gone)(const SChartFile&);
    };
    const SCase cases[] = {
        { "negative field of view", [](SChartFile& c) { c.Field(&D::m_viewFov)->number = -1.0; },
          [](const SChartFile& c) { return !c.Field(&D::m_viewFov)->present; } },
        { "field of view NaN", [](SChartFile& c) { c.Field(&D::m_viewFov)->number = kNaN; },
          [](const SChartFile& c) { return !c.Field(&D::m_viewFov)->present; } },
        { "infinite magnitude limit", [](SChartFile& c) { c.Field(&D::m_viewMagLim)->number = kInfinity; },
          [](const SChartFile& c) { return !c.Field(&D::m_viewMagLim)->present; } },
        { "orientation 7", [](SChartFile& c) { c.Field(&D::m_viewOrientation)->integer = 7; },
          [](const SChartFile& c) { return !c.Field(&D::m_viewOrientation)->present; } },
        { "flag 2", [](SChartFile& c) { c.Field(&D::m_viewFlipX)->integer = 2; },
          [](const SChartFile& c) { return !c.Field(&D::m_viewFlipX)->present; } },
        { "animation unit 12", [](SChartFile& c) { c.Field(&D::m_animUnits)->integer = 12; },
          [](const SChartFile& c) { return !c.Field(&D::m_animUnits)->present; } },
        { "animation factor 0", [](SChartFile& c) { c.Field(&D::m_animFactor)->integer = 0; },
          [](const SChartFile& c) { return !c.Field(&D::m_animFactor)->present; } },
        { "compass corner -1", [](SChartFile& c) { c.Field(&D::m_compassRosePosition)->integer = -1; },
          [](const SChartFile& c) { return !c.Field(&D::m_compassRosePosition)->present; } },
        { "negative margin", [](SChartFile& c) { c.Field(&D::m_pageTop)->number = -0.5; },
          [](const SChartFile& c) { return !c.Field(&D::m_pageTop)->present; } },
        { "star label mode 9", [](SChartFile& c) { c.Field(&D::m_starsLabelMagLimMode)->integer = 9; },
          [](const SChartFile& c) { return !c.Field(&D::m_starsLabelMagLimMode)->present; } },
        { "temperature below absolute zero",
          [](SChartFile& c) {
              c.Field(&D::m_weatherTempUnits)->integer = 0;
              c.Field(&D::m_weatherTemp)->number = -300.0;
          },
          [](const SChartFile& c) {
              return !c.Field(&D::m_weatherTemp)->present && !c.Field(&D::m_weatherTempUnits)->present
                  && c.Field(&D::m_weatherPressure)->present;
          } },
        { "pressure unit 3", [](SChartFile& c) { c.Field(&D::m_weatherPressureUnits)->integer = 3; },
          [](const SChartFile& c) {
              return !c.Field(&D::m_weatherPressure)->present
                  && !c.Field(&D::m_weatherPressureUnits)->present;
          } },
        { "latitude 4 radians", [](SChartFile& c) { c.place.latitude = 4.0; },
          [](const SChartFile& c) { return !c.place.present; } },
        { "elevation NaN", [](SChartFile& c) { c.place.elevation = kNaN; },
          [](const SChartFile& c) { return !c.place.present; } },
        { "elevation unit 2", [](SChartFile& c) { c.place.elevationUnit = 2; },
          [](const SChartFile& c) { return !c.place.present; } },
        { "time zone 30 hours", [](SChartFile& c) { c.place.timeZone = 30.0; },
          [](const SChartFile& c) { return !c.place.present; } },
        { "Julian date NaN", [](SChartFile& c) { c.julianDate.number = kNaN; },
          [](const SChartFile& c) { return !c.julianDate.present; } },
        { "Julian date 1e12", [](SChartFile& c) { c.julianDate.number = 1e12; },
          [](const SChartFile& c) { return !c.julianDate.present; } },
        { "Julian date -1e9", [](SChartFile& c) { c.julianDate.number = -1e9; },
          [](const SChartFile& c) { return !c.julianDate.present; } },
    };
    for (const SCase& c : cases) {
        SChartFile chart = BuiltInChart();
        c.spoil(chart);
        CheckChart(chart, SomeCatalogues());
        EXPECT_TRUE(c.gone(chart)) << c.what;
        // Nothing else goes with it.
        EXPECT_TRUE(chart.Field(&D::m_showStars)->present) << c.what;
        EXPECT_EQ(chart.Field(&D::m_savedObjectType)->integer, 5) << c.what;
    }
    SChartFile untouched = BuiltInChart();
    CheckChart(untouched, SomeCatalogues());
    for (const SChartValue& value : untouched.values)
        EXPECT_TRUE(value.present);
    EXPECT_TRUE(untouched.place.present);
    EXPECT_TRUE(untouched.julianDate.present);
}

// The object the chart is centred on must exist: a fixed point, whose place
// the file does not hold, would otherwise centre the chart on 0h, 0°.
TEST_F(ChartLayout, ObjectsThatAreNotThereAreDropped)
{
    struct SCase {
        int type;
        int index;
        bool kept;
    };
    const SCase cases[] = {
        { 1, 59, true },    // Orion
        { 1, 89, false },
        { 2, 26, true },
        { 2, 27, false },
        { 3, 99, true },
        { 3, 100, false },  // beyond the star catalogue
        { 4, -1, false },
        { 5, 9, true },
        { 5, 10, false },
        { 6, 12, true },
        { 6, 11, false },
        { 7, 35, true },
        { 7, 31, false },
        { 8, 0, true },
        { 9, 1, false },
        { 10, 999, true },
        { 10, 1000, false },
        { 11, 19, true },
        { 12, 10, false },
        { 13, 0, false },   // fixed equatorial point
        { 14, -1, false },  // fixed horizontal point
        { 15, -1, false },  // fixed ecliptic point
        { 16, -1, false },  // fixed galactic point
        { 17, -1, false },  // the pointer
        { 99, 0, false },
        { -3, 0, false },
    };
    for (const SCase& c : cases) {
        SChartFile chart = BuiltInChart();
        chart.Field(&D::m_savedCentered)->integer = 1;
        chart.Field(&D::m_savedMarked)->integer = 1;
        chart.Field(&D::m_savedObjectType)->integer = c.type;
        chart.Field(&D::m_savedObjectIndex)->integer = c.index;
        CheckChart(chart, SomeCatalogues());
        EXPECT_EQ(chart.Field(&D::m_savedObjectType)->integer, c.kept ? c.type : 0) << c.type << " " << c.index;
        EXPECT_EQ(chart.Field(&D::m_savedObjectIndex)->integer, c.kept ? c.index : -1) << c.type;
        EXPECT_EQ(chart.Field(&D::m_savedCentered)->integer, c.kept ? 1 : 0) << c.type;
        EXPECT_EQ(chart.Field(&D::m_savedLocked)->integer, c.kept ? 1 : 0) << c.type;
        EXPECT_EQ(chart.Field(&D::m_savedMarked)->integer, c.kept ? 1 : 0) << c.type;
    }
}

TEST_F(ChartLayout, PathHeadersAreCheckedAgainstTheDialogAndTheCatalogues)
{
    SChartFile chart = BuiltInChart();
    chart.paths = {
        { 6, 14, 31, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 },      // a planetary moon: no paths
        { 10, 1000, 31, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 },   // beyond the asteroids
        { 5, 10, 31, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 },      // no such body
        { 5, 5, 5000, 1000, 99, -1, 1000, -5, 400, 2, -1, 7, 3, 5 },
        { 5, 3, -4, 2, 3, 4, 5, 6, 7, 1, 0, 1, 0, 1 },
        { 11, 19, 31, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 },
        { 5, 5, 12, 7, 0, 0, 2, 2, 90, 0, 1, 0, 1, 0 },      // Jupiter again
    };
    CheckChart(chart, SomeCatalogues());
    const std::vector<SPathWords> expected = {
        { 5, 5, 12, 7, 0, 0, 2, 2, 90, 0, 1, 0, 1, 0 },  // the second header, in the first place
        { 5, 3, 0, 2, 3, 4, 5, 6, 7, 1, 0, 1, 0, 1 },
        { 11, 19, 31, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 },
    };
    EXPECT_EQ(chart.paths, expected);

    // Values outside the dialog's ranges take its defaults; a count is held
    // to the positions a path has room for.
    chart.paths = { { 5, 5, 5000, 1000, 99, -1, 1000, -5, 400, 2, -1, 7, 3, 5 } };
    CheckChart(chart, SomeCatalogues());
    const SPathWords mended = { 5, 5, 999, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 };
    ASSERT_EQ(chart.paths.size(), 1u);
    EXPECT_EQ(chart.paths[0], mended);

    // At most kMaxChartPaths paths, the first ones.
    chart.paths.clear();
    for (int i = 0; i < 150; ++i)
        chart.paths.push_back({ 10, i, 2, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0 });
    CheckChart(chart, SomeCatalogues());
    ASSERT_EQ(chart.paths.size(), static_cast<std::size_t>(kMaxChartPaths));
    EXPECT_EQ(chart.paths.back()[1], kMaxChartPaths - 1);
}

// A chart whose date is unusable takes the time from the computer's clock, as
// a new chart does, instead of a time the calendar cannot hold.
TEST_F(ChartLayout, AChartWithoutAUsableDateTakesTheClock)
{
    SChartFile chart = BuiltInChart();
    chart.julianDate.number = kNaN;
    CheckChart(chart, SomeCatalogues());
    COrbeluneDoc doc;
    STestClocks clocks;
    clocks.universalMs = QDateTime(QDate(2030, 3, 3), QTime(4, 0), Qt::UTC).toMSecsSinceEpoch();
    doc.Animation().SetClocks(clocks.Clocks());
    doc.SetDefaults();
    ApplyChart(doc, chart);
    EXPECT_EQ(doc.m_universalTime.m_year, 2030);
    EXPECT_EQ(doc.m_universalTime.m_hour, 4);
    EXPECT_TRUE(std::isfinite(doc.m_jd));
}

namespace {

// The settings row of a stored value, for its member.
const SSetting* SettingRow(const SDialogRange& range)
{
    for (const auto& sections : { GeneralSections(), ObjectClassSections() }) {
        for (const SSettingsSection& section : sections) {
            if (QLatin1String(section.name) != QLatin1String(range.section))
                continue;
            for (const SSetting& row : section.values) {
                if (QLatin1String(row.name) == QLatin1String(range.name))
                    return &row;
            }
        }
    }
    return nullptr;
}

// The chart through its bytes: written, read back and checked as Open does.
SChartFile ReadBack(const SChartFile& written)
{
    CChartArchive out;
    WriteChart(out, written);
    CChartArchive in(out.Bytes());
    SChartFile chart;
    EXPECT_TRUE(ReadChart(in, chart));
    CheckChart(chart, SomeCatalogues());
    return chart;
}

} // namespace

// A chart's numbers are taken only within the ranges their dialogs accept,
// as the settings' are: each field that a dialog sets, at both ends of its
// range, just beyond them and far beyond; the place and the weather whole or
// not at all, by the location and weather dialogs' ranges.
TEST_F(ChartLayout, NumbersAreTakenOnlyWithinTheirDialogsRanges)
{
    int fields = 0;
    for (const SDialogRange& range : DialogRanges()) {
        const SSetting* row = SettingRow(range);
        if (!row)
            continue; // a preference: not in a chart
        const bool whole = row->kind == ESettingKind::Int;
        if (!(whole ? BuiltInChart().Field(row->integer) : BuiltInChart().Field(row->number)))
            continue; // not kept by a chart (the zoom factor)
        ++fields;
        const double step = row->kind == ESettingKind::Margin ? 0.001 : range.whole ? 1.0 : 0.0;
        const double below = step > 0 ? range.lowest - step : std::nextafter(range.lowest, -kInfinity);
        const double above = step > 0 ? range.highest + step : std::nextafter(range.highest, kInfinity);
        for (const auto& [value, taken] : { std::pair { range.lowest, true }, std::pair { range.highest, true },
                                            std::pair { below, false }, std::pair { above, false },
                                            std::pair { -1e308, false }, std::pair { 2147483647.0, false } }) {
            SChartFile chart = BuiltInChart();
            SChartValue& field = whole ? *chart.Field(row->integer) : *chart.Field(row->number);
            if (whole)
                field.integer = static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
            else
                field.number = value;
            const SChartFile read = ReadBack(chart);
            const SChartValue& back = whole ? *read.Field(row->integer) : *read.Field(row->number);
            EXPECT_EQ(back.present, taken) << range.section << "/" << range.name << " = " << value;
        }
    }
    EXPECT_GE(fields, 50);

    const double longitude = (180.0 + 59.0 / 60.0 + 59.0 / 3600.0) * kDegToRad;
    const double zone = 23.0 + 59.0 / 60.0;
    const struct {
        const char* what;
        double SChartPlace::*field;
        double lowest;
        double highest;
    } places[] = {
        { "longitude", &SChartPlace::longitude, -longitude, longitude },
        { "latitude", &SChartPlace::latitude, -kHalfPi, kHalfPi },
        { "time zone", &SChartPlace::timeZone, -zone, zone },
        { "elevation", &SChartPlace::elevation, 0.0, 99999.0 },
    };
    for (const auto& p : places) {
        for (const auto& [value, taken] : { std::pair { p.lowest, true }, std::pair { p.highest, true },
                                            std::pair { std::nextafter(p.lowest, -kInfinity), false },
                                            std::pair { std::nextafter(p.highest, kInfinity), false },
                                            std::pair { -1e308, false }, std::pair { 2147483647.0, false } }) {
            SChartFile chart = BuiltInChart();
            chart.place.*p.field = value;
            EXPECT_EQ(ReadBack(chart).place.present, taken) << p.what << " " << value;
        }
    }

    const struct {
        double D::*number;
        int D::*unit;
        double value;
        int unitValue;
        bool taken;
    } weather[] = {
        // Above absolute zero: -273.15 °C, -459.67 °F.
        { &D::m_weatherTemp, &D::m_weatherTempUnits, -273.14, 0, true },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, -273.15, 0, false },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, -300.0, 0, false },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, 999.0, 1, true },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, 999.5, 0, false },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, -459.66, 1, true },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, -459.67, 1, false },
        { &D::m_weatherTemp, &D::m_weatherTempUnits, -500.0, 1, false },
        { &D::m_weatherPressure, &D::m_weatherPressureUnits, 0.0, 0, true },
        { &D::m_weatherPressure, &D::m_weatherPressureUnits, -0.001, 0, false },
        { &D::m_weatherPressure, &D::m_weatherPressureUnits, 9999.0, 1, true },
        { &D::m_weatherPressure, &D::m_weatherPressureUnits, 9999.5, 1, false },
        { &D::m_weatherPressure, &D::m_weatherPressureUnits, 1e308, 0, false },
    };
    for (const auto& w : weather) {
        SChartFile chart = BuiltInChart();
        chart.Field(w.number)->number = w.value;
        chart.Field(w.unit)->integer = w.unitValue;
        const SChartFile read = ReadBack(chart);
        EXPECT_EQ(read.Field(w.number)->present, w.taken) << w.value << " unit " << w.unitValue;
        EXPECT_EQ(read.Field(w.unit)->present, w.taken) << w.value << " unit " << w.unitValue;
    }
}
