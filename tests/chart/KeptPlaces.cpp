// The places of date a chart keeps from one render to the next (the Milky
// Way's and the outlines' points, the boundaries' steps, the figures and
// their labels, with the unit vectors the chart projects) stay those of the
// chart's date through whatever moves them: a drag that brings new sky
// sub-cells into view, a new date, a new place, New and Open, a catalogue
// read again. Each chart is held against the same computed afresh, and its
// picture against that of a chart that never rendered before.

#include "KeptPlaces.h"
#include "StartedChart.h"

#include "CatalogRecords.h"
#include "Constants.h"

#include <QBuffer>
#include <QtEndian>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The galactic centre and Deneb, J2000.0 (radians): far apart along the band.
constexpr double kCentreRa = 266.405 * kDegToRad;
constexpr double kCentreDec = -28.936 * kDegToRad;
constexpr double kDenebRa = 310.358 * kDegToRad;
constexpr double kDenebDec = 45.280 * kDegToRad;

// Every layer that keeps places of date (the stars' proper-motion vectors
// too), and nothing else, on an equatorial
// chart of 20 degrees (which shows a part of the sub-cells only).
void ShowKeptLayers(SStartedChart& c)
{
    c.HideEverything();
    c.doc.m_showMilkyWay = true;
    c.doc.m_milkyWayLevel1 = c.doc.m_milkyWayLevel2 = c.doc.m_milkyWayLevel3 = true;
    c.doc.m_milkyWayLevel4 = c.doc.m_milkyWayLevel5 = true;
    c.doc.m_showDsos = c.doc.m_dsosOutlines = true;
    c.doc.m_constelsBoundaries = c.doc.m_constelsFigures = c.doc.m_constelsLabels = true;
    c.doc.m_asterismsFigures = c.doc.m_asterismsLabels = true;
    c.doc.m_showStars = c.doc.m_starsVectors = true;
    c.doc.m_viewOrientation = 0;
    c.doc.m_viewFov = 20.0 * kDegToRad;
}

std::set<int> VisibleSubCells(const COrbeluneDoc& doc)
{
    std::set<int> cells;
    for (int s = 0; s < kSkySubCellCount; ++s) {
        if (doc.m_skyCells.IsVisible(s))
            cells.insert(s);
    }
    return cells;
}

// A catalogue file of a 32-bit count and records of `size` bytes without its
// first record: every record read stands where the next one stood.
QByteArray WithoutFirstRecord(const QString& path, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const qint32 count = qFromLittleEndian<qint32>(bytes.constData()) - 1;
    bytes.remove(4, size);
    qToLittleEndian(count, bytes.data());
    return bytes;
}

// The outlines file (blocks of two headers and their points) without its
// first block.
QByteArray WithoutFirstOutline(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const int points = SOutlineBlockHeader::Decode(bytes.constData() + SOutlineBlockHeader::kSize);
    bytes.remove(0, (2 + points) * SOutlineBlockHeader::kSize);
    return bytes;
}

template <class Catalogue>
void ReadFrom(Catalogue& catalogue, void (Catalogue::*read)(QIODevice&), QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    (catalogue.*read)(buffer);
}

void ExpectKeptPlacesFresh(const COrbeluneDoc& doc, const char* after)
{
    const SKeptPlaces kept = CheckKeptPlaces(doc);
    EXPECT_GT(kept.checked, 1000) << after;
    EXPECT_EQ(kept.stale, 0) << after << ": the first stale place is a " << kept.firstStale;
}

} // namespace

// A drag across the band from the galactic centre to Cygnus through the
// view's own mouse handler: the sub-cells that come into view bring their
// points to the chart's date, and the chart at its end is the one a chart
// centred there at once draws.
TEST(KeptPlaces, ADragBringsTheSubCellsThatComeIntoViewToTheDate)
{
    SStartedChart c;
    c.SetUniversalTime(2024, 7, 15, 22, 0);
    ShowKeptLayers(c);
    c.view.SetEquatorialCenter(kCentreRa, kCentreDec);
    c.view.resize(kWidth, kHeight);
    c.Render(kWidth, kHeight);
    ExpectKeptPlacesFresh(c.doc, "the first chart");
    std::set<int> seen = VisibleSubCells(c.doc);

    // Each step drags the sky under the pointer 200 pixels up and right:
    // northward along the band.
    int newCells = 0;
    for (int step = 0; step < 8; ++step) {
        QTest::mousePress(&c.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
        QTest::mouseMove(&c.view, QPoint(400, 300));
        QTest::mouseMove(&c.view, QPoint(500, 200));
        QTest::mouseRelease(&c.view, Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
        ASSERT_TRUE(c.view.NeedsRender());
        c.Render(kWidth, kHeight);
        for (int cell : VisibleSubCells(c.doc))
            newCells += seen.insert(cell).second ? 1 : 0;
        ExpectKeptPlacesFresh(c.doc, "a drag step");
    }
    EXPECT_GT(newCells, 100) << "the drag shows sky the first chart did not";

    SStartedChart fresh;
    fresh.SetUniversalTime(2024, 7, 15, 22, 0);
    ShowKeptLayers(fresh);
    fresh.view.SetEquatorialCenter(c.view.Geometry().m_equSpan.centerLon, c.view.Geometry().m_equSpan.centerLat);
    EXPECT_TRUE(c.Render(kWidth, kHeight) == fresh.Render(kWidth, kHeight));
}

// One chart through the changes that move what it keeps, each followed by a
// render and the check; the date goes back to the first one as well, so that
// a place kept for one date is never taken for another's. At the end the
// chart is the one an opened chart draws at once.
TEST(KeptPlaces, EveryChangeThatMovesThePlacesBringsThemAlong)
{
    SStartedChart c;
    const QString sample = ShippedProgramFolder() + QStringLiteral("Sample Maps/Orion in Winter.orbelunemap");
    const auto turnTo = [&c](double ra, double dec) {
        c.view.SetEquatorialCenter(ra, dec);
        c.view.RequestViewRender();
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"the first date", [&] { c.SetUniversalTime(2024, 7, 15, 22, 0); }},
        {"a date fifty years on", [&] { c.SetUniversalTime(2074, 7, 15, 22, 0); }},
        {"a turn to Deneb at that date", [&] { turnTo(kDenebRa, kDenebDec); }},
        {"the first date again", [&] { c.SetUniversalTime(2024, 7, 15, 22, 0); }},
        {"a turn back to the galactic centre", [&] { turnTo(kCentreRa, kCentreDec); }},
        {"an hour on", [&] { c.SetUniversalTime(2024, 7, 15, 23, 0); }},
        {"another place on a horizontal chart",
         [&] {
             c.doc.m_location.Set("Cape Town", 18.42 * kDegToRad, -33.92 * kDegToRad, 2.0, 0.0, 0);
             c.doc.m_viewOrientation = 1;
             c.view.SetHorizontalCenter(kPi, 30.0 * kDegToRad);
             c.SetUniversalTime(2024, 7, 15, 23, 0);
         }},
        {"New, at a date of its own",
         [&] {
             c.doc.OnNewDocument();
             c.view.OnInitialUpdate();
             ShowKeptLayers(c);
             c.SetUniversalTime(1990, 3, 1, 20, 0);
             c.view.SetEquatorialCenter(kDenebRa, kDenebDec);
         }},
        {"Open",
         [&] {
             ASSERT_TRUE(c.doc.OnOpenDocument(sample));
             c.view.OnInitialUpdate();
             ShowKeptLayers(c);
         }},
        {"the catalogues read from files one record shorter",
         [&] {
             const QString data = ShippedProgramFolder() + QStringLiteral("Data/");
             for (CMilkyWayLevel& level : c.doc.m_milkyWayLevels) {
                 ReadFrom(level, &CMilkyWayLevel::Read,
                          WithoutFirstRecord(data + QStringLiteral("Milky Way/Level %1.dat").arg(level.m_level),
                                             SFlaggedPoint::kSize));
                 level.AssignSkyCells();
             }
             ReadFrom(c.doc.m_dsoOutlines, &CDsoOutlines::Read,
                      WithoutFirstOutline(data + QStringLiteral("Deep-Sky Objects/Outlines.dat")));
             c.doc.m_dsoOutlines.AssignSkyCells();
             ReadFrom(c.doc.m_constellations, &CConstellations::ReadBoundaries,
                      WithoutFirstRecord(data + QStringLiteral("Constellations/Boundaries.dat"),
                                         SBoundarySegment::kSize));
             ReadFrom(c.doc.m_constellations, &CConstellations::ReadFigures,
                      WithoutFirstRecord(data + QStringLiteral("Constellations/Figures.dat"),
                                         SFigureFileRecord::kSize));
             ReadFrom(c.doc.m_asterisms, &CAsterisms::ReadFigures,
                      WithoutFirstRecord(data + QStringLiteral("Asterisms/Figures.dat"), SAsterismFileRecord::kSize));
             c.view.RequestViewRender();
         }},
        {"the catalogues read again",
         [&] {
             const QString data = ShippedProgramFolder() + QStringLiteral("Data/");
             for (CMilkyWayLevel& level : c.doc.m_milkyWayLevels) {
                 level.Load(data);
                 level.AssignSkyCells();
             }
             c.doc.m_dsoOutlines.Load(data);
             c.doc.m_dsoOutlines.AssignSkyCells();
             c.doc.m_constellations.LoadBoundaries(data);
             c.doc.m_constellations.LoadFigures(data);
             c.doc.m_constellations.LoadCoordinates(data);
             c.doc.m_asterisms.LoadFigures(data);
             c.doc.m_asterisms.LoadCoordinates(data);
             c.view.RequestViewRender();
         }},
    };
    ShowKeptLayers(c);
    c.view.SetEquatorialCenter(kCentreRa, kCentreDec);
    for (const auto& step : changes) {
        step.change();
        c.Render(kWidth, kHeight);
        ExpectKeptPlacesFresh(c.doc, step.name);
    }

    SStartedChart opened;
    ASSERT_TRUE(opened.doc.OnOpenDocument(sample));
    opened.view.OnInitialUpdate();
    ShowKeptLayers(opened);
    EXPECT_TRUE(c.Render(kWidth, kHeight) == opened.Render(kWidth, kHeight));
}

// The grids keep the directions of their points while the chart turns: after
// a turn, a new date (which moves the ecliptic and galactic grids on the
// sky), refraction switched and the weather changed (which move the
// horizontal grid's parallels), each chart draws as a chart that never drew
// before.
TEST(KeptPlaces, TheGridsAfterEachChangeDrawAsAFreshChart)
{
    struct SState {
        int year = 2024;
        bool refraction = true;
        double celsius = 10.0;
        double azimuth = 180.0;
    };
    const auto apply = [](SStartedChart& c, const SState& s) {
        c.HideEverything();
        c.doc.m_linesEquGrid = c.doc.m_linesCelEqu = c.doc.m_linesHorGrid = c.doc.m_linesHor = true;
        c.doc.m_linesEclGrid = c.doc.m_linesEcl = c.doc.m_linesGalGrid = c.doc.m_linesGalEqu = true;
        c.doc.m_linesLabels = true;
        c.doc.m_viewBelowHorizon = false;
        c.doc.m_viewOrientation = 1;
        c.doc.m_viewFov = 60.0 * kDegToRad;
        c.SetUniversalTime(s.year, 7, 15, 22, 0);
        c.doc.m_viewAtmRef = s.refraction;
        c.doc.m_weatherTempUnits = 0;
        c.doc.m_weatherTemp = s.celsius;
        c.view.SetHorizontalCenter(s.azimuth * kDegToRad, 10.0 * kDegToRad);
    };
    SStartedChart c;
    SState state;
    apply(c, state);
    c.Render(kWidth, kHeight);
    const struct {
        const char* name;
        std::function<void(SState&)> change;
    } changes[] = {
        {"a turn of a few degrees", [](SState& s) { s.azimuth += 3.0; }},
        {"a date two centuries on", [](SState& s) { s.year = 2224; }},
        {"refraction off", [](SState& s) { s.refraction = false; }},
        {"refraction on in the frost", [](SState& s) {
             s.refraction = true;
             s.celsius = -30.0;
         }},
    };
    for (const auto& step : changes) {
        step.change(state);
        apply(c, state);
        SStartedChart fresh;
        apply(fresh, state);
        EXPECT_TRUE(c.Render(kWidth, kHeight) == fresh.Render(kWidth, kHeight)) << step.name;
    }
}
