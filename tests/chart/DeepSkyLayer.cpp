#include "ChartTestSupport.h"

#include "DeepSkyLayer.h"
#include "DsoCatalog.h"

#include <gtest/gtest.h>

namespace {

CDsoEntry Object(int symbolClass, int major, char majorUnit, int minor, char minorUnit)
{
    CDsoEntry o;
    o.m_symbolClass = static_cast<std::uint8_t>(symbolClass);
    o.m_majorAxis = static_cast<std::int16_t>(major);
    o.m_majorAxisUnit = majorUnit;
    o.m_minorAxis = static_cast<std::int16_t>(minor);
    o.m_minorAxisUnit = minorUnit;
    return o;
}

} // namespace

TEST(DeepSkyLayer, SymbolRadiiFollowTheAngularSize)
{
    struct Case {
        CDsoEntry object;
        int smallest;
        int r1, r2;
    };
    const Case cases[] = {
        {Object(kSymbolGalaxy, 100, 'm', 50, 'm'), 7, 7, 3},          // A = 4, B = 2: raised to 7 and 7/2
        {Object(kSymbolGalaxy, 300, 'm', 100, 'm'), 7, 13, 4},        // 30' x 10'
        {Object(kSymbolGlobularCluster, 100, 'm', -1, 0), 7, 7, 7},   // minor axis as the major
        {Object(kSymbolOpenCluster, 10, 'd', -1, 0), 7, 26, 26},      // one degree
        {Object(kSymbolBrightNebula, 3600, 's', 600, 'm'), 7, 26, 26}, // 6' and 60': a circle of the larger
        {Object(kSymbolGalaxy, -1, 0, -1, 0), 7, 7, 3},               // no axes: one arcminute
        {Object(kSymbolQuasar, -1, 0, -1, 0), 37, 37, 37},            // the smallest radius on paper
    };
    for (const Case& c : cases) {
        int r1 = 0, r2 = 0;
        DsoSymbolRadii(c.object, 3000.0, c.smallest, r1, r2);
        EXPECT_EQ(r1, c.r1) << c.object.m_majorAxis << c.object.m_majorAxisUnit;
        EXPECT_EQ(r2, c.r2) << c.object.m_majorAxis << c.object.m_majorAxisUnit;
    }
}

TEST(DeepSkyLayer, OpenClusterDashCounts)
{
    struct Case {
        int radius;
        double pixelsPerMm; // 0 on the screen
        std::size_t dashes;
    };
    const Case cases[] = {
        {7, 0.0, 6},    // 5 points, made even: below 12, so six dashes
        {16, 0.0, 6},   // exactly 12 points
        {20, 0.0, 8},   // 15 points made 16
        {40, 20.0, 6},  // 2 mm: 10 points
        {100, 20.0, 13}, // 5 mm: 25 points made 26
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenClusterDashes(100, 100, c.radius, c.radius, c.pixelsPerMm).size(), c.dashes) << c.radius;

    // Each dash runs from an even point to the next, rounded half away from zero.
    const std::vector<QLine> dashes = OpenClusterDashes(100, 100, 20, 20, 0.0);
    EXPECT_EQ(dashes[0], QLine(120, 100, 118, 108));
    EXPECT_EQ(dashes[4], QLine(80, 100, 82, 92)); // the half turn: offsets negative
}

TEST(DeepSkyLayer, LabelPartsAreJoinedByCommas)
{
    SChartFixture f;
    CDsoCatalog catalog;
    catalog.m_names[3] = QStringLiteral("Orion Nebula");
    CDsoEntry m42;
    m42.m_commonName = 3;
    m42.m_catalogNumber = QStringLiteral("M 42");
    m42.m_magnitude = 40;
    CDsoEntry faint = m42;
    faint.m_commonName = 0;
    faint.m_magnitude = kNoDsoMagnitude;
    struct Case {
        const CDsoEntry* object;
        bool name, number, mag;
        const char* text;
    };
    const Case cases[] = {
        {&m42, true, true, true, "Orion Nebula, M 42, 4.0"},
        {&m42, false, true, true, "M 42, 4.0"},
        {&m42, false, false, true, "4.0"},
        {&faint, true, true, true, "M 42"}, // no name, no magnitude
        {&faint, false, false, true, ""},
    };
    for (const Case& c : cases) {
        f.doc.m_dsosLabelName = c.name;
        f.doc.m_dsosLabelCatNum = c.number;
        f.doc.m_dsosLabelMag = c.mag;
        EXPECT_EQ(DsoLabelText(f.doc, catalog, *c.object), QString::fromUtf8(c.text));
    }
}
