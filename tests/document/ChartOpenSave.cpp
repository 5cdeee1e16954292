// Open and Save of chart files: the fixtures written by an independent
// writer (tests/fixtures/charts), the older layouts, and files that are
// missing, short or hostile, which must leave the open chart as it was.

#include "ChartFile.h"
#include "DocTestSupport.h"
#include "TestSupport.h"

#include "Constants.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <set>

namespace {

using D = COrbeluneDoc;

constexpr int kMessageCannotOpen = 61720;
constexpr int kMessageNotAChart = 61721;

QString Fixture(const char* name)
{
    return FixturePath(QStringLiteral("charts/") + QString::fromLatin1(name));
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class ChartFiles : public CDocStoreTest {
protected:
    void SetUp() override
    {
        CDocStoreTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
    }

    QString Temp(const char* name) const { return m_files.filePath(QString::fromLatin1(name)); }

    void Write(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_files;
};

// What a failed Open must leave exactly as it was.
struct SChartState {
    std::map<QString, QString> settings;
    QString description;
    bool descriptionPending = false;
    double jd = 0.0;
    bool dst = false;
    std::vector<SPathWords> paths;
    int savedType = 0;
    bool savedLocked = false;
    QString pathName;

    explicit SChartState(COrbeluneDoc& doc)
        : settings(Snapshot(doc)), description(doc.m_mapDesc), descriptionPending(doc.m_mapDescPending),
          jd(doc.m_jd), dst(doc.m_dst), paths(CaptureChart(doc).paths), savedType(doc.m_savedObjectType),
          savedLocked(doc.m_savedLocked), pathName(doc.m_pathName)
    {
    }
    bool operator==(const SChartState&) const = default;
};

// The values the fixture writer put in; see make_charts.py.
void ExpectFixtureValues(const COrbeluneDoc& doc)
{
    EXPECT_EQ(doc.m_mapDesc.size(), 300);
    EXPECT_TRUE(doc.m_mapDesc.startsWith(QStringLiteral("Orion in the winter sky — ")));
    EXPECT_EQ(doc.m_pageTitle.size(), 279);
    EXPECT_TRUE(doc.m_pageTitle.endsWith(QString(240, QChar(0x00F1))));
    EXPECT_FALSE(doc.m_pageLegend);
    EXPECT_EQ(doc.m_pageRight, 1.5);
    EXPECT_EQ(doc.m_viewRightAscCtr, 1.5);
    EXPECT_EQ(doc.m_viewAltCtr, 0.5);
    EXPECT_EQ(doc.m_viewFov, 0.875);
    EXPECT_EQ(doc.m_viewMagLimMode, 1);
    EXPECT_EQ(doc.m_viewMagLim, 7.5);
    EXPECT_EQ(doc.m_viewOrientation, 0);
    EXPECT_TRUE(doc.m_viewBelowHorizon);
    EXPECT_FALSE(doc.m_viewAtmRef);
    EXPECT_FALSE(doc.m_backgroundHorFill);
    EXPECT_TRUE(doc.m_savedCentered);
    EXPECT_TRUE(doc.m_savedLocked);
    EXPECT_EQ(doc.m_savedObjectType, 5);
    EXPECT_EQ(doc.m_savedObjectIndex, 5);
    EXPECT_TRUE(doc.m_savedMarked);
    EXPECT_EQ(doc.m_location.m_name.size(), 302u); // 301 characters, one of them two UTF-8 bytes
    EXPECT_EQ(doc.m_location.m_longitude, -1.3665);
    EXPECT_EQ(doc.m_location.m_timeZone, -5.0);
    EXPECT_EQ(doc.m_location.m_elevation, 2850.0);
    EXPECT_EQ(doc.m_weatherTemp, -5.5);
    EXPECT_EQ(doc.m_weatherPressureUnits, 0);
    EXPECT_EQ(doc.m_jd, 2460325.375);
    EXPECT_EQ(doc.m_localTime.m_hour, 16); // zone -5, no daylight saving
    EXPECT_EQ(doc.m_animFactor, 9999);
    EXPECT_EQ(doc.m_animUnits, 5);
    EXPECT_EQ(doc.m_animUpdate, 2.5);
    EXPECT_TRUE(doc.m_constelsBoundaries);
    EXPECT_FALSE(doc.m_constelsLabelName);
    EXPECT_TRUE(doc.m_constelsLabelAbbrev);
    EXPECT_EQ(doc.m_starsVectorFactor, 25);
    EXPECT_TRUE(doc.m_starsLabelMag);
    EXPECT_FALSE(doc.m_starsLabelName);
    EXPECT_EQ(doc.m_starsLabelMagLim, 3.25);
    EXPECT_TRUE(doc.m_dsosLabelMag);
    EXPECT_EQ(doc.m_dsosLabelMagLim, 8.75);
    EXPECT_TRUE(doc.m_milkyWayLevel4);
    EXPECT_FALSE(doc.m_milkyWayLevel5);
    EXPECT_TRUE(doc.m_planetsPluto);
    EXPECT_FALSE(doc.m_planetsSaturn);
    EXPECT_TRUE(doc.m_planetsLabelDist);
    EXPECT_TRUE(doc.m_planetsMoonLabelNum);
    EXPECT_TRUE(doc.m_asteroidsLabelMag);
    EXPECT_TRUE(doc.m_cometsLabelDist);
    EXPECT_TRUE(doc.m_meteorShowersLabelAbbrev);
    EXPECT_EQ(doc.m_pathsLabelColorMode, 1);
    EXPECT_FALSE(doc.m_linesHor);
    EXPECT_TRUE(doc.m_linesGalEqu);
    EXPECT_EQ(doc.m_finderCirclesCircle3Min, 45);
    EXPECT_EQ(doc.m_compassRosePosition, 3);
    ASSERT_EQ(doc.m_paths.size(), 2u);
    const SPath& jupiter = *doc.m_paths[0];
    EXPECT_EQ(jupiter.objectIndex, 5);
    EXPECT_EQ(jupiter.numPositions, 27);
    EXPECT_EQ(jupiter.intervalDays, 7);
    EXPECT_EQ(jupiter.labelAngle, 45);
    EXPECT_EQ(jupiter.labelDate, 1);
    EXPECT_EQ(jupiter.labelTime, 0);
    EXPECT_NEAR(jupiter.posJd[26], 2460325.375 + 26 * 7, 1e-9);
    const SPath& moon = *doc.m_paths[1];
    EXPECT_EQ(moon.objectIndex, 3);
    EXPECT_EQ(moon.intervalHours, 12);
    EXPECT_EQ(moon.pathType, 1);
}

// The keys of the settings in which two documents differ.
std::set<QString> DifferingKeys(COrbeluneDoc& a, COrbeluneDoc& b)
{
    const auto left = Snapshot(a);
    const auto right = Snapshot(b);
    std::set<QString> keys;
    for (const auto& [key, value] : left)
        if (right.at(key) != value)
            keys.insert(key);
    return keys;
}

} // namespace

// The fixture holds every field away from its built-in value; opening it and
// saving it again gives the same bytes.
TEST_F(ChartFiles, OpensEveryFieldOfTheCurrentLayoutAndSavesItBack)
{
    COrbeluneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CMessageRecorder messages;
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("all_fields_v3.orbelunemap")));
    EXPECT_TRUE(messages.Messages().empty());
    ExpectFixtureValues(doc);
    EXPECT_EQ(doc.m_pathName, Fixture("all_fields_v3.orbelunemap"));
    EXPECT_TRUE(doc.m_mapDescPending);

    const QString saved = Temp("saved.orbelunemap");
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    EXPECT_EQ(doc.m_pathName, saved);
    EXPECT_EQ(ReadBytes(saved), ReadBytes(Fixture("all_fields_v3.orbelunemap")));
}

// Version 2 lacks the title's centring and the notes: those keep the
// built-in values; everything else is as in version 3.
TEST_F(ChartFiles, OpensVersion2)
{
    COrbeluneDoc current;
    current.OnNewDocument();
    ASSERT_TRUE(current.OnOpenDocument(Fixture("all_fields_v3.orbelunemap")));
    COrbeluneDoc older;
    older.OnNewDocument();
    ASSERT_TRUE(older.OnOpenDocument(Fixture("version2.orbelunemap")));
    ExpectFixtureValues(older);
    const std::set<QString> expected = { QStringLiteral("Pages/CenterTitle"), QStringLiteral("Pages/Notes") };
    EXPECT_EQ(DifferingKeys(current, older), expected);
    EXPECT_TRUE(older.m_pageCenterTitle);
    EXPECT_TRUE(older.m_pageNotes.isEmpty());
}

// A version-2 chart takes the title's centring and the notes from the store.
TEST_F(ChartFiles, Version2TakesTheMissingFieldsFromTheStore)
{
    Plant(QStringLiteral("Pages"), QStringLiteral("CenterTitle"), 0);
    Plant(QStringLiteral("Pages"), QStringLiteral("Notes"), QStringLiteral("From the store"));
    COrbeluneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("version2.orbelunemap")));
    EXPECT_FALSE(doc.m_pageCenterTitle);
    EXPECT_EQ(doc.m_pageNotes, QStringLiteral("From the store"));
}

// Version 1: label modes become flags, old unit codes today's, a factor
// beyond 9999 is held to it, the star symbol mode comes after the label
// limit, the planets' symbol mode is ignored, and path headers have one
// label mode. Fields it lacks keep their built-in values.
TEST_F(ChartFiles, OpensVersion1)
{
    COrbeluneDoc current;
    current.OnNewDocument();
    ASSERT_TRUE(current.OnOpenDocument(Fixture("all_fields_v3.orbelunemap")));
    COrbeluneDoc older;
    older.OnNewDocument();
    ASSERT_TRUE(older.OnOpenDocument(Fixture("version1.orbelunemap")));
    ExpectFixtureValues(older);
    const std::set<QString> expected = {
        QStringLiteral("Pages/CenterTitle"),
        QStringLiteral("Pages/Notes"),
        QStringLiteral("Constellations/UppercaseLabels"),
        QStringLiteral("Asterisms/UppercaseLabels"),
        QStringLiteral("Deep-Sky Objects/Quasars"),
        QStringLiteral("Deep-Sky Objects/DarkNebulae"),
        QStringLiteral("Deep-Sky Objects/DarkNebulaMagLim"),
        QStringLiteral("Deep-Sky Objects/Outlines"),
        QStringLiteral("Planets/SymbolMode"),
        QStringLiteral("Planets/MoonLabelMag"),
        QStringLiteral("Comets/TailsPointingAway"),
    };
    EXPECT_EQ(DifferingKeys(current, older), expected);
    COrbeluneDoc builtIn;
    builtIn.OnNewDocument();
    const auto defaults = Snapshot(builtIn);
    const auto opened = Snapshot(older);
    for (const QString& key : expected)
        EXPECT_EQ(opened.at(key), defaults.at(key)) << key.toStdString();
    EXPECT_EQ(older.m_starsSymbolMode, 0);
}

// The older codes one by one, written into a version-1 chart.
TEST_F(ChartFiles, Version1Codes)
{
    const QByteArray original = ReadBytes(Fixture("version1.orbelunemap"));
    // The animation factor and unit follow the place, zone, weather, date and
    // daylight-saving flag; find them after the place name.
    const qsizetype unitOffset = original.indexOf(QByteArray::fromHex("204e0000" "00000000"));
    ASSERT_GT(unitOffset, 0);
    struct SCase {
        int code;
        int unit;
    };
    const SCase units[] = { { 0, 5 }, { 1, 8 }, { 2, 7 }, { 3, 3 }, { 4, 6 }, { 5, 2 }, { 6, 1 }, { 7, 0 }, { 9, 9 }, { 8, 8 } };
    for (const SCase& c : units) {
        QByteArray bytes = original;
        bytes[unitOffset + 4] = static_cast<char>(c.code);
        const QString path = Temp("units.orbelunemap");
        Write(path, bytes);
        COrbeluneDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        EXPECT_EQ(doc.m_animUnits, c.unit) << c.code;
    }

    // The label mode of a path: 0 date and time, 1 date, 2 time, 3 magnitude,
    // anything else nothing; the distance never. It is the tenth word of the
    // last header, 8 bytes before the end.
    struct SLabels {
        int mode;
        int date, time, mag;
    };
    const SLabels labels[] = { { 0, 1, 1, 0 }, { 1, 1, 0, 0 }, { 2, 0, 1, 0 }, { 3, 0, 0, 1 }, { 4, 0, 0, 0 } };
    for (const SLabels& c : labels) {
        QByteArray bytes = original;
        bytes[bytes.size() - 8] = static_cast<char>(c.mode);
        const QString path = Temp("labels.orbelunemap");
        Write(path, bytes);
        COrbeluneDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        ASSERT_EQ(doc.m_paths.size(), 2u);
        const SPath& moon = *doc.m_paths[1];
        EXPECT_EQ(moon.labelDate, c.date) << c.mode;
        EXPECT_EQ(moon.labelTime, c.time) << c.mode;
        EXPECT_EQ(moon.labelMag, c.mag) << c.mode;
        EXPECT_EQ(moon.labelDist, 0) << c.mode;
        EXPECT_EQ(moon.pathType, 1) << c.mode;
    }
}

// A failed Open never leaves a half-read document: the chart that was open
// stays exactly as it was, and the message says why.
TEST_F(ChartFiles, AFailedOpenKeepsTheOpenChart)
{
    COrbeluneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("all_fields_v3.orbelunemap")));
    doc.m_mapDescPending = false; // as after the first paint
    const SChartState before(doc);

    const QByteArray whole = ReadBytes(Fixture("all_fields_v3.orbelunemap"));
    struct SCase {
        const char* what;
        QByteArray bytes;
    };
    QByteArray hugeString = whole.left(4) + QByteArray::fromHex("fffeffffffffffffff7f") + whole.mid(8);
    QByteArray hugePathCount = whole;
    hugePathCount.replace(whole.size() - 2 * 56 - 4, 4, QByteArray::fromHex("ffffff7f"));
    const SCase cases[] = {
        { "empty file", QByteArray() },
        { "version word only", whole.left(4) },
        { "cut inside the description", whole.left(200) },
        { "cut inside the place", whole.left(whole.size() / 2) },
        { "cut before the path count", whole.left(whole.size() - 2 * 56 - 4) },
        { "cut inside the last path", whole.left(whole.size() - 3) },
        { "a string longer than the file", hugeString },
        { "more paths than the file holds", hugePathCount },
        { "a text file", QByteArray("Sirius,06 45 08.9,-16 42 58\n") },
    };
    for (const SCase& c : cases) {
        const QString path = Temp("broken.orbelunemap");
        Write(path, c.bytes);
        CMessageRecorder messages;
        EXPECT_FALSE(doc.OnOpenDocument(path)) << c.what;
        EXPECT_EQ(messages.Ids(), std::vector<int> { kMessageNotAChart }) << c.what;
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_TRUE(messages.Messages()[0].text.contains(QDir::toNativeSeparators(path))) << c.what;
        EXPECT_TRUE(SChartState(doc) == before) << c.what;
    }

    CMessageRecorder messages;
    EXPECT_FALSE(doc.OnOpenDocument(Temp("no such chart.orbelunemap")));
    EXPECT_EQ(messages.Ids(), std::vector<int> { kMessageCannotOpen });
    EXPECT_TRUE(SChartState(doc) == before);

    // A named pipe or a folder under a map's name is not a map: refused at
    // once, where an open would wait for a writer that never comes.
    const QString pipe = Temp("pipe.orbelunemap");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = Temp("folder.orbelunemap");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : { pipe, folder }) {
        messages.Clear();
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_EQ(messages.Ids(), std::vector<int> { kMessageNotAChart });
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_TRUE(messages.Messages()[0].text.contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(SChartState(doc) == before);
    }
}

// A chart centred on a fixed point (a position, which the file does not
// keep) opens with nothing to centre on, instead of centring on 0h, 0°.
TEST_F(ChartFiles, AFixedPointTargetIsDropped)
{
    COrbeluneDoc doc;
    doc.OnNewDocument();
    doc.m_copyViewState = [&doc] {
        doc.m_savedCentered = true;
        doc.m_savedLocked = true;
        doc.m_savedObjectType = 13; // a fixed equatorial point
        doc.m_savedObjectIndex = -1;
    };
    const QString path = Temp("fixed.orbelunemap");
    ASSERT_TRUE(doc.OnSaveDocument(path));

    COrbeluneDoc opened;
    CMessageRecorder messages;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(opened.m_savedCentered);
    EXPECT_FALSE(opened.m_savedLocked);
    EXPECT_EQ(opened.m_savedObjectType, 0);
    EXPECT_EQ(opened.m_savedObjectIndex, -1);
}

// Hostile values inside a well-formed chart: the chart opens, and every
// unusable value keeps the value of a new chart.
TEST_F(ChartFiles, HostileValuesOpenWithTheDefaults)
{
    COrbeluneDoc doc;
    doc.OnNewDocument();
    doc.m_viewOrientation = 0;
    doc.m_viewFov = -3.0;
    doc.m_starsLabelMagLimMode = 42;
    doc.m_viewFlipX = true;
    doc.m_location.Set("Nowhere", 0.5, 9.0, 0.0, 0.0, kElevationMetres);
    doc.m_weatherTemp = -500.0; // colder than absolute zero
    doc.m_weatherTempUnits = 1;
    doc.AddPath({5, 5, 3, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0});
    {
        CMessageRecorder noAsteroidFile;
        doc.AddPath({10, 123456, 3, 1, 0, 0, 1, 5, 0, 1, 1, 0, 0, 0});
    }
    const QString path = Temp("hostile.orbelunemap");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Jupiter's path asks for 40,000 positions: the third word of the first
    // of the two headers at the end.
    QByteArray bytes = ReadBytes(path);
    bytes.replace(bytes.size() - 2 * 56 + 8, 4, QByteArray::fromHex("409c0000"));
    Write(path, bytes);

    COrbeluneDoc fresh;
    fresh.OnNewDocument();
    COrbeluneDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.m_viewOrientation, 0);
    EXPECT_TRUE(opened.m_viewFlipX);
    EXPECT_EQ(opened.m_viewFov, fresh.m_viewFov);
    EXPECT_EQ(opened.m_starsLabelMagLimMode, fresh.m_starsLabelMagLimMode);
    EXPECT_EQ(opened.m_location.m_name, fresh.m_location.m_name); // the home place
    EXPECT_EQ(opened.m_weatherTemp, fresh.m_weatherTemp);
    EXPECT_EQ(opened.m_weatherTempUnits, fresh.m_weatherTempUnits);
    ASSERT_EQ(opened.m_paths.size(), 1u); // no asteroid of that number
    EXPECT_EQ(opened.m_paths[0]->numPositions, kMaxPathPositions);
}

// Writing goes through the atomic writer: a save that cannot be made says
// why and changes neither the file nor the chart's file name.
TEST_F(ChartFiles, AFailedSaveReportsAndKeepsTheOldFile)
{
    COrbeluneDoc doc;
    doc.OnNewDocument();
    CMessageRecorder messages;
    const QString missingFolder = Temp("no such folder/chart.orbelunemap");
    EXPECT_FALSE(doc.OnSaveDocument(missingFolder));
    EXPECT_EQ(messages.Ids(), std::vector<int> { 16388 });
    EXPECT_TRUE(doc.m_pathName.isEmpty());
    EXPECT_FALSE(QFile::exists(missingFolder));

    // Saving over an existing chart replaces it whole.
    const QString path = Temp("chart.orbelunemap");
    Write(path, "old");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path).size(), 796 + 2 * static_cast<int>(doc.m_location.m_name.size()));
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files), QStringList { QStringLiteral("chart.orbelunemap") });
}

// File > New after an opened chart: the chart's file name, description and
// paths go.
TEST_F(ChartFiles, NewForgetsTheOpenedChart)
{
    COrbeluneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Fixture("all_fields_v3.orbelunemap")));
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_pathName.isEmpty());
    EXPECT_TRUE(doc.m_mapDesc.isEmpty());
    EXPECT_TRUE(doc.m_paths.empty());
    EXPECT_FALSE(doc.m_savedLocked);
}
