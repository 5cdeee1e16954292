// Deep-sky objects found by the search box of the real program, started on
// the shipped catalogues, and drawn on the chart the search centres: each
// object once, with the shape and the type an observer knows it by.

#include "AppTestSupport.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The shipped program with every deep-sky object shown, above the horizon or
// below it, on a chart 2 degrees high, so that a symbol takes the size of its
// object.
class DeepSkySearch : public CShippedProgramTest {
protected:
    void SetUp() override
    {
        CShippedProgramTest::SetUp();
        COrbeluneDoc& doc = m_frame->Document();
        doc.m_showDsos = true;
        doc.m_dsosMagLimMode = 0;
        doc.m_viewBelowHorizon = true;
        doc.m_viewFov = 2.0 * kDegToRad;
        WaitForChart();
    }

    void WaitForChart()
    {
        COrbeluneView& view = m_frame->View();
        view.RequestRender();
        view.update();
        QTRY_VERIFY_WITH_TIMEOUT(!view.NeedsRender(), 5000);
    }

    // Types `text` into the search box; the catalogue index of the deep-sky
    // object the chart is then centred on (a text that finds nothing leaves
    // the chart where it was), -1 when it is on none.
    int Search(const QString& text)
    {
        COrbeluneView& view = m_frame->View();
        QTest::keyClick(m_frame, Qt::Key_E, Qt::ControlModifier);
        QComboBox* box = m_frame->SearchBox();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        WaitForChart();
        const SObjectRef& target = view.Target().m_target;
        return target.type == ObjectDeepSky ? target.index : -1;
    }

    const CDsoEntry& Dso(int index) const
    {
        return m_frame->Document().m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
    }

    // The symbols the chart drew within `arcmin` of the symbol of `index`.
    std::vector<SDsoHitEntry> SymbolsAround(int index, double arcmin) const
    {
        const COrbeluneView& view = m_frame->View();
        const double pixels = arcmin * kArcminToRad * view.Geometry().m_pixelsPerRadian;
        const SHitList<SDsoHitEntry>& hits = view.Hits().m_dsoHits;
        std::vector<SDsoHitEntry> near;
        for (int e = 0; e < hits.count; ++e) {
            if (hits[e].index != index)
                continue;
            for (int f = 0; f < hits.count; ++f) {
                if (std::hypot(hits[f].x - hits[e].x, hits[f].y - hits[e].y) <= pixels)
                    near.push_back(hits[f]);
            }
        }
        return near;
    }
};

} // namespace

// M 13 is a round globular cluster: the program reads no elongation for it
// and the chart draws a circle of its size (the catalogue once had it 20' x
// 7.9').
TEST_F(DeepSkySearch, TheHerculesClusterIsRoundAndDrawnAsACircleOfItsSize)
{
    const int m13 = Search(QStringLiteral("M 13"));
    ASSERT_GE(m13, 0);
    const CDsoEntry& cluster = Dso(m13);
    EXPECT_EQ(cluster.m_catalogNumber, QStringLiteral("M 13"));
    EXPECT_EQ(cluster.m_symbolClass, kSymbolGlobularCluster);
    EXPECT_TRUE(cluster.m_minorAxis == -1
                || (cluster.m_minorAxis == cluster.m_majorAxis && cluster.m_minorAxisUnit == cluster.m_majorAxisUnit))
        << cluster.m_minorAxis / 10.0 << cluster.m_minorAxisUnit << " wide";
    // Published sizes run from 16' to 20' across.
    ASSERT_EQ(cluster.m_majorAxisUnit, 'm');
    EXPECT_GE(cluster.m_majorAxis, 160);
    EXPECT_LE(cluster.m_majorAxis, 200);

    const std::vector<SDsoHitEntry> drawn = SymbolsAround(m13, 1.0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].index, m13);
    EXPECT_EQ(drawn[0].radius1, drawn[0].radius2);
    const double radius = cluster.m_majorAxis / 10.0 * kArcminToRad / 2 * m_frame->View().Geometry().m_pixelsPerRadian;
    EXPECT_NEAR(drawn[0].radius1, radius, 1.0);
}

// Galaxies the source called quasars (their active nuclei) are galaxies.
TEST_F(DeepSkySearch, BrightGalaxiesWithActiveNucleiAreGalaxies)
{
    for (const char* designation : {"NGC 1404", "NGC 1387", "NGC 5353", "NGC 4380"}) {
        const int found = Search(QString::fromUtf8(designation));
        ASSERT_GE(found, 0) << designation;
        EXPECT_EQ(GetDsoTypeName(Dso(found).m_type), QStringLiteral("Galaxy")) << designation;
        EXPECT_EQ(Dso(found).m_symbolClass, kSymbolGalaxy) << designation;
    }
}

// NGC 2239 is another number of NGC 2244, the Rosette's cluster: the chart
// draws one object there, and NGC 2239 is only the catalogue's duplicate
// entry, without a magnitude, at the cluster's place and naming it, so that
// typing it still finds the cluster.
TEST_F(DeepSkySearch, TheRosetteClusterIsOneObject)
{
    m_frame->Document().m_dsosMagLimMode = 1; // the program's default: objects to the field's limit
    const int cluster = Search(QStringLiteral("NGC 2244"));
    ASSERT_GE(cluster, 0);
    EXPECT_EQ(Dso(cluster).m_catalogNumber, QStringLiteral("NGC 2244"));
    const std::vector<SDsoHitEntry> drawn = SymbolsAround(cluster, 2.0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].index, cluster);

    const int other = Search(QStringLiteral("NGC 2239"));
    ASSERT_GE(other, 0);
    ASSERT_NE(other, cluster);
    const CDsoEntry& entry = Dso(other);
    EXPECT_EQ(GetDsoTypeName(entry.m_type), QStringLiteral("Nonexistent"));
    EXPECT_EQ(entry.m_classification, QStringLiteral("Duplicate"));
    EXPECT_TRUE(entry.m_description.contains(QStringLiteral("NGC 2244"))) << entry.m_description.toStdString();
    EXPECT_GE(entry.m_magnitude, 1000);
    EXPECT_LT(std::hypot(entry.m_ra - Dso(cluster).m_ra, entry.m_dec - Dso(cluster).m_dec), kArcminToRad);
}
