// The charts of "Sample Maps/", which the first run copies to the user's
// folder. They are made here, by the program's own writer: the test checks
// that the committed files are what the writer makes today, and opens each
// with the real reader on the shipped catalogues.
//
// To make them again (after a change of the layout or of a built-in value):
//   ORBELUNE_WRITE_SAMPLE_MAPS=1 build/tests/test_document --gtest_filter='SampleMaps.*'

#include "ChartArchive.h"
#include "ChartFile.h"
#include "DocTestSupport.h"
#include "TestSupport.h"

#include "Constants.h"
#include "Rotation.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

const QString kSampleFolder = QStringLiteral(ORBELUNE_SOURCE_DIR "/Sample Maps/");

// Object kinds as the chart view names its centred object.
constexpr int kConstellation = 1;
constexpr int kSolarSystem = 5;
constexpr int kOrion = 59;
constexpr int kMoon = 3;
constexpr int kJupiter = 5;

double Hours(double hours)
{
    return hours * 15.0 * kDegToRad;
}

// The chart's centre at a place of date, in both of the systems the file
// keeps it in, so that either orientation starts there.
void CentreOn(COrbeluneDoc& doc, double ra, double dec)
{
    SRotation toHorizontal;
    EquToHorMatrix(toHorizontal, doc.m_location.m_latitude, doc.m_siderealTime);
    doc.m_viewRightAscCtr = ra;
    doc.m_viewDecCtr = dec;
    RotateDirection(toHorizontal, doc.m_viewAziCtr, doc.m_viewAltCtr, ra, dec);
}

// The built-in settings at the home place (Denver), without daylight saving.
void StartChart(COrbeluneDoc& doc, const CDateTime& localTime)
{
    doc.SetDefaults();
    doc.m_dst = false;
    doc.m_weatherTemp = 15.0;
    doc.m_weatherTempUnits = 0;
    doc.m_weatherPressure = 1013.25;
    doc.m_weatherPressureUnits = 0;
    doc.SetLocalTime(localTime);
}

void MakeOrion(COrbeluneDoc& doc)
{
    StartChart(doc, CDateTime { CDateTime::kLocal, 2026, 1, 20, 20, 0, 0 });
    doc.m_mapDesc = QStringLiteral(
        "Orion in winter: on a January evening the hunter stands high in the south. "
        "Betelgeuse marks his shoulder and Rigel his foot; below the three stars of his "
        "belt hangs the sword with the Orion Nebula, M 42. Follow the belt down to "
        "Sirius, up to Aldebaran and the Pleiades.");
    doc.m_pageTitle = QStringLiteral("Orion in Winter");
    doc.m_viewFov = 70.0 * kDegToRad;
    doc.m_starsLabels = true;
    doc.m_dsosLabels = true;
    doc.m_constelsBoundaries = true;
    doc.m_savedCentered = true;
    doc.m_savedObjectType = kConstellation;
    doc.m_savedObjectIndex = kOrion;
    CentreOn(doc, Hours(5.6), 5.0 * kDegToRad);
}

void MakeJupiter(COrbeluneDoc& doc)
{
    StartChart(doc, CDateTime { CDateTime::kLocal, 2025, 10, 1, 22, 0, 0 });
    doc.m_mapDesc = QStringLiteral(
        "Jupiter from October 2025 to April 2026, one mark a week: the planet stops in "
        "Gemini in November, moves back westward through the winter (its opposition is "
        "on 10 January 2026) and turns east again in March.");
    doc.m_pageTitle = QStringLiteral("Jupiter 2025-2026");
    doc.m_viewOrientation = 0;
    doc.m_viewFov = 40.0 * kDegToRad;
    doc.m_viewBelowHorizon = true;
    doc.m_linesEcl = true;
    doc.m_starsLabels = true;
    doc.AddPath({kSolarSystem, kJupiter, 31, 7, 0, 0, 1, 4, 0, 1, 0, 0, 0, 0});
    doc.m_savedCentered = true;
    doc.m_savedObjectType = kSolarSystem;
    doc.m_savedObjectIndex = kJupiter;
    const SPath& path = *doc.m_paths.front();
    CentreOn(doc, path.posCoord1[15], path.posCoord2[15]);
}

void MakeMoon(COrbeluneDoc& doc)
{
    StartChart(doc, CDateTime { CDateTime::kLocal, 2026, 3, 1, 21, 0, 0 });
    doc.m_mapDesc = QStringLiteral(
        "The Moon in March 2026, each night at 9 pm: about 13° further east every day, "
        "along the ecliptic, with its magnitude and distance beside the dates.");
    doc.m_pageTitle = QStringLiteral("The Moon in March 2026");
    doc.m_viewOrientation = 0;
    doc.m_viewFov = 200.0 * kDegToRad;
    doc.m_viewBelowHorizon = true;
    doc.m_linesEcl = true;
    doc.m_linesCelEqu = true;
    doc.AddPath({kSolarSystem, kMoon, 31, 1, 0, 0, 1, 2, 0, 1, 0, 1, 1, 0});
    const SPath& path = *doc.m_paths.front();
    CentreOn(doc, path.posCoord1[8], path.posCoord2[8]);
}

struct SSampleMap {
    const char* file;
    void (*make)(COrbeluneDoc&);
    int savedType;
    int savedIndex;
    std::size_t paths;
};

const SSampleMap kSampleMaps[] = {
    { "Orion in Winter.orbelunemap", MakeOrion, kConstellation, kOrion, 0 },
    { "Jupiter 2025-2026.orbelunemap", MakeJupiter, kSolarSystem, kJupiter, 1 },
    { "The Moon in March 2026.orbelunemap", MakeMoon, 0, -1, 1 },
};

QString SamplePath(const SSampleMap& map)
{
    return kSampleFolder + QString::fromLatin1(map.file);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using SampleMaps = CDocStoreTest;

} // namespace

TEST_F(SampleMaps, AreWhatTheProgramWrites)
{
    const bool write = std::getenv("ORBELUNE_WRITE_SAMPLE_MAPS") != nullptr;
    for (const SSampleMap& map : kSampleMaps) {
        COrbeluneDoc doc;
        map.make(doc);
        CChartArchive ar;
        doc.StoreChart(ar);
        if (write) {
            ASSERT_TRUE(doc.OnSaveDocument(SamplePath(map)));
            continue;
        }
        EXPECT_EQ(ReadBytes(SamplePath(map)), ar.Bytes())
            << map.file << " is not what the writer makes now; make the samples again "
                           "(see the top of this file)";
    }
}

// Each sample opens with the real reader over the shipped catalogues: no
// message, its centred object found, its paths computed.
TEST_F(SampleMaps, OpenOnTheShippedCatalogues)
{
    COrbeluneDoc doc(QStringLiteral(ORBELUNE_SOURCE_DIR "/"));
    ASSERT_TRUE(doc.OnNewDocument());
    const QStringList files = QDir(kSampleFolder).entryList({ QStringLiteral("*.orbelunemap") });
    EXPECT_EQ(files.size(), static_cast<qsizetype>(std::size(kSampleMaps)));
    for (const SSampleMap& map : kSampleMaps) {
        CMessageRecorder messages;
        ASSERT_TRUE(doc.OnOpenDocument(SamplePath(map))) << map.file;
        EXPECT_TRUE(messages.Messages().empty()) << map.file;
        EXPECT_FALSE(doc.m_mapDesc.isEmpty());
        EXPECT_EQ(doc.m_savedObjectType, map.savedType) << map.file;
        EXPECT_EQ(doc.m_savedObjectIndex, map.savedIndex) << map.file;
        EXPECT_EQ(doc.m_location.m_name, "United States, CO, Denver");
        ASSERT_EQ(doc.m_paths.size(), map.paths) << map.file;
        for (const auto& path : doc.m_paths) {
            ASSERT_EQ(path->numPositions, 31);
            EXPECT_EQ(path->posJd[0], doc.m_jd) << map.file;
            EXPECT_GT(path->posJd[30], doc.m_jd + 29.0) << map.file;
        }
    }
}
