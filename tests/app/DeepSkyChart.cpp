// A chart of every deep-sky object of the shipped catalogue through the real
// main window: the places of date the catalogue keeps from one chart to the
// next, the vectors it keeps of them and the points the chart drew them at
// are those computed afresh for the chart's date after every change that
// moves them or brings other sky into view.

#include "AppTestSupport.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "OrbeluneApp.h"
#include "OrbeluneView.h"
#include "Precession.h"
#include "Rotation.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kPatienceMs = 10000;
constexpr int kFileNew = 57600;
constexpr int kStepForward = 32844;

COrbeluneApp* App()
{
    return qobject_cast<COrbeluneApp*>(QCoreApplication::instance());
}

// The program started afresh on a new chart, given the shipped deep-sky
// catalogue (the test's own program folder has none) and asked to show
// every object of it.
class DeepSkyChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        ASSERT_TRUE(App()->InitInstance({QStringLiteral("orbelune")}));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Doc().m_mapDescPending; }, kPatienceMs));
        Doc().m_prefsShowMapDesc = 0;
        ReadCatalogue();
        ShowEveryObject();
    }
    void TearDown() override
    {
        if (App()->MainFrame() != nullptr)
            App()->MainFrame()->close();
    }

    COrbeluneDoc& Doc() { return *App()->Document(); }
    CMainFrame& Frame() { return *App()->MainFrame(); }
    COrbeluneView& View() { return *Frame().GetActiveView(); }

    void ReadCatalogue()
    {
        Doc().m_dsoCatalog.Load(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data"));
        Doc().m_dsoCatalog.AssignSkyCells();
    }
    void ShowEveryObject()
    {
        Doc().m_showDsos = true;
        Doc().m_dsosMagLimMode = 0;
        Doc().m_dsosLabels = true;
        Doc().m_viewBelowHorizon = true;
        Doc().m_viewOrientation = 0;
        Doc().m_viewFov = 50.0 * kDegToRad;
    }
    // Waits for the window's paint of the chart the last change asked for.
    bool Rendered()
    {
        View().RequestRender();
        View().update();
        return QTest::qWaitFor([this] { return !View().NeedsRender(); }, kPatienceMs);
    }

    // Every object of the last chart holds the place of the chart's date,
    // computed here from its J2000.0 place, with that place's unit vector,
    // and stands where the chart's projection puts that place.
    void ExpectFreshPlaces(const char* after)
    {
        ASSERT_TRUE(Rendered()) << after;
        const CDsoCatalog& catalog = Doc().m_dsoCatalog;
        const SHitList<SDsoHitEntry>& hits = View().Hits().m_dsoHits;
        ASSERT_GT(hits.count, 500) << after;
        SRotation precession;
        PrecessionMatrix(precession, kJ2000, Doc().m_jde);
        int stale = 0;
        for (int e = 0; e < hits.count; ++e) {
            const SDsoHitEntry& entry = hits[e];
            const CDsoEntry& o = catalog.m_dsos[static_cast<std::size_t>(entry.index)];
            double ra = 0.0;
            double dec = 0.0;
            ApplyMatrixToRaDec(precession, ra, dec, o.m_ra, o.m_dec);
            double v[3];
            DirectionToVector(ra, dec, v);
            const double* unit = catalog.UnitOfDate(entry.index);
            QPoint point;
            const bool projected = View().Projector().ToChart(ra, dec, point);
            const bool fresh = o.m_raOfDate == ra && o.m_decOfDate == dec && unit != nullptr && unit[0] == v[0]
                && unit[1] == v[1] && unit[2] == v[2] && projected && point == QPoint(entry.x, entry.y);
            if (!fresh && ++stale <= 3)
                ADD_FAILURE() << after << ": " << o.m_catalogNumber.toStdString() << " holds " << o.m_raOfDate
                              << ", " << o.m_decOfDate << " at " << entry.x << ", " << entry.y << "; of the date "
                              << ra << ", " << dec << " at " << point.x() << ", " << point.y();
        }
        EXPECT_EQ(stale, 0) << after << " of " << hits.count;
    }

    void TurnTo(double raDegrees, double decDegrees)
    {
        View().SetEquatorialCenter(raDegrees * kDegToRad, decDegrees * kDegToRad);
    }
    void Drag(QPoint by)
    {
        const QPoint from(View().width() / 2, View().height() / 2);
        QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(&View(), from + by * step / 4);
            ASSERT_TRUE(QTest::qWaitFor([this] { return !View().NeedsRender(); }, kPatienceMs));
        }
        QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, from + by);
    }
    void Trigger(const QString& menu, const QString& item)
    {
        QAction* action = FindItem(FindMenu(Frame(), {menu}), item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
    }
};

} // namespace

TEST_F(DeepSkyChartTest, EveryObjectHoldsThePlaceOfTheChartsDateAfterEachChange)
{
    TurnTo(85.0, 0.0);
    ExpectFreshPlaces("the first chart");

    // New sky at the same date: by a drag, then far off.
    Drag(QPoint(300, 120));
    ExpectFreshPlaces("a drag");
    TurnTo(250.0, 40.0);
    ExpectFreshPlaces("the chart turned to other sky");

    // Ten years on by a step of the animation, then back over the sky last
    // seen at the earlier date.
    Doc().m_animUnits = AnimYears;
    Doc().m_animFactor = 10;
    ASSERT_TRUE(Frame().Commands().Execute(kStepForward));
    ExpectFreshPlaces("a step of the animation");
    TurnTo(85.0, 0.0);
    ExpectFreshPlaces("back over sky of the earlier date");

    // A time command moves the date by hours: places of date move by little,
    // but they move.
    Trigger(QStringLiteral("Time"), QStringLiteral("Noon"));
    ExpectFreshPlaces("Time > Noon");

    // Another place: the same places of date, other sky above the horizon.
    Doc().m_viewBelowHorizon = false;
    Trigger(QStringLiteral("Location"), QStringLiteral("South Pole"));
    TurnTo(85.0, -60.0);
    ExpectFreshPlaces("Location > South Pole");

    // New and Open give the chart their own times and settings.
    ASSERT_TRUE(Frame().Commands().Execute(kFileNew));
    ShowEveryObject();
    ExpectFreshPlaces("File > New");
    ASSERT_TRUE(App()->OpenDocumentFile(QStringLiteral(ORBELUNE_SOURCE_DIR "/Sample Maps/Orion in Winter.orbelunemap")));
    ShowEveryObject();
    ExpectFreshPlaces("File > Open");

    // The catalogue read again holds new records.
    ReadCatalogue();
    ExpectFreshPlaces("the catalogue read again");
}
